// save-loop: the real game on a data folder, saving through its own save path as fast
// as it can, for tools/check/kill-while-saving, which kills it while it writes.
//
//   save-loop --data-dir DIR --seed-save FILE           saves generation 1, 2, ... until killed,
//                                                       printing "saved N" after each
//   save-loop --data-dir DIR --seed-save FILE --check   continues as the main menu's Continue
//                                                       does and prints "generation N" for the
//                                                       save it found, or why it found none
//
// Generation N is the seed save with N added to its runs started and its task baseline and
// N times (position + 1) to each bank stack, so that every save differs from the last in
// content and in length, and a loaded save tells which generation it is.
#include <cstdio>
#include <filesystem>
#include <string>

#include <CLI/CLI.hpp>

#include <engine/core/log.h>
#include <engine/core/paths.h>
#include <foundation/persistence/file_save_load.h>
#include <game/model/save/save_data_extensions.h>
#include <game/model/save/save_data_handler.h>
#include <tools/playtest/session.h>

namespace {

namespace fs = std::filesystem;
using game::model::SaveData;
using game::model::SaveDataHandler;

/// Warnings and errors to standard error; the restores of a backup say so there.
class ErrorSink final : public engine::LogSink {
public:
    void Write(const engine::LogRecord& record) override {
        if (record.level == engine::LogLevel::Info) return;
        std::fprintf(stderr, "%s: %s\n", record.level == engine::LogLevel::Error ? "error" : "warning",
                     record.message.c_str());
    }
};

/// The record of generation N made from the seed.
SaveData Generation(const SaveData& seed, std::uint64_t generation) {
    SaveData save = seed;
    save.amountOfAttempts = seed.amountOfAttempts + static_cast<std::uint32_t>(generation);
    save.currentTaskBaseline = seed.currentTaskBaseline + generation;
    const auto stacks = seed.resources.Stacks();
    for (std::size_t i = 0; i < stacks.size(); ++i)
        save.resources.Set(stacks[i].obj, stacks[i].stacks + generation * (i + 1));
    return save;
}

/// The file's text of a record, play time left out: it grows with every save.
std::string Content(SaveData save, const SaveDataHandler& handler) {
    save.totalPlayTime = 0.f;
    return WriteJson(save, handler.SerializationParameters());
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Saves the real game over and over, or checks what a relaunch continues from.", "save-loop"};
    std::string dataDir, seedSave;
    bool check = false;
    app.add_option("--data-dir", dataDir, "the user's data folder")->required();
    app.add_option("--seed-save", seedSave, "the save that generation 0 is, outside the data folder")
        ->required();
    app.add_flag("--check", check, "continue from the save and tell its generation");
    CLI11_PARSE(app, argc, argv);

    ErrorSink sink;
    engine::ScopedLogSink scope(sink);
    engine::Paths::SetPersistentDataFolder(dataDir);
    playtest::Session session(playtest::SessionOptions{});
    SaveDataHandler* handler = SaveDataHandler::Instance();
    if (!handler) {
        std::puts("no save handler");
        return 2;
    }

    // The seed as the game would read it: repaired as a load repairs it.
    SaveData seed;
    if (!foundation::FileSaveLoad::TryLoad(seedSave, seed, false, handler->SerializationParameters())) {
        std::puts("the seed save does not read");
        return 2;
    }
    game::model::SaveDataExtensions::EnsureCollections(seed);
    game::model::SaveDataExtensions::EnsureGameplayStatisticsSkillsUnlockedCache(seed);

    if (check) {
        // What the main menu's Continue does first.
        if (!handler->TryLoad()) {
            std::puts("lost: the game found no save to continue from");
            return 1;
        }
        const SaveData& loaded = handler->data;
        if (loaded.amountOfAttempts < seed.amountOfAttempts) {
            std::puts("lost: the save holds fewer runs than the seed");
            return 1;
        }
        const std::uint64_t generation = loaded.amountOfAttempts - seed.amountOfAttempts;
        SaveData expected = Generation(seed, generation);
        game::model::SaveDataExtensions::EnsureCollections(expected);
        expected.resources.Set(game::model::ItemUnion(), 0);
        if (Content(loaded, *handler) != Content(expected, *handler)) {
            std::printf("corrupt: the save of generation %llu differs from what was saved\n",
                        static_cast<unsigned long long>(generation));
            return 1;
        }
        std::printf("generation %llu\n", static_cast<unsigned long long>(generation));
        return 0;
    }

    // Continues from the save on disk (the seed's copy, or a generation a killed loop left).
    if (!handler->TryLoad()) handler->data = seed;
    std::uint64_t generation = handler->data.amountOfAttempts - seed.amountOfAttempts;
    std::printf("ready %llu\n", static_cast<unsigned long long>(generation));
    std::fflush(stdout);
    // Until killed, or until asked to quit as the game is (SIGINT, SIGTERM).
    while (!session.QuitRequested()) {
        ++generation;
        handler->data = Generation(seed, generation);
        handler->Save();
        std::printf("saved %llu\n", static_cast<unsigned long long>(generation));
        std::fflush(stdout);
    }
    return 0;
}
