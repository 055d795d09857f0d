// The tutorial queue: one window at a time, waiting for the task popup and the
// pause menu, seen only once the player dismissed it, and the lessons started
// from the scene and from the rolling pin's first unlock.
#include <support/game_content.h>
#include <support/log_capture.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/core/time.h>
#include <engine/ui/graphics/text.h>
#include <engine/ui/rect_transform.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/model/progression/purchase_skill.h>
#include <game/model/save/save_data_extensions.h>
#include <game/model/save/save_data_handler.h>
#include <game/ui/menus/pause_menu.h>
#include <game/ui/tutorials/popup_manager.h>
#include <game/ui/tutorials/try_load_tutorial.h>
#include <game/ui/tutorials/tutorial_data.h>
#include <game/ui/tutorials/tutorial_window.h>

namespace {

using game::ui::PopupManager;
using game::ui::TryLoadTutorial;
using game::ui::TutorialData;
using game::ui::TutorialWindow;

class TutorialsTest : public testing_support::WorldTest {
protected:
    TutorialsTest() {
        library = &game_testing::LoadGameContent(world, "tests/game/ui/tutorials/fixtures");
        screens = &Make("screens");
    }

    engine::SceneObject& Make(const char* name) { return engine::Instantiate(*library->FindTemplate(name)); }
    engine::SceneObject& Child(const char* path) { return *screens->FindChild(path); }
    const TutorialData& Tutorial(const char* name) { return *library->FindAsset<TutorialData>(name); }
    engine::Ref<const TutorialData> Ref(const char* name) {
        return engine::Ref<const TutorialData>(&Tutorial(name));
    }
    game::model::SaveData& Save() { return library->FindAsset<game::model::SaveDataHandler>("save")->data; }
    bool Seen(const char* name) { return game::model::SaveDataExtensions::GetSeenTutorial(Save(), name); }

    /// The window shown now, or nullptr.
    static TutorialWindow* Shown() {
        PopupManager* manager = PopupManager::Instance();
        TutorialWindow* window = manager ? manager->Active() : nullptr;
        return window && window->Object().ActiveInHierarchy() ? window : nullptr;
    }
    static const TutorialData* ShownTutorial() {
        const TutorialWindow* window = Shown();
        return window ? window->View() : nullptr;
    }
    /// Dismisses the shown window as its close button does and lets the outro end.
    void Dismiss() {
        Shown()->CloseTutorial();
        Frames(12);
    }

    engine::ContentLibrary* library = nullptr;
    engine::SceneObject* screens = nullptr;
};

TEST_F(TutorialsTest, TwoAskedInOneFrame_ShowOneAtATimeAndEachIsSeenAfterItsOwnDismissal) {
    TryLoadTutorial::LoadTutorialOnce(Ref("tutorials/hunger"), {});
    TryLoadTutorial::LoadTutorialOnce(Ref("tutorials/pot"), {});
    EXPECT_FALSE(Child("Canvas/Tutorials").ActiveSelf());
    Frame();

    ASSERT_EQ(ShownTutorial(), &Tutorial("tutorials/hunger"));
    TutorialWindow& first = *Shown();
    EXPECT_EQ(first.Object().Parent(), &Child("Canvas/Tutorials"));
    EXPECT_EQ(first.Object().GetComponent<engine::RectTransform>()->AnchoredPosition(),
              engine::Vector2(0.f, 0.f));
    EXPECT_EQ(first.Object().FindChild("Description")->GetComponent<engine::Text>()->Localized(),
              Tutorial("tutorials/hunger").Description());
    // The intro grows it on real time, also while the game stands still.
    engine::Time::SetScale(0.f);
    EXPECT_LT(first.Object().Transform().LocalScale().x, 0.5f);
    Frames(8);
    EXPECT_EQ(first.Object().Transform().LocalScale().x, 1.f);
    engine::Time::SetScale(1.f);

    Frames(30); // shown is not seen
    EXPECT_FALSE(Seen("tutorials/hunger"));
    Dismiss();
    EXPECT_TRUE(Seen("tutorials/hunger"));
    EXPECT_FALSE(Seen("tutorials/pot"));
    ASSERT_EQ(ShownTutorial(), &Tutorial("tutorials/pot"));

    Dismiss();
    EXPECT_TRUE(Seen("tutorials/pot"));
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_FALSE(Child("Canvas/Tutorials").ActiveSelf());
    EXPECT_EQ(Child("Canvas/Tutorials").ChildCount(), 0u); // the windows are gone
}

TEST_F(TutorialsTest, Wait_UntilTheTaskPopupIsOverAndThePauseMenuClosed) {
    Child("Tasks/Window").SetActive(true);
    game::ui::PauseMenu::Instance()->TogglePause(); // dropped: the task popup is answered first
    Child("Pause").SetActive(true);
    TryLoadTutorial::LoadTutorialOnce(Ref("tutorials/pot"), {});
    Frames(5);
    EXPECT_EQ(Shown(), nullptr);

    Child("Tasks/Window").SetActive(false);
    Frames(5);
    EXPECT_EQ(Shown(), nullptr); // the menu is still open

    Child("Pause").SetActive(false);
    Frame();
    EXPECT_EQ(ShownTutorial(), &Tutorial("tutorials/pot"));
}

TEST_F(TutorialsTest, PauseInput_ClosesTheWindowAndDoesNotPause) {
    TryLoadTutorial::LoadTutorialOnce(Ref("tutorials/pot"), {});
    Frame();
    ASSERT_NE(Shown(), nullptr);

    game::ui::PauseMenu::Instance()->TogglePause();
    game::ui::PauseMenu::Instance()->TogglePause(); // during the outro: still spent on the window
    EXPECT_FALSE(Child("Pause").ActiveSelf());
    EXPECT_EQ(engine::Time::Scale(), 1.f);
    Frames(12);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(Seen("tutorials/pot"));

    game::ui::PauseMenu::Instance()->TogglePause(); // nothing left to close: it pauses
    EXPECT_TRUE(Child("Pause").ActiveSelf());
}

TEST_F(TutorialsTest, WindowGoneWithoutADismissal_LeavesTheTutorialUnseen) {
    TryLoadTutorial::LoadTutorialOnce(Ref("tutorials/pot"), {});
    Frame();
    ASSERT_NE(Shown(), nullptr);
    engine::Destroy(*screens); // the queue goes with its screens, as when the scene is left
    Frames(3);
    EXPECT_FALSE(Seen("tutorials/pot"));

    // Asked again on the next visit, it shows again.
    screens = &Make("screens");
    TryLoadTutorial::LoadTutorialOnce(Ref("tutorials/pot"), {});
    Frame();
    EXPECT_EQ(ShownTutorial(), &Tutorial("tutorials/pot"));
}

TEST_F(TutorialsTest, MissingWindowTemplate_WarnsAndIsNeverShownNorSeen) {
    testing_support::LogCapture log;
    TryLoadTutorial::LoadTutorialOnce(Ref("tutorials/broken"), {});
    Frames(3);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                        "PopupManager.QueuePopup was called without a valid tutorial window."),
              1u);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_FALSE(Seen("tutorials/broken"));

    // Asked of the queue itself, it gives no window.
    engine::Task<engine::Ref<TutorialWindow>> queued =
        PopupManager::Instance()->QueuePopup(Ref("tutorials/broken"), {});
    static_cast<void>(queued);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "without a valid tutorial window"), 2u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(TutorialsTest, TryLoadTutorial_StartsAnUnseenLessonAndRemovesItselfEitherWay) {
    game::model::SaveDataExtensions::SetSeenTutorial(Save(), "tutorials/hunger");
    engine::SceneObject& lessons = Make("lessons");
    Frame();
    EXPECT_EQ(lessons.FindChild("Hunger")->GetComponent<TryLoadTutorial>(), nullptr);
    EXPECT_EQ(lessons.FindChild("Pot")->GetComponent<TryLoadTutorial>(), nullptr);
    EXPECT_EQ(ShownTutorial(), &Tutorial("tutorials/pot"));
    Dismiss();
    EXPECT_EQ(Shown(), nullptr); // the seen one never queued
}

TEST_F(TutorialsTest, RollingPin_ItsFirstUnlockShowsItsTutorialOnce) {
    game::flow::PlayerStatsManager& stats = *Make("stats").GetComponent<game::flow::PlayerStatsManager>();
    const auto Buy = [&](std::vector<std::uint8_t> levels) {
        Save().skillLevels = std::move(levels);
        game::model::PurchaseSkill::OnSkillPurchased.Raise(
            game::model::PurchaseSkill::Event({}, 0, 1, nullptr, 0));
        Frame();
    };
    Buy({0, 1}); // the pin stays locked
    EXPECT_EQ(Shown(), nullptr);
    Buy({1, 1});
    EXPECT_EQ(stats.Stats().weapon.rollingPinUnlocked, 1);
    ASSERT_EQ(ShownTutorial(), &Tutorial("tutorials/rolling_pin"));
    Dismiss();
    EXPECT_TRUE(Seen("tutorials/rolling_pin"));
    Buy({2, 1}); // already unlocked
    EXPECT_EQ(Shown(), nullptr);
}

} // namespace
