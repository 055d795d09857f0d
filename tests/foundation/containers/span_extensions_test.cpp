/*
 * Checks that an index lookup in a span of object references succeeds only when the index is in
 * range and the object there still exists. One span holds a live, a destroyed and an empty
 * reference.
 */
#include <vector>

#include <support/world_fixture.h>

#include <foundation/containers/span_extensions.h>

namespace {

class SpanExtensionsTest : public testing_support::WorldTest {};

TEST_F(SpanExtensionsTest, TryGetElementGivesOnlyTargetsThatStillExistWithinTheSpan) {
    engine::SceneObject& kept = Object("Kept");
    engine::SceneObject& gone = Object("Gone");
    const std::vector<engine::Ref<engine::SceneObject>> refs{kept, gone, {}};
    engine::Destroy(gone);
    Frame();

    const std::span<const engine::Ref<engine::SceneObject>> span(refs);
    struct Case {
        std::int64_t index;
        engine::SceneObject* expected;
    };
    for (const Case c :
         {Case{0, &kept}, Case{1, nullptr}, Case{2, nullptr}, Case{3, nullptr}, Case{-1, nullptr}}) {
        // Starting from a non-null pointer shows that a failed lookup clears the output to null.
        engine::SceneObject* found = &kept;
        EXPECT_EQ(foundation::SpanExtensions::TryGetElement(span, c.index, found), c.expected != nullptr)
            << c.index;
        EXPECT_EQ(found, c.expected) << c.index;
    }
}

} // namespace
