/*
 * Draws particle systems into a canvas's draw list by walking an object and, if asked, the objects
 * below it. A component in Auto mode joins a shared list for its group id when enabled and leaves
 * it when disabled. At draw time the first live entry of that list is the primary. The primary
 * walks its own systems, while any other member has the primary do the walk with a placement that
 * puts the particles at the member's pose.
 */
#include <algorithm>
#include <map>
#include <vector>

#include <engine/core/static_state.h>
#include <engine/render/particles/particle_system.h>
#include <engine/scene/scene_object.h>
#include <engine/scene/transform.h>
#include <engine/ui/graphics/ui_particles.h>

namespace engine {
namespace {

/// The members of each mesh-sharing group in the order they joined: the first live one draws.
using MeshGroups = std::map<std::int32_t, std::vector<Ref<UiParticles>>>;

MeshGroups& Groups() {
    static Static<MeshGroups> groups;
    return groups.Get();
}

/// A 2D affine map (x, y, 1) of a pose's rotation about z, scale and position.
glm::mat3 PoseMap(Quaternion rotation, Vector3 scale, Vector3 position) {
    // The x and y of the turned axes become the first two columns, each scaled, and the position
    // becomes the third. With a quarter turn about z, scale (2, 1) and position (10, 5), the point
    // (1, 0) maps to (10, 7).
    const glm::mat3 turn = glm::mat3_cast(rotation);
    glm::mat3 map(1.f);
    map[0] = Vector3(Vector2(turn[0]) * scale.x, 0.f);
    map[1] = Vector3(Vector2(turn[1]) * scale.y, 0.f);
    map[2] = Vector3(position.x, position.y, 1.f);
    return map;
}

glm::mat3 WorldPose(const Transform& transform) {
    return PoseMap(transform.Rotation(), transform.LossyScale(), transform.Position());
}

glm::mat3 LocalPose(const Transform& transform) {
    return PoseMap(transform.LocalRotation(), transform.LocalScale(), transform.LocalPosition());
}

} // namespace

void UiParticles::Describe(Schema<UiParticles>& schema) {
    schema.Field("sprite", &UiParticles::_sprite);
    schema.Field("material", &UiParticles::_material);
    schema.Field("includeChildren", &UiParticles::_includeChildren);
}

void UiParticles::SetMeshSharing(UiParticlesMeshSharing mode, std::int32_t groupId) {
    // None has no group, so the id is cleared and a second None call with a different id returns
    // early as no change.
    if (mode == UiParticlesMeshSharing::None) groupId = 0;
    if (mode == _meshSharing && groupId == _groupId) return;
    // Must come before the new id is stored: LeaveGroup finds the list by `_groupId`, so changing
    // it first would leave this entry in the old group.
    LeaveGroup();
    _meshSharing = mode;
    _groupId = groupId;
    if (IsActiveAndEnabled()) JoinGroup();
}

bool UiParticles::IsMeshSharingPrimary() const {
    // No primary means this one is not sharing, which counts as drawing its own systems.
    const UiParticles* primary = Primary();
    return !primary || primary == this;
}

void UiParticles::OnEnable() {
    JoinGroup();
}

void UiParticles::OnDisable() {
    LeaveGroup();
}

void UiParticles::JoinGroup() {
    // The flag keeps a member from being listed twice, whether the call comes from OnEnable or
    // SetMeshSharing.
    if (_inGroup || _meshSharing != UiParticlesMeshSharing::Auto) return;
    Groups()[_groupId].push_back(Ref<UiParticles>(this));
    _inGroup = true;
}

void UiParticles::LeaveGroup() {
    if (!_inGroup) return;
    _inGroup = false;
    MeshGroups& groups = Groups();
    const auto group = groups.find(_groupId);
    if (group == groups.end()) return;
    // References whose target is gone are dropped along with this one; the rest keep their order,
    // so the next oldest becomes primary.
    std::erase_if(group->second, [this](const Ref<UiParticles>& member) {
        const UiParticles* live = member.TryGet();
        return !live || live == this;
    });
    if (group->second.empty()) groups.erase(group);
}

const UiParticles* UiParticles::Primary() const {
    if (!_inGroup) return nullptr;
    const MeshGroups& groups = Groups();
    const auto group = groups.find(_groupId);
    if (group == groups.end()) return nullptr;
    // Dead references are only skipped here; they are erased the next time a member leaves the
    // group.
    for (const Ref<UiParticles>& member : group->second) {
        if (const UiParticles* live = member.TryGet()) return live;
    }
    return nullptr;
}

void UiParticles::DrawInCanvas(DrawList& list, const CanvasDrawContext& context) const {
    if (context.alpha <= 0.f) return;
    const UiParticles* primary = Primary();
    if (!primary || primary == this) {
        DrawSystems(Object(), list, context, _includeChildren, nullptr);
        return;
    }
    // The primary's particles, drawn as if its systems sat below this object: they take this
    // object's pose (its scale and turn too), never the primary's.
    const Vector3 offset = Transform().Position() - primary->Transform().Position();
    const Placement here{WorldPose(Transform()), offset};
    // The walk runs on the primary, so its sprite, material and includeChildren apply, while the
    // clip, key and list mapping come from this member's context.
    primary->DrawSystems(primary->Object(), list, context, primary->_includeChildren, &here);
}

void UiParticles::DrawSystems(const SceneObject& object, DrawList& list, const CanvasDrawContext& context,
                              bool recurse, const Placement* placement) const {
    // An inactive object ends the walk for everything below it as well.
    if (!object.ActiveInHierarchy()) return;
    if (const auto* system = object.GetComponent<ParticleSystem>(); system && system->IsActiveAndEnabled()) {
        ParticleDrawSettings settings;
        settings.worldToList = context.worldToList;
        if (placement && system->SimulationSpace() == ParticleSimulationSpace::Local) {
            settings.localToWorld = placement->pose;
        } else if (placement) {
            // Particles left in the world follow no pose: they are only moved over.
            glm::mat3 move{1.f};
            // The move is applied first, in world space, and then the list mapping. With an offset
            // of (200, 0), a particle at world (50, 10) is drawn as if it were at (250, 10).
            move[2] = Vector3(placement->offset.x, placement->offset.y, 1.f);
            settings.worldToList = context.worldToList * move;
        }
        settings.key = context.key;
        const MaterialAsset* material = _material.TryGet();
        settings.state.material = material ? material->Shared().get() : nullptr;
        settings.state.clip = context.clip;
        settings.UseSprite(_sprite);
        system->Draw(list, settings);
    }
    if (!recurse) return;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        // A child with its own UiParticles draws its systems itself.
        const SceneObject& child = object.Child(i);
        // The walk does not go below such a child either.
        if (child.GetComponent<UiParticles>()) continue;
        if (!placement) {
            DrawSystems(child, list, context, true, nullptr);
            continue;
        }
        // Local poses are chained onto the drawing member's pose, so the primary's own pose never
        // enters. The offset is passed on unchanged because world particles all move by the same
        // distance.
        const Placement below{placement->pose * LocalPose(child.Transform()), placement->offset};
        DrawSystems(child, list, context, true, &below);
    }
}

} // namespace engine
