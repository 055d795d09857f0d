// The bot's visits to the skill tree: what a player does with what the runs
// brought home before the pot eats it. The cook walks to the little tree and
// presses interact; on the upgrade screen the bot picks the affordable skill
// nearest the selection, moves the selection to it a step at a time (the arrow
// keys or the d-pad) and presses Submit there, until nothing shown is
// affordable; then the pause input closes the screen.
//
// By touch the bot taps the skill, then its tooltip's buy button; a skill that
// lies beyond a finger's reach (off the board's view, near its edges under the
// screen's title, bank and legend, or under the buy button) it first brings
// toward the middle by dragging the board, as a player does: the finger lands on
// a bare spot of the board, slides, rests a moment so that the board does not
// glide on, and lifts.
//
// The plan on the screen is a pure function of what it shows and of the skills
// given up on. Shopping plays it through the hands: a step that left the
// selection where it was is tried along the other axis next, a skill that the
// selection cannot reach within a few steps, or that a press did not buy, is
// given up for this visit, so that a screen that refuses the bot cannot keep
// it in the kitchen.
//
// A kitchen visit looks at the tree once on arriving (before the pot), and
// again once the shop has paid since the last look: when the chores are done,
// or every two minutes of a long visit.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <engine/core/math_types.h>
#include <tools/playtest/autoplay/hands.h>
#include <tools/playtest/autoplay/world_view.h>

namespace playtest::autoplay {

enum class ShopAction { Wait, Navigate, Submit, Close };

std::string_view NameOf(ShopAction action);

struct ShopPlan {
    ShopAction action = ShopAction::Close;
    int target = -1;          ///< The skill aimed at: its index in the view's list.
    engine::Vector2 way{0.f}; ///< Navigate: from the selection to the target, screen pixels.
};

/// The plan for this frame on the upgrade screen; `givenUp` flags skills by index. The skill aimed
/// at so far (`kept`, an index) stays the target while it is affordable and not given up, so that
/// a selection halfway between two skills does not turn back and forth between them.
ShopPlan PlanShopping(const UpgradesView& upgrades, const std::vector<bool>& givenUp = {},
                      std::optional<int> kept = std::nullopt);

/// A drag of the board by one finger: where it lands and where it lifts, screen pixels.
struct Pan {
    engine::Vector2 from{0.f};
    engine::Vector2 to{0.f};
};

/// The part of the board where a finger taps skills: the board short of its edges, which the
/// screen's title, bank, close button and legend cover. None without a board.
std::optional<engine::Rect> FingerReach(const UpgradesView& upgrades);

/// Whether a finger can tap the skill where it shows: within reach, and not under the buy button.
/// Without a board, every skill is taken to be in reach.
bool InFingerReach(const UpgradesView& upgrades, std::size_t skill);

/// The drag that brings the skill to the middle of the reach, or as far toward it as one drag
/// within the reach goes; it lands on the spot of the reach farthest from every skill shown and
/// from the buy button. None without a board.
std::optional<Pan> PlanPan(const UpgradesView& upgrades, std::size_t skill);

class Shopping {
public:
    /// Game seconds between two presses on the screen: the selection's move and a purchase's
    /// feedback play in between.
    static constexpr double PRESS_SECONDS = 0.25;
    /// Steps of the selection toward one skill (by touch: taps on it and drags of the board toward
    /// it) before it is given up.
    static constexpr int MAX_STEPS = 16;
    /// Presses of Submit on one skill that buy nothing before it is given up.
    static constexpr int MAX_SUBMITS = 3;
    /// Game seconds the cook may take to reach the tree and open it before the visit is given up.
    static constexpr double WALK_SECONDS = 6.0;
    /// Game seconds a finger slides the board for, and rests before it lifts (the board keeps
    /// the speed it was let go at).
    static constexpr double PAN_SLIDE_SECONDS = 0.4;
    static constexpr double PAN_REST_SECONDS = 0.15;
    /// Game seconds of a long kitchen visit's chores after which the tree is looked at again, once
    /// the shop has paid since the last look: a player glances at it while a big haul cooks.
    static constexpr double CHORE_BREAK_SECONDS = 120.0;

    /// The kitchen wants a look at the tree: none yet this visit, or the shop paid since the last
    /// one and the kitchen's other work is done (`choresPending` false) or has gone on for
    /// CHORE_BREAK_SECONDS since that look.
    bool Wanted(const View& view, bool choresPending) const;
    /// One frame of the walk to the tree and the press that opens it.
    void WalkToTree(const View& view, Hands& hands);
    /// One frame on the upgrade screen.
    void OnScreen(const View& view, Hands& hands);
    /// The next kitchen visit starts afresh (once a run has begun).
    void NewVisit();

    /// The action of the last frame on the screen.
    ShopAction LastAction() const noexcept { return _action; }

private:
    void Press(const View& view, const ShopPlan& plan, Hands& hands);
    /// False when nothing was pressed (the skill is given up).
    bool PressByPointing(const View& view, std::size_t target, Hands& hands);
    bool Navigate(const View& view, const ShopPlan& plan, std::size_t target, Hands& hands);
    /// One frame of a drag under way; false once the finger has lifted.
    bool Panning(const View& view, Hands& hands);
    void SawTree(const View& view);

    bool _looked = false;   ///< This visit looked at the tree.
    double _lookedAt = 0.0; ///< The game second of the last look.
    std::optional<std::uint64_t> _earnedAtLook;
    std::optional<double> _walkingSince;
    std::optional<double> _onScreenAt; ///< The last frame on the screen.
    std::optional<double> _waitingSince;
    ShopAction _action = ShopAction::Close;
    double _pressAt = 0.0;
    // The approach to the current target.
    int _target = -1;
    int _steps = 0;
    int _submits = 0;
    bool _tappedSkill = false; ///< By touch: the target was tapped, so its tooltip may show its buy button.
    int _levelsAtSubmit = 0;
    bool _otherAxis = false;
    std::optional<int> _selectedBefore; ///< The skill selected at the last step, or -1.
    std::optional<Pan> _pan;            ///< The drag of the board under way.
    double _panFrom = 0.0;              ///< The game second its finger landed.
    std::vector<bool> _givenUp;
};

} // namespace playtest::autoplay
