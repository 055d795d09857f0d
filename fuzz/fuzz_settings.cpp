// The settings file's reader: any text either gives settings that write and read
// back as themselves, or is refused and leaves the settings read over untouched.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>

#include <fuzz/fuzz_game.h>

#include <foundation/persistence/json_value.h>
#include <game/model/settings/settings_json.h>

namespace {

using game::model::SettingsData;

bool Read(std::string_view text, std::shared_ptr<SettingsData>& settings) {
    try {
        return ReadJson(text, settings, foundation::JsonSettings{});
    } catch (const std::exception&) {
        return false; // the settings' load takes any failure as a file that does not read
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    auto defaults = std::make_shared<SettingsData>(60);
    const std::string before = WriteJson(defaults, foundation::JsonSettings{});
    std::shared_ptr<SettingsData> settings = defaults;
    if (!Read(text, settings)) {
        if (settings != defaults || WriteJson(settings, foundation::JsonSettings{}) != before)
            __builtin_trap(); // a refused text changed the settings
        return 0;
    }
    const std::string written = WriteJson(settings, foundation::JsonSettings{});
    auto again = std::make_shared<SettingsData>(60);
    if (!Read(written, again)) __builtin_trap(); // the game could not read its own settings
    if (WriteJson(again, foundation::JsonSettings{}) != written) __builtin_trap(); // settings that drift
    return 0;
}
