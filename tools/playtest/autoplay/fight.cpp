#include <cmath>
#include <limits>
#include <optional>

#include <tools/playtest/autoplay/fight.h>

namespace playtest::autoplay {

namespace {

/// Nearer than this to where it walks, the cook has arrived.
constexpr float ARRIVED = 0.3f;

float Length(engine::Vector2 v) {
    return std::hypot(v.x, v.y);
}

engine::Vector2 Unit(engine::Vector2 v) {
    const float length = Length(v);
    return length > 1e-6f ? v / length : engine::Vector2{0.f};
}

engine::Vector2 Toward(engine::Vector2 from, engine::Vector2 to) {
    return Length(to - from) < ARRIVED ? engine::Vector2{0.f} : Unit(to - from);
}

/// The nearest of the points, by index; -1 when there is none.
template <class Points, class PositionOf>
int Nearest(engine::Vector2 from, const Points& points, PositionOf positionOf) {
    int nearest = -1;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float distance = Length(positionOf(points[i]) - from);
        if (distance < best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

/// Away from every enemy within twice the danger radius, each counting by the inverse square of
/// its distance.
engine::Vector2 AwayFromCrowd(engine::Vector2 cook, const View& view, const FightTuning& tuning) {
    engine::Vector2 away{0.f};
    for (const Foe& foe : view.enemies) {
        const engine::Vector2 from = cook - foe.position;
        const float distance = std::max(Length(from), 0.1f);
        if (distance > 2.f * tuning.dangerRadius) continue;
        away += from / (distance * distance * distance);
    }
    return Unit(away);
}

/// The cone points at the target, give or take the tuning's angle; without a known facing it does.
bool Faces(const View& view, engine::Vector2 target, const FightTuning& tuning) {
    if (!view.facing || !view.cook) return true;
    const engine::Vector2 way = Unit(target - *view.cook);
    return way.x * view.facing->x + way.y * view.facing->y >=
           std::cos(tuning.facedWithin * 3.14159265f / 180.f);
}

/// Walls take the part of a walk that would go into them; along a wall the walk slides, toward
/// the room's middle when nothing of it is left; near a wall a push inward is added.
engine::Vector2 KeepOffWalls(engine::Vector2 cook, engine::Vector2 walk, const engine::Rect& room,
                             float margin) {
    auto near = [margin](float distance) { return distance < margin ? 1.f - distance / margin : 0.f; };
    const engine::Vector2 push{near(cook.x - room.XMin()) - near(room.XMax() - cook.x),
                               near(cook.y - room.YMin()) - near(room.YMax() - cook.y)};
    engine::Vector2 slid = walk;
    if ((push.x > 0.f && slid.x < 0.f) || (push.x < 0.f && slid.x > 0.f)) slid.x = 0.f;
    if ((push.y > 0.f && slid.y < 0.f) || (push.y < 0.f && slid.y > 0.f)) slid.y = 0.f;
    if (Length(slid) < 0.3f * Length(walk)) {
        const engine::Vector2 along{-walk.y, walk.x};
        const engine::Vector2 middle = room.Center() - cook;
        slid = along.x * middle.x + along.y * middle.y >= 0.f ? along : -along;
    }
    return Unit(Unit(slid) + 0.5f * push);
}

} // namespace

std::string_view NameOf(FightRule rule) {
    switch (rule) {
    case FightRule::Flee:
        return "flee";
    case FightRule::Loot:
        return "loot";
    case FightRule::Door:
        return "door";
    case FightRule::Close:
        return "close in";
    case FightRule::Face:
        return "face";
    case FightRule::Hold:
        return "hold";
    case FightRule::Middle:
        return "middle";
    }
    return "middle";
}

FightPlan PlanFight(const View& view, FightRule previous, const FightTuning& tuning) {
    FightPlan plan;
    if (!view.cook) return plan;
    const engine::Vector2 cook = *view.cook;

    const int foe = Nearest(cook, view.enemies, [](const Foe& near) { return near.position; });
    const float foeDistance = foe < 0 ? 0.f : Length(view.enemies[foe].position - cook);
    const int chest = Nearest(cook, view.chests, [](engine::Vector2 point) { return point; });

    // What the weapons turn on: the chest with the recipe's scroll first, as a player goes for it;
    // then the nearest monster; the room won (or empty), the chests left standing before the door.
    std::optional<engine::Vector2> target;
    bool chestTargeted = true;
    if (view.recipeChest) {
        target = view.recipeChest;
    } else if (foe >= 0 && !view.openDoor) {
        target = view.enemies[foe].position;
        chestTargeted = false;
    } else if (chest >= 0) {
        target = view.chests[chest];
    } else if (foe >= 0) {
        target = view.enemies[foe].position;
        chestTargeted = false;
    }
    const float targetDistance = target ? Length(*target - cook) : 0.f;
    if (target) plan.aim = *target;

    const int loot = Nearest(cook, view.pickups, [](engine::Vector2 point) { return point; });
    const float closing = tuning.closeIn * view.reach;
    const bool tooNear = foe >= 0 && (foeDistance < tuning.dangerRadius ||
                                      (previous == FightRule::Flee && foeDistance < closing));
    if (tooNear) {
        plan.rule = FightRule::Flee;
        plan.walk = AwayFromCrowd(cook, view, tuning);
    } else if (loot >= 0 && Length(view.pickups[loot] - cook) <= tuning.nearLoot) {
        plan.rule = FightRule::Loot;
        plan.walk = Toward(cook, view.pickups[loot]);
    } else if (view.openDoor && !(target && chestTargeted)) {
        plan.rule = FightRule::Door;
        plan.walk = Toward(cook, *view.openDoor);
    } else if (target && targetDistance > closing) {
        plan.rule = FightRule::Close;
        plan.walk = Unit(*target - cook);
    } else if (target && !Faces(view, *target, tuning)) {
        plan.rule = FightRule::Face;
        plan.walk = Unit(*target - cook);
    } else if (target) {
        plan.rule = FightRule::Hold;
    } else if (loot >= 0) {
        plan.rule = FightRule::Loot;
        plan.walk = Toward(cook, view.pickups[loot]);
    } else {
        plan.rule = FightRule::Middle;
        plan.walk = Toward(cook, view.room.Center());
    }

    // Out of a hazard's row before anything else: away from the nearest, up or down.
    const float* row = nullptr;
    for (const float& y : view.hazardRows) {
        if (std::abs(cook.y - y) < tuning.hazardBand &&
            (!row || std::abs(cook.y - y) < std::abs(cook.y - *row)))
            row = &y;
    }
    if (row) {
        plan.rule = FightRule::Flee;
        float away = cook.y >= *row ? 1.f : -1.f;
        // Against the top or bottom of the room the way out is through the row.
        if ((away > 0.f && view.room.YMax() - cook.y < tuning.hazardBand) ||
            (away < 0.f && cook.y - view.room.YMin() < tuning.hazardBand))
            away = -away;
        plan.walk = {0.f, away};
        return plan;
    }

    // Loot, the door and the enemy faced may lie against a wall: walking to them is not pushed back.
    const bool toPoint =
        plan.rule == FightRule::Loot || plan.rule == FightRule::Door || plan.rule == FightRule::Face;
    if (!toPoint && Length(plan.walk) > 0.f)
        plan.walk = KeepOffWalls(cook, plan.walk, view.room, tuning.wallMargin);
    return plan;
}

} // namespace playtest::autoplay
