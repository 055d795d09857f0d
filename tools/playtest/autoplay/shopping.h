// The bot's visits to the skill tree: what a player does with what the runs
// brought home before the pot eats it. The cook walks to the little tree and
// presses interact; on the upgrade screen the bot picks the affordable skill
// nearest the selection, moves the selection to it a step at a time (the arrow
// keys or the d-pad) and presses Submit there, until nothing shown is
// affordable; then the pause input closes the screen.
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

class Shopping {
public:
    /// Game seconds between two presses on the screen: the selection's move and a purchase's
    /// feedback play in between.
    static constexpr double PRESS_SECONDS = 0.25;
    /// Steps of the selection toward one skill (by touch: taps on it) before it is given up.
    static constexpr int MAX_STEPS = 16;
    /// Presses of Submit on one skill that buy nothing before it is given up.
    static constexpr int MAX_SUBMITS = 3;
    /// Game seconds the cook may take to reach the tree and open it before the visit is given up.
    static constexpr double WALK_SECONDS = 6.0;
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
    std::vector<bool> _givenUp;
};

} // namespace playtest::autoplay
