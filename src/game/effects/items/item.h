// Item: one pooled sprite that shows a resource or a dish in the kitchen: an
// ingredient tossed into the pot, a dish on a counter, on the seasoning spot or
// in the cook's arms. Every item visual is an instance of one template; its
// icon is set per use. Seasoned dishes show a tier look (tier 1 plays the
// special particles, tier 2 also switches RAINBOW_KEYWORD on the renderer's own
// material); a finished seasoning plays a short white flash drawn by an overlay
// sprite made on first use.
//
// The visual is handed out while its object is active and pooled while it is
// inactive. Giving it back (SetIsActive(false), which Release does) resets the
// tier look and the flash and parents it under its pool again. The component's
// enabled flag, as opposed to the object's active flag, marks a visual in
// flight: flights switch it off while they move the visual, and the towers'
// spacer and spring leave such a visual alone. Disabling the component also
// puts the visual back at the template's scale.
//
//   # templates/kitchen/item.yaml
//   components:
//     SpriteRenderer: { sortingOrder: 10 }
//     Item: { _renderer: ., _specialVfx: Sparkle }
#pragma once

#include <cstdint>
#include <string_view>

#include <engine/core/ref.h>
#include <engine/render/material.h>
#include <engine/scene/component.h>
#include <engine/tween/tween_handle.h>
#include <foundation/pooling/pool_handle.h>

namespace engine {
class ParticleSystem;
class SpriteRenderer;
template <class T>
class Schema;
} // namespace engine

namespace game::effects {

class Item final : public engine::Component {
public:
    static constexpr std::string_view RAINBOW_KEYWORD = "_RAINBOW_ON";
    static constexpr std::string_view WHITE_FLASH_MATERIAL_RESOURCE_PATH = "Materials/Sprite White Flash";

    static void Describe(engine::Schema<Item>& schema);

    foundation::PoolHandle<Item>& Pool() noexcept { return _handle; }
    /// The item's own object is active (its parents do not count).
    bool IsActive() const noexcept;
    /// Showing activates the object; hiding resets the look, parents the visual under its pool and
    /// deactivates it. Writing the current value does nothing.
    void SetIsActive(bool active);
    /// Gives the visual back to its pool. Allowed at any time and twice; nothing happens when the
    /// visual or its pool is gone.
    void Release();

    /// The tier look: 0 plain, 1 seasoned (particles), 2 and above extra seasoned (particles and
    /// the rainbow keyword). Only the tier written last counts.
    void SetTier(std::uint8_t tier);
    /// Starts the white flash of a finished seasoning; ignored while the item is inactive or
    /// disabled, without a sprite, or with a flash duration of 0.
    void PlaySeasoningCompleteFlash();
    void StopWhiteFlash();

    engine::SpriteRenderer& Renderer() const;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The owner adds the flash fields and its helpers (ApplyWhiteFlash, GetWhiteFlashOverlay,
    // GetWhiteFlashMaterial) here.
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::ParticleSystem> _specialVfx;
    foundation::PoolHandle<Item> _handle;
    engine::TweenHandle _whiteFlashMotion;
};

} // namespace game::effects
