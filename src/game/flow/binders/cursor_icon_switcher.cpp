/*
 * Swaps the system cursor's picture on the input hub's Click action. The start shows the default
 * sprite and subscribes; later enables subscribe again, and a disable unsubscribes. _click
 * remembers the action that holds the subscription, so that removal reaches the same one.
 */
#include <engine/content/schema.h>
#include <engine/core/log.h>
#include <engine/core/numeric.h>
#include <engine/platform/cursor.h>
#include <engine/platform/cursor_sprite.h>
#include <engine/render/field_kind_sprite.h>
#include <game/flow/binders/cursor_icon_switcher.h>
#include <game/flow/input/input_listener.h>

namespace game::flow {

namespace {

/// Actuation at which a Click reads as pressed.
constexpr float PRESSED = 0.5f;

} // namespace

void CursorIconSwitcher::Describe(engine::Schema<CursorIconSwitcher>& schema) {
    schema.Field("_inputListener", &CursorIconSwitcher::_inputListener);
    schema.Field("defaultCursor", &CursorIconSwitcher::defaultCursor);
    schema.Field("clickedCursor", &CursorIconSwitcher::clickedCursor);
    schema.Field("hotspot", &CursorIconSwitcher::hotspot).AtLeast(0.f);
}

void CursorIconSwitcher::OnEnable() {
    // The hub builds its action caches when it is created; before the first frame they may not exist yet.
    if (_started) Subscribe();
}

void CursorIconSwitcher::OnStart() {
    // From here on OnEnable subscribes by itself; the enable that came before the start left it to
    // this method.
    _started = true;
    Show(defaultCursor);
    Subscribe();
}

void CursorIconSwitcher::OnDisable() {
    if (engine::InputAction* click = _click.TryGet())
        click->Performed.Remove(this, &CursorIconSwitcher::OnClick);
    // Has to be cleared, because Subscribe returns early while _click resolves.
    _click = {};
}

void CursorIconSwitcher::Subscribe() {
    InputListener* hub = _inputListener.IsUnset() ? GetComponent<InputListener>() : _inputListener.TryGet();
    // A live _click means the handler is added already, so a repeated call cannot make OnClick run
    // twice for one press.
    if (!hub || _click) return;
    engine::InputAction& click = hub->UI().Click();
    click.Performed.Add(this, &CursorIconSwitcher::OnClick);
    _click = engine::Ref<engine::InputAction>(&click);
}

void CursorIconSwitcher::OnClick(const engine::InputActionContext& context) {
    Show(context.ReadFloat() >= PRESSED ? clickedCursor : defaultCursor);
}

void CursorIconSwitcher::Show(const engine::Sprite& sprite) const {
    // No picture authored: the system's own arrow.
    if (!sprite) {
        engine::Cursor::ResetImage();
        return;
    }
    const engine::Vector2Int point(engine::SaturatingToInt(hotspot.x), engine::SaturatingToInt(hotspot.y));
    try {
        // If the conversion throws, SetImage is not reached: the cursor keeps its previous picture
        // and a warning is logged.
        engine::Cursor::SetImage(engine::CursorImageFromSprite(sprite, point));
    } catch (const engine::Error& error) {
        engine::Log::Warning(error.what(), *this);
    }
}

} // namespace game::flow
