// A fixture with a running world and a driven clock.
#pragma once

#include <gtest/gtest.h>

#include <engine/scene/scene_object.h>
#include <engine/scene/world.h>

namespace testing_support {

class WorldTest : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60.0;

    /// Runs frames that cover this much real time each.
    void Frames(int count, double seconds = FRAME) {
        for (int i = 0; i < count; ++i)
            world.Tick(seconds);
    }
    void Frame(double seconds = FRAME) { world.Tick(seconds); }
    /// Runs frames until the condition holds, at most `limit` of them; false when it never did.
    template <class Condition>
    bool FramesUntil(Condition condition, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }

    engine::SceneObject& Object(const char* name = "Object", engine::SceneObject* parent = nullptr) {
        return engine::SceneObject::Create(name, parent);
    }

    engine::World world;
};

} // namespace testing_support
