// VideoMenu: the screen mode and resolution dropdowns (desktops only; on a
// phone both rows hide). The mode dropdown's option index is the screen mode's
// value; the resolution dropdown lists what the screen offers for the mode: all
// resolutions in exclusive full screen, otherwise those at the current refresh
// rate (the current resolution alone when there are none), as
// "1920 x 1080 @ 60Hz". A choice goes to the screen at once, which remembers it
// between launches; the settings file is written when the menu is disabled.
#pragma once

#include <cstdint>
#include <vector>

#include <engine/core/ref.h>
#include <engine/platform/screen_mode.h>
#include <engine/scene/component.h>
#include <engine/ui/controls/dropdown.h>

namespace game::ui {

class VideoMenu final : public engine::Component {
public:
    static void Describe(engine::Schema<VideoMenu>& schema);

    /// Screen modes and resolutions can be chosen: not on a phone or tablet.
    static bool ScreenSettingsSupported();

    /// Shows the current mode and the resolutions for it.
    void LoadAll();
    /// Lists the resolutions for the mode and refresh rate, the current one chosen, without notice.
    void RefreshResolutionsList(engine::FullScreenMode mode, engine::RefreshRate refreshRate);
    /// From the mode dropdown: a mode outside the four is ignored.
    void SetFullscreenMode(std::int32_t mode);
    void SetFullscreenMode(engine::FullScreenMode mode);
    /// From the resolution dropdown: the listed resolution in the current mode.
    void SetResolution(std::int32_t resolutionIndex);

    /// The resolutions listed, in the dropdown's order.
    const std::vector<engine::Resolution>& Resolutions() const noexcept { return _resolutions; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetModeFromDropdown(std::int32_t mode) { SetFullscreenMode(mode); }
    void SetResolutionFromDropdown(std::int32_t index) { SetResolution(index); }

    engine::Ref<engine::Dropdown> _fullscreenMode;
    engine::Ref<engine::Dropdown> _resolution;
    std::vector<engine::Resolution> _resolutions;
};

} // namespace game::ui
