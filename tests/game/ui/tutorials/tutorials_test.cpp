// The tutorial queue: one window at a time, holding the game while it shows,
// waiting for the task popup's sequence and the pause menu, closed by the player's own
// inputs, seen only once the player dismissed it, and the lessons started from
// the scene and from the rolling pin's first unlock.
#include <string>
#include <vector>

#include <support/fixtures.h>
#include <support/game_content.h>
#include <support/log_capture.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/content_registry.h>
#include <engine/content/instantiate.h>
#include <engine/core/time.h>
#include <engine/input/input_system.h>
#include <engine/render/render_system.h>
#include <engine/ui/graphics/text.h>
#include <engine/ui/rect_transform.h>
#include <game/flow/input/input_types.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/model/items/recipe.h>
#include <game/model/progression/purchase_skill.h>
#include <game/model/save/save_data_extensions.h>
#include <game/model/save/save_data_handler.h>
#include <game/progression/tasks/task_flow_controller.h>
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

/// Counts how often its object wakes: a window must wake once each time it shows.
class EnableCounter final : public engine::Component {
public:
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};

class TutorialsTest : public testing_support::WorldTest {
protected:
    TutorialsTest() {
        engine::RenderSystem::Current().SetScreenSize({400, 300});
        game::flow::RegisterInputComposites(engine::InputSystem::Current()); // for data/input
        engine::ContentRegistry registry = game_testing::GameRegistry();
        registry.AddComponent<EnableCounter>("EnableCounter");
        library = &engine::ContentLibrary::Install(world, std::move(registry));
        const engine::ContentErrors errors =
            library->Load(testing_support::SourceFolder("tests/game/ui/tutorials/fixtures"));
        EXPECT_TRUE(errors.IsEmpty()) << errors.Text();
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
    // The card holds the game, and its intro grows it on real time all the same.
    EXPECT_EQ(engine::Time::Scale(), 0.f);
    EXPECT_LT(first.Object().Transform().LocalScale().x, 0.5f);
    Frames(8);
    EXPECT_EQ(first.Object().Transform().LocalScale().x, 1.f);

    Frames(30); // shown is not seen
    EXPECT_FALSE(Seen("tutorials/hunger"));
    Dismiss();
    EXPECT_TRUE(Seen("tutorials/hunger"));
    EXPECT_FALSE(Seen("tutorials/pot"));
    ASSERT_EQ(ShownTutorial(), &Tutorial("tutorials/pot"));
    EXPECT_EQ(engine::Time::Scale(), 0.f); // the next card holds it again
    // Made while the queue was awake, it still woke once: one intro, one appear sound.
    EXPECT_EQ(Shown()->Object().GetComponent<EnableCounter>()->enables, 1);

    Dismiss();
    EXPECT_TRUE(Seen("tutorials/pot"));
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(engine::Time::Scale(), 1.f); // the game runs again after the last card
    EXPECT_FALSE(Child("Canvas/Tutorials").ActiveSelf());
    EXPECT_EQ(Child("Canvas/Tutorials").ChildCount(), 0u); // the windows are gone
}

TEST_F(TutorialsTest, Wait_UntilThePauseMenuIsClosed) {
    Child("Pause").SetActive(true);
    TryLoadTutorial::LoadTutorialOnce(Ref("tutorials/pot"), {});
    Frames(5);
    EXPECT_EQ(Shown(), nullptr);

    Child("Pause").SetActive(false);
    Frame();
    EXPECT_EQ(ShownTutorial(), &Tutorial("tutorials/pot"));
}

// The popup's window here is closed when the controller starts (it finds no task to show), so
// a test that only wakes the window's root never sees the popup as open: it shows, as in the
// game, only with the view's own object awake too.
TEST_F(TutorialsTest, Wait_UntilTheTaskPopupSequenceIsOver) {
    game::progression::TaskFlowController& tasks = *game::progression::TaskFlowController::Instance();
    tasks.QueueRecipeUnlockPopup(library->FindAsset<game::model::Recipe>("recipes/soup"));
    tasks.TryShowPendingRecipeUnlockPopup();
    TryLoadTutorial::LoadTutorialOnce(Ref("tutorials/pot"), {});
    ASSERT_TRUE(tasks.IsPopupBusy());
    int waited = 0;
    while (tasks.IsPopupBusy() && waited < 60) {
        Frame();
        ++waited;
        EXPECT_EQ(Shown(), nullptr) << "shown under the popup at frame " << waited;
    }
    EXPECT_FALSE(tasks.IsPopupBusy());
    EXPECT_GE(waited, 15); // the reveal's 0.3 s
    Frame();
    EXPECT_EQ(ShownTutorial(), &Tutorial("tutorials/pot"));
}

TEST_F(TutorialsTest, Wait_WhileTheTaskPopupShowsWithoutASequence) {
    Child("Tasks").SetActive(true);
    Child("Tasks/Window").SetActive(true);
    ASSERT_TRUE(game::progression::TaskFlowController::IsTaskPanelOpenNow());
    TryLoadTutorial::LoadTutorialOnce(Ref("tutorials/pot"), {});
    Frames(5);
    EXPECT_EQ(Shown(), nullptr);

    Child("Tasks/Window").SetActive(false);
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
    Frames(12);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(Seen("tutorials/pot"));
    EXPECT_EQ(engine::Time::Scale(), 1.f); // the card let the game go and nothing paused it

    game::ui::PauseMenu::Instance()->TogglePause(); // nothing left to close: it pauses
    EXPECT_TRUE(Child("Pause").ActiveSelf());
}

enum class Answer { Submit, Click, Tap };

class TutorialsInputTest : public TutorialsTest, public testing::WithParamInterface<Answer> {
protected:
    static constexpr engine::DeviceId KEYBOARD = 1, MOUSE = 2, SCREEN = 3;

    /// The middle of the shown window's close button, on the screen.
    engine::Vector2 OnClose() const {
        const auto corners =
            Shown()->Object().FindChild("Close")->GetComponent<engine::RectTransform>()->WorldCorners();
        return {(corners[0].x + corners[2].x) / 2.f, (corners[0].y + corners[2].y) / 2.f};
    }
    /// One press and release of the answer, a frame each.
    void Give(Answer answer) {
        engine::InputSystem& input = engine::InputSystem::Current();
        const engine::Vector2 at = OnClose();
        switch (answer) {
        case Answer::Submit:
            input.Inject(engine::KeyChanged{KEYBOARD, engine::Key::Enter, true});
            Frame();
            input.Inject(engine::KeyChanged{KEYBOARD, engine::Key::Enter, false});
            break;
        case Answer::Click:
            input.Inject(engine::MouseMoved{MOUSE, at, {1.f, 0.f}});
            input.Inject(engine::MouseButtonChanged{MOUSE, engine::MouseButton::Left, true, at});
            Frame();
            input.Inject(engine::MouseButtonChanged{MOUSE, engine::MouseButton::Left, false, at});
            break;
        case Answer::Tap:
            input.Inject(engine::FingerDown{SCREEN, 7, at});
            Frame();
            input.Inject(engine::FingerUp{SCREEN, 7, at});
            break;
        }
        Frame();
    }
};

TEST_P(TutorialsInputTest, CloseButton_AnswersThePlayersInputAndTheLessonIsSeen) {
    TryLoadTutorial::LoadTutorialOnce(Ref("tutorials/pot"), {});
    Frames(10); // grown in, its close button selected
    ASSERT_NE(Shown(), nullptr);
    EXPECT_FALSE(Shown()->Dismissed());

    Give(GetParam());
    ASSERT_TRUE(Shown() == nullptr || Shown()->Dismissed());
    Frames(12);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(Seen("tutorials/pot"));
    EXPECT_FALSE(Child("Pause").ActiveSelf());
    EXPECT_EQ(engine::Time::Scale(), 1.f);
}

INSTANTIATE_TEST_SUITE_P(Answers, TutorialsInputTest,
                         testing::Values(Answer::Submit, Answer::Click, Answer::Tap),
                         [](const testing::TestParamInfo<Answer>& info) {
                             switch (info.param) {
                             case Answer::Submit:
                                 return std::string("Submit");
                             case Answer::Click:
                                 return std::string("Click");
                             case Answer::Tap:
                                 return std::string("Tap");
                             }
                             return std::string("Unknown");
                         });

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
    // Bought again while the lesson is still up and unseen: only the unlock itself offers it.
    Buy({2, 1});
    Dismiss();
    EXPECT_TRUE(Seen("tutorials/rolling_pin"));
    EXPECT_EQ(Shown(), nullptr);
}

} // namespace
