// VFXSprite: a pooled effect that is one sprite (a beam, a marker). It never
// goes back by itself: whoever got it calls Release, or a feedback of its own
// does (the operation `Release`). Effects of their own kind
// build on it and describe its field with DescribeSprite.
//
//   components:
//     VFXSprite: { _spriteRenderer: . }
//     SpriteRenderer: { sprite: dungeon/beam, sortingLayer: Effects }
#pragma once

#include <engine/content/schema.h>
#include <engine/core/ref.h>
#include <engine/render/sprite_renderer.h>
#include <game/effects/vfx.h>

namespace game::effects {

class VFXSprite : public VFX {
public:
    static void Describe(engine::Schema<VFXSprite>& schema) { DescribeSprite(schema); }

    /// The effect's sprite renderer, or nullptr when it is gone.
    engine::SpriteRenderer* SpriteRenderer() const noexcept { return _spriteRenderer.TryGet(); }

protected:
    template <class T>
    static void DescribeSprite(engine::Schema<T>& schema) {
        schema.Field("_spriteRenderer", &VFXSprite::_spriteRenderer).Required();
        // So that a feedback can give the effect back when it has shown.
        schema.Operation("Release", &VFX::Release);
    }

private:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};

} // namespace game::effects
