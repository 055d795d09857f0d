/*
 * Shows popups that pair a text with an icon, either in the world or flying across a canvas. World
 * popups go through ShowNumber, which takes one from the pool, fills it in and starts the base
 * animation; ShowNumbers does the same for each entry of a list in turn. TryShowDamageBuffNumber
 * instead converts the slot's edge into the root canvas's coordinates, moves a pooled popup there
 * and starts CurveRoutine. Both paths finish in ReleaseNumber, which hands the popup back to the
 * spawner singleton.
 */
#include <algorithm>

#include <engine/content/schema.h>
#include <engine/render/field_kind_sprite.h>
#include <engine/tasks/waits.h>
#include <engine/tween/tween_builder.h>
#include <engine/ui/canvas.h>
#include <engine/ui/graphics/image.h>
#include <engine/ui/graphics/text.h>
#include <engine/ui/rect_transform.h>
#include <engine/ui/rect_utility.h>
#include <game/ui/numbers/buff_number.h>

namespace game::ui {

namespace {
constexpr float SEQUENCE_PAUSE_SECONDS = 0.3f;
}

// std::to_string writes the minus sign itself, so only the plus has to be added: 5 gives "+5", 0
// gives "+0" and -3 gives "-3".
ResourceNumberData::ResourceNumberData(engine::Vector3 worldPosition, std::int32_t amount,
                                       engine::Sprite icon, engine::Color color)
    : spawnPositionWorld(worldPosition.x, worldPosition.y)
    , resourceText(amount >= 0 ? "+" + std::to_string(amount) : std::to_string(amount))
    , resourceIcon(std::move(icon))
    , resourceColor(color) {}

ResourceNumberData::ResourceNumberData(engine::Vector3 worldPosition, std::string text, engine::Sprite icon,
                                       engine::Color tint)
    : spawnPositionWorld(worldPosition.x, worldPosition.y)
    , resourceText(std::move(text))
    , resourceIcon(std::move(icon))
    , resourceColor(tint) {}

void BuffNumber::Describe(engine::Schema<BuffNumber>& schema) {
    DescribeNumber(schema);
    schema.Field("_image", &BuffNumber::_image);
}

void BuffNumber::SetProperties(const std::string& amountText, const engine::Sprite& icon,
                               engine::Color color) {
    // Label and image are looked up separately, so a popup that lacks one of them still shows the
    // other.
    if (engine::Text* label = _text.TryGet()) {
        label->SetText(amountText);
        label->SetColor(color);
    }
    if (engine::Image* image = _image.TryGet()) image->SetSprite(icon);
}

void BuffNumber::SetProperties(std::uint32_t count, const engine::Sprite& icon, engine::Color color) {
    SetProperties("+" + std::to_string(count), icon, color);
}

void BuffNumber::ReleaseNumber() {
    // Without a registered spawner there is no pool to return to, and the popup is left as it is.
    if (BuffNumbersSpawner* spawner = BuffNumbersSpawner::Instance()) spawner->ReleaseNumber(*this);
}

void BuffNumber::AnimateUiCurve(engine::Vector2 start, engine::Vector2 end, float curveHeight, float duration,
                                float uiScale) {
    CurveRoutine(start, end, curveHeight, duration, uiScale, DestructionToken()).Forget();
}

void BuffNumber::SetCurveProgress(float t) {
    engine::RectTransform* rect = Object().GetComponent<engine::RectTransform>();
    if (!rect) return;
    // The straight part uses t as it comes, so an ease that overshoots 1 carries the popup past
    // the end; only the rise is clamped.
    const float c = std::clamp(t, 0.f, 1.f);
    // The rise does not come down again, so the path ends _curveHeight above _curveEnd. With a
    // height of 48, t = 0.25 gives k = 0.15625 and a rise of 7.5, t = 0.5 gives 24 and t = 1 gives
    // 48.
    const float k = 3.f * c * c - 2.f * c * c * c;
    rect->SetAnchoredPosition(_curveStart + (_curveEnd - _curveStart) * t +
                              engine::Vector2{0.f, _curveHeight * k});
}

engine::Task<> BuffNumber::CurveRoutine(engine::Vector2 start, engine::Vector2 end, float curveHeight,
                                        float duration, float uiScale, engine::CancellationToken token) {
    engine::RectTransform* rect = Object().GetComponent<engine::RectTransform>();
    if (!rect) {
        // The base animation also ends in ReleaseNumber, so the popup returns to the pool on this
        // branch too.
        Animate();
        co_return;
    }
    // A copy, because Animation() returns a reference into the config and the values are still
    // needed after the first wait.
    const FloatingNumberAnimationConfig::Animation animation = Animation();
    const engine::Ref<engine::SceneObject> self(Object());
    const engine::Ref<BuffNumber> number(this);
    // A popup that has already run once comes back with alpha 0 and scale 0, so both are reset
    // before it is seen again.
    SetAlpha(1.f);
    rect->SetAnchoredPosition(start);
    // The floors keep the scale and the tween lengths above zero. A uiScale of 80 with a
    // maximumScale of 1.3 peaks at 104, and a duration of 0.85 s makes halves of 0.425 s.
    const float base = std::max(uiScale, 0.01f);
    Transform().SetLocalScale({base, base, 0.f});
    const float length = std::max(duration, 0.01f);
    const float half = length / 2.f;
    const float peakScale = base * animation.maximumScale;
    // SetCurveProgress reads these fields on each step, so they are set before the path tween is
    // built.
    _curveStart = start;
    _curveEnd = end;
    _curveHeight = curveHeight;

    // The path spans the whole flight and runs beside the two halves: the pop first, then fade and
    // shrink together.
    const engine::TweenHandle path = engine::Tween(0.f, 1.f, length)
                                         .Ease(animation.movementEase)
                                         .Bind(number, &BuffNumber::SetCurveProgress);
    const engine::Vector2 peak{peakScale, peakScale};
    const engine::TweenHandle pop = engine::Tween(engine::Vector2{base, base}, peak, half)
                                        .Ease(animation.scaleUpEase)
                                        .Bind(self, &SetLocalScaleXY);
    // Pop and shrink write the same scale, so the shrink is not created until the pop has ended.
    co_await pop.Await(token);

    const engine::TweenHandle fade =
        engine::Tween(1.f, 0.f, half).Ease(animation.fadeEase).Bind(number, &FloatingNumber::SetAlpha);
    const engine::TweenHandle shrink = engine::Tween(peak, engine::Vector2{0.f, 0.f}, half)
                                           .Ease(animation.scaleDownEase)
                                           .Bind(self, &SetLocalScaleXY);
    // All of the tweens must be done before the release; one still running would go on moving or
    // fading a popup that the pool may already have handed out again.
    co_await shrink.Await(token);
    co_await path.Await(token);
    co_await fade.Await(token);
    ReleaseNumber();
}

void BuffNumbersSpawner::Describe(engine::Schema<BuffNumbersSpawner>& schema) {
    DescribeSpawner(schema);
    schema.Field("_damageBuffPopupStartOffset", &BuffNumbersSpawner::_damageBuffPopupStartOffset);
    schema.Field("_damageBuffPopupTravel", &BuffNumbersSpawner::_damageBuffPopupTravel);
    schema.Field("_damageBuffPopupDuration", &BuffNumbersSpawner::_damageBuffPopupDuration);
    schema.Field("_damageBuffPopupCurveHeight", &BuffNumbersSpawner::_damageBuffPopupCurveHeight);
    schema.Field("_damageBuffPopupUiScale", &BuffNumbersSpawner::_damageBuffPopupUiScale);
}

engine::Vector3 BuffNumbersSpawner::GetRightCenterWorldPosition(const engine::RectTransform& rectangle) {
    const auto corners = rectangle.WorldCorners(); // bottom left, top left, top right, bottom right
    return (corners[2] + corners[3]) * 0.5f;
}

BuffNumber& BuffNumbersSpawner::ShowNumber(engine::Vector2 worldPosition, const std::string& amountText,
                                           const engine::Sprite& icon, engine::Color color) {
    // GetNumber sets the position before Animate is called, because the animation takes the
    // current position as the origin of its drift.
    BuffNumber& number = GetNumber(worldPosition);
    number.SetProperties(amountText, icon, color);
    number.Animate();
    return number;
}

BuffNumber& BuffNumbersSpawner::ShowNumber(engine::Vector2 worldPosition, std::uint32_t count,
                                           const engine::Sprite& icon, engine::Color color) {
    return ShowNumber(worldPosition, "+" + std::to_string(count), icon, color);
}

void BuffNumbersSpawner::ShowNumbers(const std::vector<ResourceNumberData>& entries) {
    ShowNumbersRoutine(entries).Forget();
}

// The list is taken by value so that the coroutine owns it; a reference could dangle once
// ShowNumbers has returned.
engine::Task<> BuffNumbersSpawner::ShowNumbersRoutine(std::vector<ResourceNumberData> entries) {
    for (const ResourceNumberData& entry : entries) {
        ShowNumber(entry.spawnPositionWorld, entry.resourceText, entry.resourceIcon, entry.resourceColor);
        co_await engine::Delay(SEQUENCE_PAUSE_SECONDS);
    }
}

bool BuffNumbersSpawner::TryShowDamageBuffNumber(const engine::RectTransform* damageBuffSlot,
                                                 const std::string& amountText, const engine::Sprite& icon,
                                                 engine::Color color) {
    if (!damageBuffSlot) return false;
    const engine::Canvas* canvas =
        damageBuffSlot->Object().GetComponentInParent<engine::Canvas>(engine::Include::Inactive);
    if (!canvas) return false;
    // The slot's nearest canvas may be nested, so the root is looked up: it supplies the render
    // mode, the camera and the popup's new parent.
    engine::Canvas* root = engine::Canvas::RootOf(canvas->Object());
    if (!root) return false;
    engine::RectTransform* rootRect = root->Object().GetComponent<engine::RectTransform>();
    if (!rootRect) return false;
    // An overlay canvas is drawn without a camera. Whichever value is chosen goes into both
    // conversions below, which have to agree for the point to land on the slot.
    const engine::Camera* camera =
        root->RenderMode() == engine::CanvasRenderMode::ScreenSpaceOverlay ? nullptr : root->WorldCamera();
    const engine::Vector2 screen =
        engine::RectUtility::WorldToScreenPoint(camera, GetRightCenterWorldPosition(*damageBuffSlot));
    engine::Vector2 local{0.f, 0.f};
    if (!engine::RectUtility::ScreenPointToLocalPointInRectangle(*rootRect, screen, camera, local))
        return false;

    // Take activates the popup, so it comes after the last check that can fail; no earlier exit
    // has a popup to give back.
    BuffNumber& number = Take();
    number.Object().SetParent(&root->Object(), false);
    // With centred anchors the anchored position counts from the middle of the root rectangle,
    // which is also the origin of `local` when that rectangle's pivot is centred.
    if (engine::RectTransform* rect = number.Object().GetComponent<engine::RectTransform>()) {
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
    }
    number.SetProperties(amountText, icon, color);
    // With the default offsets, a local point of (100, 50) starts the flight at (124, 50) and aims
    // it at (220, 50); the curve's height of 48 lifts the finish to (220, 98).
    const engine::Vector2 start = local + _damageBuffPopupStartOffset;
    number.AnimateUiCurve(start, start + _damageBuffPopupTravel, _damageBuffPopupCurveHeight,
                          _damageBuffPopupDuration, _damageBuffPopupUiScale);
    return true;
}

} // namespace game::ui
