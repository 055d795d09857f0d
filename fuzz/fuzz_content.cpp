// The content readers: one YAML text read as a data asset, as a template and as a
// scene, beside nothing else, against every type the game registers. Whatever the
// text holds, the load reports errors and carries on; it never crashes or hangs.
// The assets it makes are not enabled: that is the game's code, not the reader.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <fuzz/fuzz_game.h>

#include <engine/content/content_errors.h>
#include <engine/content/content_loader.h>
#include <engine/scene/world.h>

namespace {

namespace fs = std::filesystem;

/// A content folder of this process's own, with one file in each kind's folder.
const fs::path& ContentFolder() {
    static const fs::path folder = [] {
        const fs::path own = fuzz::OwnFolder(fs::temp_directory_path());
        for (const char* kind : {"data", "templates", "scenes"})
            fs::create_directories(own / kind);
        return own;
    }();
    return folder;
}

void WriteFile(const fs::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    const fs::path& folder = ContentFolder();
    for (const char* kind : {"data", "templates", "scenes"})
        WriteFile(folder / kind / "fuzz.yaml", text);
    // The reader itself, as the content library runs it at start-up: every file read, checked,
    // expanded and applied. The world is only there for what the assets' fields name.
    static engine::World world;
    static const engine::ContentRegistry registry = fuzz::GameRegistry();
    engine::ContentErrors errors;
    (void)engine::detail::LoadContent(folder, registry, errors);
    return 0;
}
