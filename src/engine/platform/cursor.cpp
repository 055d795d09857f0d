/*
 * Keeps the wanted cursor in one shared state and pushes each change to the open display, if there
 * is one. Setters write the state first and apply it afterwards, because the display reads it back
 * through Visible, LockMode and Image.
 */
#include <engine/core/errors.h>
#include <engine/core/static_state.h>
#include <engine/platform/cursor.h>
#include <engine/platform/display.h>

namespace engine::Cursor {
namespace {

struct State {
    bool visible = true;
    CursorLockMode lockMode = CursorLockMode::None;
    std::optional<CursorImage> image;
};

// Built on first use, so calls from other static initialisers find it ready.
Static<State>& TheState() {
    static Static<State> state;
    return state;
}

void Apply() {
    // Without a display the state just waits; the Display constructor applies it on opening.
    if (Display* display = Display::TryCurrent()) display->ApplyCursor();
}

void ApplyImage() {
    if (Display* display = Display::TryCurrent()) display->ApplyCursorImage();
}

} // namespace

bool Visible() noexcept {
    return TheState().Get().visible;
}

void SetVisible(bool visible) {
    if (TheState().Get().visible == visible) return;
    TheState().Get().visible = visible;
    Apply();
}

CursorLockMode LockMode() noexcept {
    return TheState().Get().lockMode;
}

void SetLockMode(CursorLockMode mode) {
    if (TheState().Get().lockMode == mode) return;
    TheState().Get().lockMode = mode;
    Apply();
}

void SetImage(CursorImage image) {
    if (image.size.x <= 0 || image.size.y <= 0)
        throw ArgumentError("A cursor image needs a width and a height.");
    // Widened before multiplying, so a large size does not overflow int; the check above keeps
    // negatives from wrapping.
    const auto pixels = static_cast<std::size_t>(image.size.x) * static_cast<std::size_t>(image.size.y);
    // A 16 by 16 image has 256 pixels and needs exactly 1024 bytes.
    if (image.rgba.size() != pixels * 4)
        throw ArgumentError("A cursor image has 4 bytes for each of its pixels.");
    if (image.hotspot.x < 0 || image.hotspot.y < 0 || image.hotspot.x >= image.size.x ||
        image.hotspot.y >= image.size.y)
        throw ArgumentError("A cursor's hotspot lies inside its image.");
    // Stored only after all checks, so a refused image leaves the previous one in place.
    TheState().Get().image = std::move(image);
    ApplyImage();
}

void ResetImage() {
    if (!TheState().Get().image) return;
    TheState().Get().image.reset();
    ApplyImage();
}

const std::optional<CursorImage>& Image() noexcept {
    return TheState().Get().image;
}

} // namespace engine::Cursor
