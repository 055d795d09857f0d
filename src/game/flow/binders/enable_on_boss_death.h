// EnableOnBossDeath: when the final boss of its biome dies, enables one
// component and removes its own object, so it acts at most once. A boss of
// another biome leaves it waiting for a later run.
#pragma once

#include <cstdint>

#include <engine/scene/component.h>
#include <foundation/components/component_ref.h>

namespace game::flow {

class EnableOnBossDeath final : public engine::Component {
public:
    static void Describe(engine::Schema<EnableOnBossDeath>& schema);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBossDeath();

    foundation::ComponentRef _toEnable;
    std::int32_t _biome = 0;
};

} // namespace game::flow
