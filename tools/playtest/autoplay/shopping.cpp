#include <algorithm>
#include <cmath>
#include <limits>

#include <tools/playtest/autoplay/shopping.h>

namespace playtest::autoplay {

namespace {

/// Game seconds the screen may show nothing to buy while an unlock plays before it is closed.
constexpr double WAIT_SECONDS = 5.0;

float Distance(engine::Vector2 a, engine::Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool GivenUp(const std::vector<bool>& givenUp, std::size_t index) {
    return index < givenUp.size() && givenUp[index];
}

/// The selected skill by index; -1 when the selection is on none of them.
int SelectedSkill(const UpgradesView& upgrades) {
    for (std::size_t i = 0; i < upgrades.skills.size(); ++i) {
        if (upgrades.skills[i].selected) return static_cast<int>(i);
    }
    return -1;
}

/// The share of the board's width and height kept clear at each edge: the title and the bank
/// with the close button along the top, the legend at the bottom right.
constexpr float REACH_INSET = 0.15f;
/// One drag goes at most this share of the reach, so that it lands and lifts inside it.
constexpr float LONGEST_PAN = 0.9f;
/// The spots of the reach a finger may land on, across and up.
constexpr int LANDING_COLUMNS = 9;
constexpr int LANDING_ROWS = 7;

bool Contains(const engine::Rect& rect, engine::Vector2 point) {
    return point.x >= rect.XMin() && point.x <= rect.XMax() && point.y >= rect.YMin() &&
           point.y <= rect.YMax();
}

/// How far the point is from the rectangle; 0 inside it.
float DistanceTo(const engine::Rect& rect, engine::Vector2 point) {
    const float dx = std::max({rect.XMin() - point.x, 0.f, point.x - rect.XMax()});
    const float dy = std::max({rect.YMin() - point.y, 0.f, point.y - rect.YMax()});
    return std::hypot(dx, dy);
}

} // namespace

std::optional<engine::Rect> FingerReach(const UpgradesView& upgrades) {
    if (!upgrades.board) return std::nullopt;
    const engine::Rect& board = *upgrades.board;
    return engine::Rect{board.x + board.width * REACH_INSET, board.y + board.height * REACH_INSET,
                        board.width * (1.f - 2.f * REACH_INSET), board.height * (1.f - 2.f * REACH_INSET)};
}

bool InFingerReach(const UpgradesView& upgrades, std::size_t skill) {
    const std::optional<engine::Rect> reach = FingerReach(upgrades);
    if (!reach) return true;
    const engine::Vector2 point = upgrades.skills[skill].point;
    return Contains(*reach, point) && !(upgrades.buyButtonArea && Contains(*upgrades.buyButtonArea, point));
}

std::optional<Pan> PlanPan(const UpgradesView& upgrades, std::size_t skill) {
    const std::optional<engine::Rect> reach = FingerReach(upgrades);
    if (!reach) return std::nullopt;
    engine::Vector2 way = reach->Center() - upgrades.skills[skill].point;
    // Longer than the reach: as far as one drag goes, the same way.
    const float fits = std::min({1.f, LONGEST_PAN * reach->width / std::max(std::abs(way.x), 1e-3f),
                                 LONGEST_PAN * reach->height / std::max(std::abs(way.y), 1e-3f)});
    way *= fits;
    // Where the finger may land so that it lifts inside the reach too.
    const float xMin = std::max(reach->XMin(), reach->XMin() - way.x);
    const float xMax = std::min(reach->XMax(), reach->XMax() - way.x);
    const float yMin = std::max(reach->YMin(), reach->YMin() - way.y);
    const float yMax = std::min(reach->YMax(), reach->YMax() - way.y);
    Pan pan;
    float clearest = -1.f;
    for (int row = 0; row < LANDING_ROWS; ++row) {
        for (int column = 0; column < LANDING_COLUMNS; ++column) {
            const engine::Vector2 spot{xMin +
                                           (xMax - xMin) * static_cast<float>(column) / (LANDING_COLUMNS - 1),
                                       yMin + (yMax - yMin) * static_cast<float>(row) / (LANDING_ROWS - 1)};
            // A finger that lands on a skill shows its tooltip, and one on the buy button buys.
            float clear = upgrades.buyButtonArea ? DistanceTo(*upgrades.buyButtonArea, spot)
                                                 : std::numeric_limits<float>::max();
            for (const SkillNodeView& shown : upgrades.skills)
                clear = std::min(clear, Distance(shown.point, spot));
            if (clear > clearest) {
                clearest = clear;
                pan = {.from = spot, .to = spot + way};
            }
        }
    }
    return pan;
}

std::string_view NameOf(ShopAction action) {
    switch (action) {
    case ShopAction::Wait:
        return "wait";
    case ShopAction::Navigate:
        return "navigate";
    case ShopAction::Submit:
        return "submit";
    case ShopAction::Close:
        return "close";
    }
    return "close";
}

ShopPlan PlanShopping(const UpgradesView& upgrades, const std::vector<bool>& givenUp,
                      std::optional<int> kept) {
    ShopPlan plan;
    const engine::Vector2 from = upgrades.selectedPoint.value_or(engine::Vector2{0.f});
    float best = std::numeric_limits<float>::max();
    bool unlocking = false;
    for (std::size_t i = 0; i < upgrades.skills.size(); ++i) {
        const SkillNodeView& skill = upgrades.skills[i];
        unlocking |= skill.look == SkillLook::Locked;
        if (skill.look != SkillLook::Affordable || GivenUp(givenUp, i)) continue;
        // The selected skill first, then the nearest: the fewest steps of the selection.
        const float distance = skill.selected ? -1.f : Distance(skill.point, from);
        if (distance < best) {
            best = distance;
            plan.target = static_cast<int>(i);
        }
    }
    // An affordable skill under the selection is bought at once, whatever was aimed at.
    const bool onOne = plan.target >= 0 && upgrades.skills[static_cast<std::size_t>(plan.target)].selected;
    if (!onOne && kept && *kept >= 0 && static_cast<std::size_t>(*kept) < upgrades.skills.size() &&
        upgrades.skills[static_cast<std::size_t>(*kept)].look == SkillLook::Affordable &&
        !GivenUp(givenUp, static_cast<std::size_t>(*kept)))
        plan.target = *kept;
    if (plan.target < 0) {
        // A skill whose unlock still plays may turn out affordable once it ends.
        plan.action = unlocking || upgrades.purchaseLocked ? ShopAction::Wait : ShopAction::Close;
        return plan;
    }
    const SkillNodeView& target = upgrades.skills[static_cast<std::size_t>(plan.target)];
    if (upgrades.purchaseLocked) {
        plan.action = ShopAction::Wait;
    } else if (target.selected) {
        plan.action = ShopAction::Submit;
    } else {
        plan.action = ShopAction::Navigate;
        // With nothing selected the first step selects the screen's default, whichever way it goes.
        plan.way = upgrades.selectedPoint ? target.point - from : engine::Vector2{0.f, -1.f};
    }
    return plan;
}

bool Shopping::Wanted(const View& view, bool choresPending) const {
    if (!_looked) return true;
    // A long kitchen visit: while the chores go on, the tree is looked at again now and then.
    if (choresPending && view.time - _lookedAt < CHORE_BREAK_SECONDS) return false;
    if (!view.moneyEarned || !_earnedAtLook) return false;
    return *view.moneyEarned > *_earnedAtLook;
}

void Shopping::WalkToTree(const View& view, Hands& hands) {
    if (!_walkingSince) _walkingSince = view.time;
    if (view.time - *_walkingSince >= WALK_SECONDS) {
        // The tree cannot be reached or does not open: the stairs are not kept waiting for it.
        SawTree(view);
        hands.Walk({0.f, 0.f});
        return;
    }
    const std::optional<Zone>& zone = view.kitchen.skillStation;
    if (!zone || !view.cook) {
        hands.Walk({0.f, 0.f});
        return;
    }
    UseStation(*zone, *view.cook, view.time, PRESS_SECONDS, _pressAt, hands);
}

void Shopping::OnScreen(const View& view, Hands& hands) {
    hands.Walk({0.f, 0.f});
    // Each opening starts afresh: what was given up may be in reach with a bank grown since.
    const bool opened = !_onScreenAt || view.time - *_onScreenAt > 0.1;
    _onScreenAt = view.time;
    SawTree(view);
    if (opened) {
        _givenUp.clear();
        _waitingSince.reset();
        _target = -1;
        _pressAt = 0.0;
    }
    _givenUp.resize(view.upgrades.skills.size(), false);
    if (_pan) {
        // A drag cannot be broken off halfway by another press.
        if (!opened && Panning(view, hands)) return;
        _pan.reset();
    }
    if (view.time < _pressAt) return;
    const int levels = view.skillLevels.value_or(0);
    if (levels > _levelsAtSubmit) _submits = 0;
    _levelsAtSubmit = levels;

    const ShopPlan plan =
        PlanShopping(view.upgrades, _givenUp, _target >= 0 ? std::optional<int>(_target) : std::nullopt);
    _action = plan.action;
    if (plan.action == ShopAction::Wait) {
        if (!_waitingSince) _waitingSince = view.time;
        if (view.time - *_waitingSince < WAIT_SECONDS) return;
        _action = ShopAction::Close;
    } else {
        _waitingSince.reset();
    }
    if (plan.target != _target) {
        _target = plan.target;
        _steps = 0;
        _submits = 0;
        _otherAxis = false;
        _selectedBefore.reset();
        _tappedSkill = false;
    }
    Press(view, plan, hands);
}

void Shopping::Press(const View& view, const ShopPlan& plan, Hands& hands) {
    const std::size_t target = static_cast<std::size_t>(std::max(plan.target, 0));
    switch (_action) {
    case ShopAction::Wait:
        return;
    case ShopAction::Close:
        hands.Pause();
        break;
    case ShopAction::Submit:
    case ShopAction::Navigate:
        if (hands.Points()) {
            if (!PressByPointing(view, target, hands)) return;
            break;
        }
        if (_action == ShopAction::Navigate) {
            if (!Navigate(view, plan, target, hands)) return;
            break;
        }
        if (_submits >= MAX_SUBMITS) {
            _givenUp[target] = true;
            return;
        }
        hands.Submit();
        ++_submits;
        break;
    }
    _pressAt = view.time + PRESS_SECONDS;
}

// A finger taps the skill, which opens its tooltip, then the tooltip's buy button.
bool Shopping::PressByPointing(const View& view, std::size_t target, Hands& hands) {
    if (_submits >= MAX_SUBMITS) {
        _givenUp[target] = true;
        return false;
    }
    if (!InFingerReach(view.upgrades, target)) {
        // Out of reach: the board is dragged to bring it in, and the skill tapped afterwards.
        if (++_steps > MAX_STEPS) {
            _givenUp[target] = true;
            return false;
        }
        _pan = PlanPan(view.upgrades, target);
        _panFrom = view.time;
        _tappedSkill = false;
        Panning(view, hands);
        return true;
    }
    if (view.upgrades.buyButton && _tappedSkill) {
        hands.TapAt(*view.upgrades.buyButton);
        ++_submits;
        _tappedSkill = false;
    } else {
        // A skill whose taps never bring up its buy button (covered by the open tooltip, or off
        // the visible board) is given up like one the selection never reaches.
        if (++_steps > MAX_STEPS) {
            _givenUp[target] = true;
            return false;
        }
        hands.TapAt(view.upgrades.skills[target].point);
        _tappedSkill = true;
    }
    return true;
}

bool Shopping::Panning(const View& view, Hands& hands) {
    const double slid = view.time - _panFrom;
    if (!_pan || slid >= PAN_SLIDE_SECONDS + PAN_REST_SECONDS) {
        // Lifted (the hands lift a finger no frame holds); the board settles before the next press.
        _pressAt = view.time + PRESS_SECONDS;
        return false;
    }
    const float share = static_cast<float>(std::min(slid / PAN_SLIDE_SECONDS, 1.0));
    hands.DragTo(_pan->from + (_pan->to - _pan->from) * share);
    return true;
}

bool Shopping::Navigate(const View& view, const ShopPlan& plan, std::size_t target, Hands& hands) {
    {
        if (++_steps > MAX_STEPS) {
            _givenUp[target] = true;
            return false;
        }
        // A step that left the selection where it was goes along the other axis next. The skill
        // is compared, not its place: the board may scroll to centre each selection.
        const int selected = SelectedSkill(view.upgrades);
        if (_selectedBefore && *_selectedBefore == selected) _otherAxis = !_otherAxis;
        _selectedBefore = selected;
        engine::Vector2 way = plan.way;
        const bool vertical = (std::abs(way.y) >= std::abs(way.x)) != _otherAxis;
        if (vertical) {
            way = {0.f, way.y < 0.f ? -1.f : 1.f};
        } else {
            way = {way.x < 0.f ? -1.f : 1.f, 0.f};
        }
        hands.Navigate(way);
    }
    return true;
}

void Shopping::SawTree(const View& view) {
    _looked = true;
    _lookedAt = view.time;
    _earnedAtLook = view.moneyEarned;
    _walkingSince.reset();
}

void Shopping::NewVisit() {
    _looked = false;
    _walkingSince.reset();
}

} // namespace playtest::autoplay
