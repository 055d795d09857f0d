/*
 * Checks the lookup of a bloom setting on a camera object, first with none present and then with
 * two.
 */
#include <support/world_fixture.h>

#include <engine/render/bloom.h>
#include <engine/render/camera.h>
#include <foundation/graphics/render_pipeline_extensions.h>

namespace {

class RenderPipelineExtensions : public testing_support::WorldTest {};

TEST_F(RenderPipelineExtensions, FindsTheFirstSettingOfAKindOnTheProfile) {
    engine::SceneObject& view = Object("Camera");
    view.AddComponent<engine::Camera>();
    EXPECT_EQ(foundation::RenderPipelineExtensions::GetVolumeComponent<engine::Bloom>(view), nullptr);
    auto& bloom = view.AddComponent<engine::Bloom>();
    // The second component of the same type must not replace the first one in the result.
    view.AddComponent<engine::Bloom>();
    EXPECT_EQ(foundation::RenderPipelineExtensions::GetVolumeComponent<engine::Bloom>(view), &bloom);
}

} // namespace
