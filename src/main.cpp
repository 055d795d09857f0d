#include <engine/scene/world.h>

int main() {
    engine::World world;
    return 0;
}
