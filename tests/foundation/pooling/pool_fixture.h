// A world with two templates of pooled bullets and a pool component.
#pragma once

#include <support/fixtures.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/schema.h>
#include <foundation/pooling/multi_pool.h>

namespace pool_test {

/// A pooled element whose active state is its object's.
class Bullet final : public engine::Component {
public:
    static void Describe(engine::Schema<Bullet>& schema) { schema.Field("speed", &Bullet::speed); }

    foundation::PoolHandle<Bullet>& Pool() { return _pool; }
    bool IsActive() const { return Object().ActiveSelf(); }
    void SetIsActive(bool active) { Object().SetActive(active); }

    float speed = 0.f;
    bool handleSetDuringCreation = false;

protected:
    void OnCreate() override {
        handleSetDuringCreation = _pool.IsValid();
        if (whileCreating) whileCreating();
    }

public:
    /// Run inside every bullet's creation and disable.
    inline static std::function<void()> whileCreating;
    inline static std::function<void()> whileDisabling;

protected:
    void OnDisable() override {
        if (whileDisabling) whileDisabling();
    }

private:
    foundation::PoolHandle<Bullet> _pool;
};

class BulletPool final : public foundation::MultiPool<Bullet> {};

class PoolTest : public testing_support::WorldTest {
protected:
    PoolTest()
        : library(engine::ContentLibrary::Install(world, Registry()))
        , pool(engine::SceneObject::Create("Pools").AddComponent<BulletPool>()) {
        const engine::ContentErrors errors =
            library.Load(testing_support::SourceFolder("tests/foundation/pooling/fixtures"));
        EXPECT_TRUE(errors.IsEmpty()) << errors.Text();
    }

    ~PoolTest() override {
        Bullet::whileCreating = nullptr;
        Bullet::whileDisabling = nullptr;
    }

    engine::TemplateRef<Bullet> Named(const char* name) const {
        const engine::Template* found = library.FindTemplate(name);
        if (!found) throw std::runtime_error(std::string("no template ") + name);
        return engine::TemplateRef<Bullet>(*found);
    }

    static engine::ContentRegistry Registry() {
        engine::ContentRegistry registry;
        registry.AddComponent<Bullet>("Bullet");
        return registry;
    }

    engine::ContentLibrary& library;
    BulletPool& pool;
};

} // namespace pool_test
