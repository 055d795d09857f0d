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
// A visual given back while it flies leaves its flight at once: the flight ends
// as a landing inside that call (its caller commits what arrived, so nothing
// carried is lost) and the visual comes back enabled. LandFlight does the same
// without giving it back.
//
//   # templates/kitchen/item.yaml
//   components:
//     SpriteRenderer: { sortingOrder: 10, material: materials/item }
//     Item: { _renderer: ., _specialVfx: Sparkle, _whiteFlashDuration: 0.12 }
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include <engine/audio/audio_clip.h>
#include <engine/audio/audio_system.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/render/material.h>
#include <engine/render/sorting_layer.h>
#include <engine/scene/component.h>
#include <engine/tween/tween_handle.h>
#include <foundation/pooling/pool_handle.h>

namespace engine {
class MaterialAsset;
class ParticleSystem;
class SpriteRenderer;
template <class T>
class Schema;
} // namespace engine

namespace game::effects {

class Item final : public engine::Component {
public:
    static constexpr std::string_view RAINBOW_KEYWORD = "_RAINBOW_ON";
    /// A material data asset of the game's content, by its name.
    static constexpr std::string_view WHITE_FLASH_MATERIAL_RESOURCE_PATH = "Materials/Sprite White Flash";
    /// The shader that the flash falls back to when that material is missing.
    static constexpr std::string_view WHITE_FLASH_SHADER = "Sprites/SpriteWhiteFlash";
    static constexpr std::string_view WHITE_FLASH_OVERLAY_NAME = "White Flash Overlay";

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
    /// One step of the flash, progress 0 to 1: the overlay fades from the authored alpha to 0 and
    /// shrinks from the scale multiplier to 1; at 1 or more it hides.
    void ApplyWhiteFlash(float progress);
    /// The overlay child, made (hidden) on first use.
    engine::SpriteRenderer& GetWhiteFlashOverlay();
    /// The authored flash material, else the content's material at
    /// WHITE_FLASH_MATERIAL_RESOURCE_PATH, else one made from WHITE_FLASH_SHADER (once per world);
    /// null when none of them exists, and the overlay then draws with the default material.
    std::shared_ptr<engine::Material> GetWhiteFlashMaterial();

    /// The flight that carries the visual now (set by the flights, which disable the component).
    void SetFlightMotion(engine::TweenHandle motion) noexcept { _flightMotion = motion; }
    /// Ends a running flight as a landing where the visual stands, and enables the component.
    void LandFlight();
    /// What the running flight does at its apex and on landing, drawn when it starts: the sorting
    /// layer it switches to and the sound it lands with (none: silent).
    void SetFlightLanding(engine::SortingLayer apexLayer, engine::AudioClip landingSound,
                          engine::OneShot landingOptions);
    /// The flight's apex: the renderer takes the flight's end layer.
    void SwitchToFlightEndLayer();
    /// The flight's landing sound, once.
    void PlayFlightLandingSound();

    engine::SpriteRenderer& Renderer() const;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static void SetFlashProgress(Item& item, const float& progress) { item.ApplyWhiteFlash(progress); }

    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::ParticleSystem> _specialVfx;
    // Seasoning complete flash
    engine::Ref<engine::MaterialAsset> _whiteFlashMaterial;
    float _whiteFlashDuration = 0.12f; ///< Seconds of scaled time.
    engine::Color _whiteFlashColor{1.f, 1.f, 1.f, 1.f};
    float _whiteFlashScaleMultiplier = 1.25f;
    std::int32_t _whiteFlashSortingOrderOffset = 1;

    foundation::PoolHandle<Item> _handle;
    engine::Ref<engine::SpriteRenderer> _whiteFlashOverlay;
    std::shared_ptr<engine::Material> _whiteFlashSharedMaterial;
    engine::TweenHandle _whiteFlashMotion;
    engine::TweenHandle _flightMotion;
    engine::SortingLayer _flightEndLayer;
    engine::AudioClip _flightLandingSound;
    engine::OneShot _flightLandingOptions;
    /// The template's scale: the clone's own when it was made.
    engine::Vector3 _templateScale{1.f};

    inline static engine::Static<std::shared_ptr<engine::Material>> s_fallbackWhiteFlashMaterial;
};

} // namespace game::effects
