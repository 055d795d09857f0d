// Particle systems drawn inside a canvas, in its order and under its masks.
#include "../render/particles/particle_fixture.h"
#include "ui_fixture.h"

#include <engine/render/particles/particle_system.h>
#include <engine/ui/graphics/ui_particles.h>
#include <engine/ui/rect_mask.h>

namespace {

using namespace ui_testing;

class UiParticlesTest : public UiPixelTest {
protected:
    /// A still square particle 40 pixels wide of one colour at a point of the canvas.
    engine::ParticleSystem& Square(engine::SceneObject& parent, engine::Vector2 at, const char* color) {
        engine::RectTransform& rect = AddRect(parent, {at.x, at.y, 1, 1}, "Particles");
        rect.Object().SetActive(false);
        auto& system = rect.Object().AddComponent<engine::ParticleSystem>();
        author.Into(system,
                    std::string("{ looping: false, rateOverTime: 0, bursts: [{ count: 1 }], startSpeed: 0, "
                                "startSize: 40, startLifetime: 10, startColor: '") +
                        color + "' }");
        rect.Object().SetActive(true);
        return system;
    }
    particle_test::Author author;
};

TEST_F(UiParticlesTest, UiParticles_DrawInHierarchyOrderAndUnderMasks) {
    engine::RectTransform& mask = AddRect(*canvasObject, {0, 0, 64, 128}, "Mask");
    mask.Object().AddComponent<engine::RectMask>();
    auto& group = Square(mask.Object(), {60, 64}, "#00ff00");
    group.Object().AddComponent<engine::UiParticles>();
    // A red child system joins the group and draws after it; the image after them covers both.
    // Green from x 40 to 80 (cut at 64 by the mask), red from 10 to 50, both from y 44 to 84.
    Square(group.Object(), {-30, 0}, "#ff0000");
    AddImage(*canvasObject, {0, 80, 128, 48}, BLUE);
    Frame();
    Frame();
    EXPECT_EQ(ReadPixel(55, 60), GREEN);
    EXPECT_EQ(ReadPixel(45, 60), RED);   // the child's square overlaps the parent's
    EXPECT_EQ(ReadPixel(70, 60), BLACK); // clipped by the mask
    EXPECT_EQ(ReadPixel(55, 82), BLUE);  // the image after them covers them
    group.Object().GetComponent<engine::UiParticles>()->SetIncludeChildren(false);
    Frame();
    EXPECT_EQ(ReadPixel(45, 60), GREEN);
    EXPECT_EQ(ReadPixel(20, 60), BLACK);
}

TEST_F(UiParticlesTest, UiParticles_MembersOfAMeshGroupDrawTheFirstMembersParticlesAtTheirOwnPlace) {
    using engine::UiParticlesMeshSharing;
    // A green square at x 30 and a red one at x 90, both from y 44 to 84.
    engine::ParticleSystem& first = Square(*canvasObject, {30, 64}, "#00ff00");
    auto& firstUi = first.Object().AddComponent<engine::UiParticles>();
    engine::ParticleSystem& second = Square(*canvasObject, {90, 64}, "#ff0000");
    auto& secondUi = second.Object().AddComponent<engine::UiParticles>();
    firstUi.SetMeshSharing(UiParticlesMeshSharing::Auto, 7301);
    secondUi.SetMeshSharing(UiParticlesMeshSharing::Auto, 7301);
    Frame();
    Frame();
    EXPECT_TRUE(firstUi.IsMeshSharingPrimary());
    EXPECT_FALSE(secondUi.IsMeshSharingPrimary());
    EXPECT_EQ(ReadPixel(30, 64), GREEN);
    EXPECT_EQ(ReadPixel(90, 64), GREEN); // the first one's square, moved to the second's place

    secondUi.SetMeshSharing(UiParticlesMeshSharing::Auto, 7302); // a group of its own
    Frame();
    EXPECT_EQ(ReadPixel(90, 64), RED);
    secondUi.SetMeshSharing(UiParticlesMeshSharing::Auto, 7301);
    Frame();
    EXPECT_EQ(ReadPixel(90, 64), GREEN);

    // The primary leaves: the next member draws its own, and the first comes back behind it.
    first.Object().SetActive(false);
    Frame();
    EXPECT_TRUE(secondUi.IsMeshSharingPrimary());
    EXPECT_EQ(ReadPixel(30, 64), BLACK);
    EXPECT_EQ(ReadPixel(90, 64), RED);
    first.Object().SetActive(true);
    Frame();
    EXPECT_FALSE(firstUi.IsMeshSharingPrimary());
    EXPECT_EQ(ReadPixel(30, 64), RED);

    secondUi.SetMeshSharing(UiParticlesMeshSharing::None, 7301);
    EXPECT_EQ(secondUi.GroupId(), 0);
    Frame();
    EXPECT_EQ(ReadPixel(30, 64), GREEN);
    EXPECT_EQ(ReadPixel(90, 64), RED);

    // A destroyed primary hands over too.
    secondUi.SetMeshSharing(UiParticlesMeshSharing::Auto, 7301);
    engine::Destroy(first.Object());
    Frame(); // destroyed at the end of this one
    Frame();
    EXPECT_TRUE(secondUi.IsMeshSharingPrimary());
    EXPECT_EQ(ReadPixel(90, 64), RED);
}

TEST_F(UiParticlesTest, UiParticles_AMemberDrawsTheSharedParticlesInItsOwnPoseNotThePrimarys) {
    using engine::UiParticlesMeshSharing;
    // Squares 40 wide at x 30 and x 90, from y 44 to 84.
    engine::ParticleSystem& first = Square(*canvasObject, {30, 64}, "#00ff00");
    first.Object().AddComponent<engine::UiParticles>().SetMeshSharing(UiParticlesMeshSharing::Auto, 7303);
    engine::ParticleSystem& second = Square(*canvasObject, {90, 64}, "#ff0000");
    second.Object().AddComponent<engine::UiParticles>().SetMeshSharing(UiParticlesMeshSharing::Auto, 7303);
    Frame();
    Frame();

    // The primary pops small and turns: the member's square keeps its size and stays square-on.
    first.Object().Transform().SetLocalScale(engine::Vector3(0.25f));
    first.Object().Transform().SetLocalEulerAngles({0.f, 0.f, 45.f});
    Frame();
    EXPECT_EQ(ReadPixel(40, 64), BLACK);
    EXPECT_EQ(ReadPixel(73, 47), GREEN); // near a corner, outside a turned square
    EXPECT_EQ(ReadPixel(107, 81), GREEN);

    // The member's own scale holds: half size, from x 80 to 100.
    second.Object().Transform().SetLocalScale(engine::Vector3(0.5f));
    Frame();
    EXPECT_EQ(ReadPixel(75, 64), BLACK);
    EXPECT_EQ(ReadPixel(85, 64), GREEN);
}

} // namespace
