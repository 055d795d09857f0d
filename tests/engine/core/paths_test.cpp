/*
 * Checks where persistent data goes, by setting environment variables for the length of a scope
 * and asking Paths for the folder. An override set through Paths wins over the environment until
 * it is cleared.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <stdlib.h>

#include <engine/core/paths.h>

namespace {

namespace fs = std::filesystem;

/// Sets (or, with none, unsets) an environment variable while it lives.
class ScopedEnvironment {
public:
    // A null value unsets the variable, which is not the same as setting it to an empty string.
    ScopedEnvironment(const char* name, const char* value)
        : _name(name) {
        // Copied into a string, because setenv may invalidate the pointer getenv returned.
        if (const char* previous = std::getenv(name)) _previous = previous;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        if (_previous) {
            ::setenv(_name, _previous->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }
    // A copy would restore the variable a second time.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Not copied, so the name must outlive this object; the literals used here do.
    const char* _name;
    std::optional<std::string> _previous;
};

TEST(Paths, PersistentDataFolderFollowsTheXdgRules) {
    ScopedEnvironment home("HOME", "/home/cook");
    struct Case {
        const char* dataHome;
        const char* expected;
    };
    for (const Case& c :
         {Case{nullptr, "/home/cook/.local/share/simmerdeep"}, Case{"", "/home/cook/.local/share/simmerdeep"},
          Case{"relative/share", "/home/cook/.local/share/simmerdeep"},
          Case{"/srv/data", "/srv/data/simmerdeep"}}) {
        // Restored at the end of each round, so no case sees the one before.
        ScopedEnvironment dataHome("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(engine::Paths::PersistentDataFolder(), fs::path(c.expected))
            << (c.dataHome ? c.dataHome : "unset");
    }
}

TEST(Paths, OverrideHoldsUntilCleared) {
    ScopedEnvironment dataHome("XDG_DATA_HOME", "/srv/data");
    engine::Paths::SetPersistentDataFolder("/tmp/playtest");
    EXPECT_EQ(engine::Paths::PersistentDataFolder(), fs::path("/tmp/playtest"));
    // An empty path clears the override.
    engine::Paths::SetPersistentDataFolder({});
    EXPECT_EQ(engine::Paths::PersistentDataFolder(), fs::path("/srv/data/simmerdeep"));
}

} // namespace
