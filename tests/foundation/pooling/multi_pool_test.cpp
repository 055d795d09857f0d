#include <numbers>
#include <set>
#include <vector>

#include "pool_fixture.h"

#include <foundation/math/transforms/transform_2d.h>

namespace {

using engine::Vector3;
using foundation::PoolableExtensions::Release;
using pool_test::Bullet;

using MultiPoolTest = pool_test::PoolTest;

TEST_F(MultiPoolTest, EachTemplateGetsOnePoolInOrderOfFirstUse) {
    const auto bullet = pool[Named("bullet")];
    const auto spark = pool[Named("spark")];
    EXPECT_EQ(pool[Named("bullet")], bullet);
    EXPECT_EQ(bullet.Index(), 0);
    EXPECT_EQ(spark.Index(), 1);
    std::vector<std::int32_t> walked;
    for (const auto handle : pool)
        walked.push_back(handle.Index());
    EXPECT_EQ(walked, (std::vector<std::int32_t>{0, 1}));
    EXPECT_THROW(pool[engine::TemplateRef<Bullet>()], engine::NullReferenceError);
}

TEST_F(MultiPoolTest, AFreshPoolClonesUnderItselfAndWritesTheHandleAfterCreation) {
    const auto handle = pool[Named("bullet")];
    Bullet& bullet = handle.Get(Vector3(1.f, 2.f, 0.f), engine::Quaternion(1.f, 0.f, 0.f, 0.f));
    EXPECT_EQ(bullet.Object().Parent(), &pool.Object());
    EXPECT_EQ(bullet.Transform().Position(), Vector3(1.f, 2.f, 0.f));
    EXPECT_EQ(bullet.speed, 4.f);
    EXPECT_TRUE(bullet.IsActive());
    EXPECT_FALSE(bullet.handleSetDuringCreation);
    EXPECT_EQ(bullet.Pool(), handle);
}

TEST_F(MultiPoolTest, AReleasedElementIsReusedAndPlacedAgain) {
    const auto handle = pool[Named("bullet")];
    Bullet& first = handle.Get();
    engine::SceneObject& elsewhere = Object("Elsewhere");
    first.Object().SetParent(&elsewhere);
    Release(first);
    Release(first); // twice: still one entry
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(handle.CountInactive(), 1);
    const foundation::Transform2D pose = foundation::Transform2D({3.f, 4.f}, std::numbers::pi_v<float> / 2);
    Bullet& again = handle.Get(pose);
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.Object().Parent(), &pool.Object());
    EXPECT_NEAR(again.Transform().EulerAngles().z, 90.f, 1e-3f);
    EXPECT_EQ(again.Transform().Position(), Vector3(3.f, 4.f, 0.f));
    EXPECT_EQ(handle.CountInactive(), 0);
}

TEST_F(MultiPoolTest, RoomForEveryElementMadeIsTakenWhenItIsMadeNotWhenItIsReleased) {
    const auto handle = pool[Named("bullet")];
    std::vector<Bullet*> taken;
    for (int i = 0; i < 9; ++i) {
        taken.push_back(&handle.Get());
        EXPECT_GE(handle.WaitingRoom(), i + 1) << i;
    }
    const std::int32_t room = handle.WaitingRoom();
    for (Bullet* bullet : taken)
        Release(*bullet);
    EXPECT_EQ(handle.CountInactive(), 9);
    EXPECT_EQ(handle.WaitingRoom(), room);
}

TEST_F(MultiPoolTest, EachWaitingElementIsTakenOnceHoweverOftenItWasReleased) {
    const auto handle = pool[Named("bullet")];
    Bullet* taken[3] = {&handle.Get(), &handle.Get(), &handle.Get()};
    for (int round = 0; round < 2; ++round) {
        for (Bullet* bullet : taken) {
            Release(*bullet);
            Release(*bullet);
        }
        EXPECT_EQ(handle.CountInactive(), 3) << round;
        // Taken out again, each may come back: a get forgets that it was waiting.
        std::set<Bullet*> again;
        for (int i = 0; i < 3; ++i)
            again.insert(&handle.Get());
        EXPECT_EQ(again, std::set<Bullet*>(std::begin(taken), std::end(taken))) << round;
        EXPECT_EQ(handle.CountInactive(), 0) << round;
    }
    // A clear forgets them too: one still in use is taken back afterwards.
    Release(*taken[0]);
    handle.Clear();
    Release(*taken[1]);
    EXPECT_EQ(handle.CountInactive(), 1);
    EXPECT_EQ(&handle.Get(), taken[1]);
}

TEST_F(MultiPoolTest, DestroyedWaitingElementsAreSkippedAndCountedUntilMet) {
    const auto handle = pool[Named("bullet")];
    Bullet& a = handle.Get();
    Bullet& b = handle.Get();
    Release(a);
    Release(b);
    engine::Destroy(a.Object());
    engine::Destroy(b.Object());
    Frame();
    EXPECT_EQ(handle.CountInactive(), 2);
    Bullet& fresh = handle.Get();
    EXPECT_EQ(handle.CountInactive(), 0);
    EXPECT_TRUE(fresh.IsActive());
}

TEST_F(MultiPoolTest, ClearDestroysOnlyTheWaitingElements) {
    const auto handle = pool[Named("bullet")];
    Bullet& waiting = handle.Get();
    Bullet& inUse = handle.Get();
    engine::Ref<Bullet> waitingRef = waiting;
    Release(waiting);
    handle.Clear();
    Frame();
    EXPECT_FALSE(waitingRef);
    Release(inUse);
    EXPECT_EQ(&handle.Get(), &inUse);
}

TEST_F(MultiPoolTest, ReleasingIntoADestroyedPoolDoesNothing) {
    Bullet& bullet = pool[Named("bullet")].Get();
    bullet.Object().SetParent(nullptr);
    engine::Destroy(pool.Object());
    Frame();
    Release(bullet);
    EXPECT_TRUE(bullet.IsActive());
    EXPECT_FALSE(bullet.Pool().IsValid());
    EXPECT_THROW(bullet.Pool().CountInactive(), engine::NullReferenceError);
}

TEST_F(MultiPoolTest, AHandleOutsideThePoolsRaises) {
    pool[Named("bullet")];
    EXPECT_THROW(pool.At(1).CountInactive(), engine::IndexOutOfRangeError);
    EXPECT_THROW(pool.At(-1).Get(), engine::IndexOutOfRangeError);
    EXPECT_THROW(foundation::PoolHandle<Bullet>().Get(), engine::NullReferenceError);
}

TEST_F(MultiPoolTest, AnElementMayAddPoolsWhileItIsCreated) {
    const auto handle = pool[Named("bullet")];
    Bullet::whileCreating = [this] {
        for (const char* name : {"spark_a", "spark_b", "spark_c", "spark_d"})
            pool[Named(name)];
    };
    Bullet& bullet = handle.Get(); // the records grow while the clone is being made
    EXPECT_EQ(pool.Count(), 5);
    EXPECT_EQ(bullet.Pool(), handle);
    Release(bullet);
    EXPECT_EQ(handle.CountInactive(), 1);
}

TEST_F(MultiPoolTest, AnElementMayAddPoolsWhileItIsReleased) {
    const auto handle = pool[Named("bullet")];
    Bullet& bullet = handle.Get();
    Bullet::whileDisabling = [this] {
        for (const char* name : {"spark_a", "spark_b", "spark_c", "spark_d"})
            pool[Named(name)];
    };
    Release(bullet); // deactivating it grows the records under the release
    EXPECT_EQ(pool.Count(), 5);
    EXPECT_EQ(handle.CountInactive(), 1);
}

} // namespace
