#include <array>
#include <utility>

#include <engine/content/content_library.h>
#include <engine/core/paths.h>
#include <engine/engine_types.h>
#include <engine/input/input_system.h>
#include <engine/platform/platform_description.h>
#include <engine/platform/screen.h>
#include <engine/render/render_system.h>
#include <engine/render/sorting_layer.h>
#include <engine/render/sprite_atlas.h>
#include <engine/scene/world.h>
#include <engine/text/localization.h>
#include <game/effects/outline/jump_flood_outline_feature.h>
#include <game/flow/game_boot.h>
#include <game/flow/input/input_types.h>
#include <game/game_types.h>
#include <game/model/format/percentage_formatter.h>
#include <game/model/model_types.h>
#include <game/model/settings/locale_selector.h>
#include <game/model/settings/settings_data_handler.h>
#include <game/ui/screen/mobile_bloom_quality.h>
#include <game/ui/settings/locale_fallback_fonts.h>

namespace game::flow {

namespace {

constexpr std::array SCENES = {MAIN_MENU_SCENE, GAME_SCENE};

} // namespace

engine::ContentErrors Boot(engine::World& world) {
    // The main menu's pictures take longest to read of all it needs: they are read while the
    // content loads. Not for a game that does not draw, where nothing would take them.
    engine::RenderSystem& render = world.System<engine::RenderSystem>();
    engine::ContentErrors earlyErrors;
    if (render.IsDrawingEnabled() && render.CanDraw())
        engine::SpriteAtlases::ReadAheadListed(engine::Paths::ContentFolder() / "first_pictures.yaml",
                                               earlyErrors);

    engine::ContentRegistry registry;
    engine::RegisterEngineTypes(registry);
    model::RegisterModelTypes(registry);
    RegisterGameTypes(registry);

    // The layers first: templates and scenes name them. Action assets name the game's
    // composites, so they come first too.
    engine::SortingLayers::Load(engine::Paths::ContentFolder() / "sorting_layers.yaml", earlyErrors);
    earlyErrors.Log();
    RegisterInputComposites(engine::InputSystem::Current());

    // The frame's own steps: the outline of marked renderers, drawn after bloom.
    if (!render.FindFeature<effects::JumpFloodOutlineFeature>())
        render.AddFeature<effects::JumpFloodOutlineFeature>();
    // Phones draw the bloom without its costly filtering.
    ui::MobileBloomQuality::Register(world);

    // The default frame rate of the settings follows the screen, which the settings read as
    // content loads.
    const engine::RefreshRate refreshRate = engine::Screen::CurrentResolution().refreshRate;
    model::SettingsDataHandler::SetDisplayFacts(
        {engine::Platform::IsMobile(), refreshRate.numerator, refreshRate.denominator});

    engine::ContentLibrary& content = engine::ContentLibrary::Install(world, std::move(registry));
    engine::ContentErrors errors = content.Load(engine::Paths::ContentFolder());
    for (const engine::ContentError& error : earlyErrors.All())
        errors.Add(error);
    engine::Localization& localization = engine::Localization::Current();
    engine::ContentErrors stringErrors = localization.Load(engine::Paths::ContentFolder() / "strings");
    // The skills' texts show their values through "percentage".
    model::PercentageFormatter::Register(localization);
    for (const engine::ContentError& error : stringErrors.All())
        errors.Add(error);
    // The player's language, then the font it needs beside the game's own.
    if (const engine::Locale* locale =
            model::LocaleSelector::GetStartupLocale(model::SettingsDataHandler::Instance(), localization))
        localization.SelectLocale(locale->code);
    ui::LocaleFallbackFonts::Register();

    for (std::size_t index = 0; index < SCENES.size(); ++index) {
        if (content.HasScene(SCENES[index]))
            world.Scenes().Register(static_cast<int>(index), SCENES[index],
                                    content.SceneBuilderFor(SCENES[index]));
    }
    return errors;
}

void StartFirstScene(engine::World& world) {
    if (engine::ContentLibrary::Current().HasScene(MAIN_MENU_SCENE)) world.Scenes().LoadScene(0);
}

} // namespace game::flow
