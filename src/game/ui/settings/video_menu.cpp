/*
 * Connects two dropdowns to the engine's screen, one for the full-screen mode and one for the
 * resolution. Enabling shows the current state and then listens for choices; a mode change also
 * rebuilds the resolution list. That list, _resolutions, is shared: the options are built from it
 * in order, and SetResolution looks the chosen index up in it, so both must be refreshed together.
 * On mobile platforms the rows are hidden at creation and choices have no effect.
 */
#include <algorithm>
#include <iterator>
#include <string>

#include <engine/content/schema.h>
#include <engine/platform/platform_description.h>
#include <engine/platform/screen.h>
#include <engine/scene/scene_object.h>
#include <foundation/platform/graphics_extensions.h>
#include <foundation/platform/resolution_text.h>
#include <game/model/settings/settings_data_handler.h>
#include <game/ui/settings/video_menu.h>

namespace game::ui {

namespace {

// Lets the indexes 0 to 3 through in SetFullscreenMode; it has to follow engine::FullScreenMode if
// that gains or loses a value.
constexpr std::int32_t MODE_COUNT = 4;

/// Hides the row a dropdown stands in: its parent.
void HideRow(const engine::Ref<engine::Dropdown>& dropdown) {
    engine::Dropdown* control = dropdown.TryGet();
    if (!control) return;
    // The parent holds the whole row, so hiding it takes along whatever else stands there; a
    // dropdown without a parent is left as it is.
    if (engine::Transform* parent = control->Object().Transform().Parent()) parent->Object().SetActive(false);
}

std::string ResolutionToOptionData(const engine::Resolution& resolution) {
    return foundation::StringExtensions::ToStringRounded(resolution);
}

} // namespace

void VideoMenu::Describe(engine::Schema<VideoMenu>& schema) {
    schema.Field("_fullscreenMode", &VideoMenu::_fullscreenMode);
    schema.Field("_resolution", &VideoMenu::_resolution);
    // Names the wrapper because SetFullscreenMode is overloaded, and its bare address could mean
    // either function.
    schema.Operation("SetFullscreenMode", &VideoMenu::SetModeFromDropdown);
    schema.Operation("SetResolution", &VideoMenu::SetResolutionFromDropdown);
}

bool VideoMenu::ScreenSettingsSupported() {
    return !engine::Platform::IsMobile();
}

void VideoMenu::OnCreate() {
    if (ScreenSettingsSupported()) return;
    HideRow(_fullscreenMode);
    HideRow(_resolution);
}

void VideoMenu::OnEnable() {
    if (ScreenSettingsSupported()) {
        // Comes before the handlers are added, so filling the dropdowns cannot be taken for a
        // choice.
        LoadAll();
        if (engine::Dropdown* mode = _fullscreenMode.TryGet())
            mode->OnValueChanged.Add(this, &VideoMenu::SetModeFromDropdown);
        if (engine::Dropdown* resolution = _resolution.TryGet())
            resolution->OnValueChanged.Add(this, &VideoMenu::SetResolutionFromDropdown);
    }
}

void VideoMenu::OnDisable() {
    if (engine::Dropdown* mode = _fullscreenMode.TryGet())
        mode->OnValueChanged.Remove(this, &VideoMenu::SetModeFromDropdown);
    if (engine::Dropdown* resolution = _resolution.TryGet())
        resolution->OnValueChanged.Remove(this, &VideoMenu::SetResolutionFromDropdown);
    // Runs on every platform, including those where OnEnable added no handlers.
    if (model::SettingsDataHandler* handler = model::SettingsDataHandler::Instance()) handler->Save();
}

void VideoMenu::LoadAll() {
    const engine::FullScreenMode mode = engine::Screen::Mode();
    if (engine::Dropdown* dropdown = _fullscreenMode.TryGet())
        dropdown->SetValueWithoutNotify(static_cast<std::int32_t>(mode));
    RefreshResolutionsList(mode, engine::Screen::CurrentResolution().refreshRate);
}

void VideoMenu::RefreshResolutionsList(engine::FullScreenMode mode, engine::RefreshRate refreshRate) {
    _resolutions.clear();
    std::ranges::copy(foundation::GraphicsExtensions::GetResolutions(mode, refreshRate),
                      std::back_inserter(_resolutions));
    // A rate the screen offers nothing at still lists where the screen is, so there is always a
    // resolution to show as chosen.
    if (_resolutions.empty()) _resolutions.push_back(engine::Screen::CurrentResolution());
    engine::Dropdown* dropdown = _resolution.TryGet();
    if (!dropdown) return;
    std::vector<std::string> options;
    options.reserve(_resolutions.size());
    for (const engine::Resolution& resolution : _resolutions)
        options.push_back(ResolutionToOptionData(resolution));
    dropdown->ClearOptions();
    dropdown->AddOptions(options);
    // Set without notice, so that relisting does not call SetResolution and switch the screen.
    dropdown->SetValueWithoutNotify(static_cast<std::int32_t>(
        foundation::GraphicsExtensions::FindResolutionIndexOrDefault(_resolutions)));
}

void VideoMenu::SetFullscreenMode(std::int32_t mode) {
    // Checked while the value is still an integer, before the cast: -1 and 4 change nothing.
    if (mode < 0 || mode >= MODE_COUNT) return;
    SetFullscreenMode(static_cast<engine::FullScreenMode>(mode));
}

void VideoMenu::SetFullscreenMode(engine::FullScreenMode mode) {
    // Choosing the mode already in use ends here, with no switch and no new list.
    if (!ScreenSettingsSupported() || mode == engine::Screen::Mode()) return;
    engine::Screen::SetMode(mode);
    // The resolutions on offer depend on the mode. The new mode is handed on directly instead of
    // being read back from the screen.
    RefreshResolutionsList(mode, engine::Screen::CurrentResolution().refreshRate);
}

void VideoMenu::SetResolution(std::int32_t resolutionIndex) {
    if (!ScreenSettingsSupported() || _resolutions.empty()) return;
    // The sign is tested first, because the cast to an unsigned type would turn -1 into a huge
    // index.
    if (resolutionIndex < 0 || static_cast<std::size_t>(resolutionIndex) >= _resolutions.size()) return;
    const engine::Resolution& chosen = _resolutions[static_cast<std::size_t>(resolutionIndex)];
    // Size and refresh rate come from the list entry; the mode is passed back as it stands.
    engine::Screen::SetResolution(chosen.width, chosen.height, engine::Screen::Mode(), chosen.refreshRate);
}

} // namespace game::ui
