// SpriteMask: a sprite that draws nothing itself but marks where renderers
// with a mask interaction show: VisibleInsideMask ones only where some mask
// covers (its sprite's alpha at least `alphaCutoff`), VisibleOutsideMask ones
// only where none does. Masks act on every renderer the camera draws.
#pragma once

#include <engine/content/schema.h>
#include <engine/core/enabled_list.h>
#include <engine/render/drawn_offset.h>
#include <engine/render/field_kind_sprite.h>
#include <engine/render/sprite.h>
#include <engine/render/sprite_geometry.h>
#include <engine/scene/component.h>

namespace engine {

class DrawList;

class SpriteMask final : public Component {
public:
    static void Describe(Schema<SpriteMask>& schema);

    const Sprite& GetSprite() const noexcept { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    float AlphaCutoff() const noexcept { return _alphaCutoff; }
    void SetAlphaCutoff(float cutoff) noexcept { _alphaCutoff = cutoff; }

    Bounds WorldBounds() const;
    /// Adds its coverage quad (the cutoff rides in the vertex alpha) to a world-space list.
    void Submit(DrawList& list) const;

private:
    friend class detail::EnabledList<SpriteMask>;
    void OnEnable() override;
    void OnDisable() override;
    detail::Affine2 DrawnPose() const;

    Sprite _sprite;
    float _alphaCutoff = 0.5f;
    detail::DrawnOffset _drawn;
    std::size_t _listSlot = detail::EnabledList<SpriteMask>::NOT_LISTED;
};

} // namespace engine
