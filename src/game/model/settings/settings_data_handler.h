// SettingsDataHandler: the data asset that keeps the player's preferences in
// one small JSON text in the data folder (settings.json unless authored
// otherwise), without backup or verification. It reads the file when it is
// enabled and writes it when it is disabled. A missing file gives the defaults
// quietly; a file that cannot be read whole gives a warning and the defaults.
#pragma once

#include <memory>

#include <engine/audio/audio_mixer.h>
#include <engine/core/ref.h>
#include <foundation/persistence/data_persistence_handler.h>
#include <game/model/settings/display_facts.h>
#include <game/model/settings/settings_data.h>
#include <game/model/settings/settings_json.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::model {

class SettingsDataHandler final : public foundation::DataPersistenceHandler<std::shared_ptr<SettingsData>> {
public:
    SettingsDataHandler();

    /// Authored as `_fileName` and `_audioMixer`.
    static void Describe(engine::Schema<SettingsDataHandler>& schema);

    /// The enabled handler, or none.
    static SettingsDataHandler* Instance();

    /// What the default frame rate of every later Init, Load and reset is made
    /// from. The platform tells it before content loads; until then the rate of
    /// a display that is not known applies.
    static void SetDisplayFacts(const DisplayFacts& display);

    /// New settings with the defaults.
    void Init() override;
    /// The file read over new settings with the defaults; the defaults when
    /// there is no file or it cannot be read whole (with a warning).
    void Load() override;
    /// Writes the settings over the file, creating its folder; a failure is
    /// logged. Nothing after Delete, until the next Load or Init.
    void Save() override;

    /// The game's mixer, whose groups the sources are routed to; none when not authored.
    engine::AudioMixer* AudioMixer() const { return _audioMixer.TryGet(); }

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::AudioMixer> _audioMixer;
};

} // namespace game::model
