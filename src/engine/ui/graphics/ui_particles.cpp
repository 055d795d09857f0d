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

} // namespace

void UiParticles::Describe(Schema<UiParticles>& schema) {
    schema.Field("sprite", &UiParticles::_sprite);
    schema.Field("material", &UiParticles::_material);
    schema.Field("includeChildren", &UiParticles::_includeChildren);
}

void UiParticles::SetMeshSharing(UiParticlesMeshSharing mode, std::int32_t groupId) {
    if (mode == UiParticlesMeshSharing::None) groupId = 0;
    if (mode == _meshSharing && groupId == _groupId) return;
    LeaveGroup();
    _meshSharing = mode;
    _groupId = groupId;
    if (IsActiveAndEnabled()) JoinGroup();
}

bool UiParticles::IsMeshSharingPrimary() const {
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
    for (const Ref<UiParticles>& member : group->second) {
        if (const UiParticles* live = member.TryGet()) return live;
    }
    return nullptr;
}

void UiParticles::DrawInCanvas(DrawList& list, const CanvasDrawContext& context) const {
    if (context.alpha <= 0.f) return;
    const UiParticles* primary = Primary();
    if (!primary || primary == this) {
        DrawSystems(Object(), list, context, _includeChildren);
        return;
    }
    // The primary's particles, moved from its place to this one.
    const Vector3 offset = Transform().Position() - primary->Transform().Position();
    glm::mat3 move{1.f};
    move[2] = Vector3(offset.x, offset.y, 1.f);
    CanvasDrawContext shifted = context;
    shifted.worldToList = context.worldToList * move;
    primary->DrawSystems(primary->Object(), list, shifted, primary->_includeChildren);
}

void UiParticles::DrawSystems(const SceneObject& object, DrawList& list, const CanvasDrawContext& context,
                              bool recurse) const {
    if (!object.ActiveInHierarchy()) return;
    if (const auto* system = object.GetComponent<ParticleSystem>(); system && system->IsActiveAndEnabled()) {
        ParticleDrawSettings settings;
        settings.worldToList = context.worldToList;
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
        if (!child.GetComponent<UiParticles>()) DrawSystems(child, list, context, true);
    }
}

} // namespace engine
