// UiParticles: draws particle systems inside a canvas, among its graphics in
// hierarchy order, clipped by the masks above. It draws the ParticleSystem on
// its own object and, with includeChildren, those on the objects below it: one
// group of systems drawn together with one sprite and material (the systems
// below need no UiParticles of their own). The particles module simulates
// them; positions and sizes are the canvas's world units (screen pixels in an
// overlay canvas).
//
// Mesh sharing: systems that look alike (the same effect idling on many
// buttons) can share one particle mesh. Every enabled UiParticles in Auto mode
// with the same group id joins that group; the first to join is its primary
// and draws its systems as usual, and every other member draws the primary's
// particles instead of its own, as if the primary's systems sat below it: in
// its own pose (position, scale and turn), whatever the primary's pose. Those
// simulated in the world are only moved by the offset between the two
// objects' world positions. When the primary leaves (disabled,
// destroyed, or switched to another group or off) the next member takes over.
//
//   components:
//     ParticleSystem: { looping: false, bursts: [{ count: 8 }], startSize: 24 }
//     UiParticles: { sprite: controls/sparkle, includeChildren: true }
#pragma once

#include <cstdint>

#include <engine/content/schema.h>
#include <engine/render/field_kind_sprite.h>
#include <engine/render/material_asset.h>
#include <engine/render/sprite.h>
#include <engine/scene/component.h>
#include <engine/ui/canvas_drawable.h>

namespace engine {

enum class UiParticlesMeshSharing : std::uint8_t { None, Auto };

class UiParticles final : public Component, public ICanvasDrawable {
public:
    static void Describe(Schema<UiParticles>& schema);

    const Sprite& GetSprite() const noexcept { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    bool IncludeChildren() const noexcept { return _includeChildren; }
    void SetIncludeChildren(bool include) noexcept { _includeChildren = include; }

    UiParticlesMeshSharing MeshSharing() const noexcept { return _meshSharing; }
    std::int32_t GroupId() const noexcept { return _groupId; }
    /// Joins the group `groupId` (Auto) or draws on its own (None, which forgets the id).
    void SetMeshSharing(UiParticlesMeshSharing mode, std::int32_t groupId = 0);
    /// Whether this one draws its own systems: not sharing, or the primary of its group.
    bool IsMeshSharingPrimary() const;

    void DrawInCanvas(DrawList& list, const CanvasDrawContext& context) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void JoinGroup();
    void LeaveGroup();
    /// The group's primary, this one included; nullptr when not in a group.
    const UiParticles* Primary() const;
    /// Where a member draws the primary's systems: the pose the walked object takes, and the
    /// move between the two members' positions for particles simulated in the world.
    struct Placement {
        glm::mat3 pose{1.f};
        Vector3 offset{0.f};
    };
    /// Draws the systems at `object` (and below it with `recurse`) at their own poses, or at
    /// `placement`'s when another member draws them.
    void DrawSystems(const SceneObject& object, DrawList& list, const CanvasDrawContext& context,
                     bool recurse, const Placement* placement) const;

    Sprite _sprite;
    Ref<MaterialAsset> _material;
    bool _includeChildren = true;
    UiParticlesMeshSharing _meshSharing = UiParticlesMeshSharing::None;
    std::int32_t _groupId = 0;
    bool _inGroup = false;
};

} // namespace engine
