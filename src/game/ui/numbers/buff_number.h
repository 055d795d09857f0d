// Run-buff popups: a gain such as "+2" beside the buff's icon. Besides the
// ordinary world popup, a damage-buff gain can fly along the head-up display:
// from the right edge of the damage-buff slot it rises on a smooth curve while
// it pops and fades, drawn on the slot's root canvas.
//
//   BuffNumbersSpawner::Instance()->ShowNumber(position, "+2", icon, tint);
//   BuffNumbersSpawner::Instance()->ShowNumbers(entries);   // 300 ms of game time apart
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/render/sprite.h>
#include <engine/tasks/task.h>
#include <game/ui/numbers/floating_number.h>
#include <game/ui/numbers/floating_numbers_spawner.h>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace game::ui {

/// One queued buff popup.
struct ResourceNumberData {
    ResourceNumberData() = default;
    /// "+{amount}" for zero and more, the plain amount with its minus sign below zero; z is ignored.
    ResourceNumberData(engine::Vector3 worldPosition, std::int32_t amount, engine::Sprite icon,
                       engine::Color color);
    ResourceNumberData(engine::Vector3 worldPosition, std::string text, engine::Sprite icon,
                       engine::Color tint);

    engine::Vector2 spawnPositionWorld{0.f, 0.f};
    std::string resourceText;
    engine::Sprite resourceIcon;
    engine::Color resourceColor = engine::Color::White();
};

class BuffNumber final : public FloatingNumber {
public:
    static void Describe(engine::Schema<BuffNumber>& schema);

    void SetProperties(const std::string& amountText, const engine::Sprite& icon, engine::Color color);
    /// "+" and the count's digits.
    void SetProperties(std::uint32_t count, const engine::Sprite& icon, engine::Color color);
    /// The curved flight between two anchored positions of the root canvas; an ordinary
    /// animation when the popup has no RectTransform.
    void AnimateUiCurve(engine::Vector2 start, engine::Vector2 end, float curveHeight, float duration,
                        float uiScale);
    void ReleaseNumber() override;

private:
    engine::Task<> CurveRoutine(engine::Vector2 start, engine::Vector2 end, float curveHeight, float duration,
                                float uiScale, engine::CancellationToken token);
    /// The path at progress t: the straight line plus the curve's rise, 3c^2 - 2c^3 of its height.
    void SetCurveProgress(float t);

    engine::Ref<engine::Image> _image;
    engine::Vector2 _curveStart{0.f, 0.f};
    engine::Vector2 _curveEnd{0.f, 0.f};
    float _curveHeight = 0.f;
};

class BuffNumbersSpawner final : public FloatingNumbersSpawner<BuffNumber> {
public:
    static void Describe(engine::Schema<BuffNumbersSpawner>& schema);

    static BuffNumbersSpawner* Instance() noexcept { return s_instance.Get().TryGet(); }
    /// The middle of the rectangle's right edge, in the world.
    static engine::Vector3 GetRightCenterWorldPosition(const engine::RectTransform& rectangle);

    BuffNumber& ShowNumber(engine::Vector2 worldPosition, const std::string& amountText,
                           const engine::Sprite& icon, engine::Color color);
    BuffNumber& ShowNumber(engine::Vector2 worldPosition, std::uint32_t count, const engine::Sprite& icon,
                           engine::Color color);
    /// Shows the entries in order, waiting 300 ms of scaled game time after each; the entries
    /// are copied, so the caller's list may change meanwhile.
    void ShowNumbers(const std::vector<ResourceNumberData>& entries);
    /// The curved popup from the damage-buff slot; false, with the pool untouched, when the slot
    /// is missing or not on a canvas whose root has a RectTransform.
    bool TryShowDamageBuffNumber(const engine::RectTransform* damageBuffSlot, const std::string& amountText,
                                 const engine::Sprite& icon, engine::Color color);

protected:
    void OnCreate() override { RegisterFirst(s_instance, *this); }

private:
    engine::Task<> ShowNumbersRoutine(std::vector<ResourceNumberData> entries);

    engine::Vector2 _damageBuffPopupStartOffset{24.f, 0.f};
    engine::Vector2 _damageBuffPopupTravel{96.f, 0.f};
    float _damageBuffPopupDuration = 0.85f; ///< Seconds.
    float _damageBuffPopupCurveHeight = 48.f;
    float _damageBuffPopupUiScale = 80.f;

    inline static engine::Static<engine::Ref<BuffNumbersSpawner>> s_instance;
};

} // namespace game::ui
