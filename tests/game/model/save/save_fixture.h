// The test kitchen with a fresh data folder and a save handler in it.
#pragma once

#include <string>

#include "../kitchen_fixture.h"
#include "../support/data_folder.h"
#include <support/log_capture.h>

#include <foundation/persistence/file_save_load.h>
#include <game/model/save/save_data_handler.h>

namespace model_test {

class SaveTest : public KitchenTest {
protected:
    SaveTest()
        : handler(world.AddDataAsset<game::model::SaveDataHandler>()) {}

    /// A save in the file's own form, identifiers bare: the kitchen's goo, a
    /// stew, gold up to the last unit, and counters past what a double holds.
    static std::string HandWritten() {
        return R"({
  "skillLevels": [
    1,
    0,
    3
  ],
  "resources": {
    "_items": [
      {
        "obj": {
          "Id": 00000000000000000000000000000001
        },
        "stacks": 12
      },
      {
        "obj": {
          "Id": 3f2a9c0d41b7e6583c1d0f9a2b4e7c61,
          "tier": 2
        },
        "stacks": 3
      },
      {
        "obj": {
          "Id": 0000000000000000000000000000000a
        },
        "stacks": 18446744073709551615
      }
    ]
  },
  "biomesCompleted": 2,
  "amountOfAttempts": 7,
  "latestUnlockedRecipeIndex": 1,
  "totalPlayTime": 123.5,
  "gameplayStatistics": [
    {
      "Key": 00000000000000000000000000000031,
      "Value": 3
    },
    {
      "Key": 00000000000000000000000000000001,
      "Value": 9007199254740993
    }
  ],
  "currentTaskIndex": 4,
  "currentTaskBaseline": 9007199254740993,
  "seenTutorials": [
    "Cooking"
  ]
})";
    }

    TemporaryDataFolder folder;
    fs::path path = folder.Path() / "save" / "0" / "save.sav";
    fs::path backup = folder.Path() / "save" / "0" / "save.bak";
    game::model::SaveDataHandler& handler;
};

} // namespace model_test
