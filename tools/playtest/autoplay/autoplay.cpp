/*
 * Plays one game session with a bot, frame by frame, and logs what happens. Each Step refreshes
 * the shared view, lets Follow print what changed since the last frame, checks the goal and then
 * the time limit, and only after that lets the bot act and the session advance. Run repeats Step
 * until it returns false, then fills the report. The baseline taken from the save early on is what
 * sales, skills and the ending are measured against.
 */
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include <game/combat/damage/weapon_damage_tracker.h>
#include <game/model/stats/stats.h>
#include <tools/playtest/autoplay/autoplay.h>
#include <tools/playtest/autoplay/bot.h>
#include <tools/playtest/autoplay/hands.h>

namespace playtest::autoplay {

namespace {

using game::combat::WeaponDamageBreakdown;
using game::combat::WeaponDamageSource;

// The order here is the order in both the log line and the JSON. A source missing from this table
// shows up in neither.
constexpr std::pair<WeaponDamageSource, const char*> WEAPON_NAMES[] = {
    {WeaponDamageSource::ThrowingKnife, "knives"},
    {WeaponDamageSource::RollingPin, "rolling_pin"},
    {WeaponDamageSource::QuarterSpatula, "staff"},
    {WeaponDamageSource::Hammer, "hammer"},
    {WeaponDamageSource::Lightning, "lightning"}};

/// The damage the weapons dealt in the run that has just ended; nothing without a tracker.
WeaponDamageBreakdown EndedRunDamage() {
    const game::combat::WeaponDamageTracker* tracker = game::combat::WeaponDamageTracker::Instance();
    return tracker && tracker->HasCompletedRun() ? tracker->LastCompletedRunBreakdown()
                                                 : WeaponDamageBreakdown{};
}

/// "knives 120, rolling_pin 40, ...", for the run's closing line.
std::string DamageLine(const WeaponDamageBreakdown& damage) {
    std::string line;
    for (const auto& [source, name] : WEAPON_NAMES)
        line += fmt::format("{}{} {:.0f}", line.empty() ? "" : ", ", name, damage.GetDamage(source));
    return line;
}

/// {"knives":0.412,...}: each weapon's share of the total; {} when nothing was dealt.
std::string ShareJson(const WeaponDamageBreakdown& damage) {
    const float total = damage.TotalDamage();
    // Written as a negated comparison so that NaN as well as zero returns before the division.
    if (!(total > 0.f)) return "{}";
    std::string json;
    // With 30 from knives and 10 from the hammer out of a total of 40, knives reads 0.750, hammer
    // 0.250 and the others 0.000.
    for (const auto& [source, name] : WEAPON_NAMES)
        json +=
            fmt::format(R"({}"{}":{:.3f})", json.empty() ? "" : ",", name, damage.GetDamage(source) / total);
    return "{" + json + "}";
}

} // namespace

// Room2 and Boss1 look at the view alone; the other goals need a change against the baseline.
bool Reached(Goal goal, const View& view, const Baseline& before) {
    switch (goal) {
    case Goal::Room2:
        // Rooms count from 0, so index 1 is the second room, and it counts only once the change of
        // room is over.
        return view.runInProgress && !view.changingRoom && view.roomIndex >= 1;
    case Goal::Boss1:
        return view.bossKilled && view.biomeIndex == 0;
    case Goal::FirstSale:
        // Strictly more: a save that began with 3 dishes sold reaches the goal at 4.
        return view.dishesSold > before.dishesSold;
    case Goal::FirstSkill:
        return view.skillLevels && *view.skillLevels > before.skillLevels;
    case Goal::Ending:
        // A save whose ending had been seen at the start cannot reach this goal.
        return view.endingSeen && !before.endingSeen;
    }
    return false;
}

// The session is built first because the hands and the bot are made from it, and the bot keeps a
// reference to it. The member order in the header destroys them in reverse, so the session
// outlives both. The output file is borrowed and not closed here.
Autoplay::Autoplay(SessionOptions session, AutoplayOptions options, std::FILE* out)
    : _options(std::move(options))
    , _out(out) {
    _session = std::make_unique<playtest::Session>(session);
    _hands = MakeHands(_options.device, *_session);
    _bot = std::make_unique<Bot>(*_session, _options.goal);
}

// Defined here, where Bot and Hands are complete types; the header only declares them, and
// unique_ptr cannot delete an incomplete type.
Autoplay::~Autoplay() = default;

bool Autoplay::Step() {
    if (_over) return false;
    Look(*_session, _view);
    Follow();
    // The save is the one played once the kitchen or a run shows; the menu's may still be loading.
    const bool inGame = _view.screen == Screen::Kitchen || _view.screen == Screen::Run;
    // Taken once. Until the money earned is known there is no baseline, and without one neither
    // the milestones nor the goal are looked at.
    if (!_before && inGame && _view.moneyEarned)
        _before = Baseline{.moneyEarned = *_view.moneyEarned,
                           .dishesSold = _view.dishesSold,
                           .skillLevels = _view.skillLevels.value_or(0),
                           .endingSeen = _view.endingSeen};
    if (_before) _milestones.Observe(_view);
    // Checked before the time limit, so a goal reached on the very last frame still counts.
    if (_before && Reached(_options.goal, _view, *_before)) {
        _reached = true;
        _over = true;
        fmt::print(_out, "{:.1f} s: reached {}\n", _view.time, NameOf(_options.goal));
        Shoot("goal.png");
        return false;
    }
    if (_view.time >= _options.maxMinutes * 60.0 || _session->QuitRequested()) {
        _over = true;
        fmt::print(_out, "{:.1f} s: {} not reached; the last screen: {}\n", _view.time, NameOf(_options.goal),
                   NameOf(_view.screen));
        return false;
    }
    // The first picture falls due at once, since the schedule starts at 0. Adding the interval to
    // the due time rather than to the current time keeps late frames from shifting the rest: with
    // 5 seconds, pictures fall due at 0, 5, 10 and so on.
    if (_view.time >= _nextShot) {
        Shoot(fmt::format("shot-{:04}.png", ++_shots));
        _nextShot += _options.secondsBetweenShots;
    }
    // The input of the frame has to be in place before the session's Frame call below runs the
    // game on it.
    _hands->BeginFrame();
    _bot->Step(_view, *_hands);
    if (_bot->LastChore() != _chore) {
        _chore = _bot->LastChore();
        fmt::print(_out, "{:.1f} s: kitchen: {}\n", _view.time, NameOf(_chore));
    }
    _session->Frame();
    return true;
}

void Autoplay::Run(Report& report) {
    while (Step()) {
    }
    report.reached = _reached;
    report.runs = _runs;
    // The milestones get the final time before their JSON and longest wait are read.
    _milestones.Finish(_view.time);
    report.milestones = _milestones.Json();
    report.longestWaitSeconds = _milestones.LongestWait();
    report.lastBiomeDamageShare = ShareJson(_lastBiomeDamage);
    report.frames = _session->Frames();
    report.gameSeconds = _session->GameSeconds();
    report.stateHash = _session->StateHash();
}

// Compares the view with the values remembered from the previous frame and prints only the
// differences. Step calls it before taking the baseline, so the task and skill levels of a loaded
// save are remembered without a line.
void Autoplay::Follow() {
    if (_view.runInProgress && !_inRun) {
        ++_runs;
        // Runs are taken to start in room index 0, so the first room gets no line of its own.
        _room = 0;
        fmt::print(_out, "{:.1f} s: run {} starts in biome {}\n", _view.time, _runs, _view.biomeIndex + 1);
    } else if (!_view.runInProgress && _inRun) {
        const WeaponDamageBreakdown damage = EndedRunDamage();
        fmt::print(_out, "{:.1f} s: run {} ends in room {}; damage: {}\n", _view.time, _runs, _room + 1,
                   DamageLine(damage));
        // Biomes count from 0. Damage adds up over the runs that end in the last biome, and the
        // report's shares come from that sum.
        if (_view.biomeIndex == game::model::Level::BIOME_COUNT - 1) _lastBiomeDamage.Add(damage);
    }
    if (_view.runInProgress && !_view.changingRoom && _view.roomIndex != _room) {
        _room = _view.roomIndex;
        fmt::print(_out, "{:.1f} s: room {} of {}\n", _view.time, _room + 1, _view.roomsInBiome);
    }
    // Updated only after the start and end checks above, which need the previous frame's value.
    _inRun = _view.runInProgress;
    if (_view.screen == Screen::Upgrades && !_onUpgrades) {
        int affordable = 0;
        for (const SkillNodeView& skill : _view.upgrades.skills)
            affordable += skill.look == SkillLook::Affordable ? 1 : 0;
        fmt::print(_out, "{:.1f} s: upgrade screen: {} skills shown, {} affordable, {} money earned\n",
                   _view.time, _view.upgrades.skills.size(), affordable, _view.moneyEarned.value_or(0));
    }
    _onUpgrades = _view.screen == Screen::Upgrades;
    for (std::size_t i = 0; i < _view.kitchen.recipes.size(); ++i) {
        if (!_view.kitchen.recipes[i].cooking || static_cast<int>(i) == _recipe) continue;
        // The first recipe seen cooking is only remembered; a line is printed when a different one
        // follows.
        if (_recipe >= 0) fmt::print(_out, "{:.1f} s: the pot cooks recipe {}\n", _view.time, i + 1);
        _recipe = static_cast<int>(i);
    }
    if (_view.taskCount > 0 && _view.taskIndex != _taskIndex) {
        if (_before && _view.taskIndex >= 0 && _view.taskIndex < _view.taskCount)
            fmt::print(_out, "{:.1f} s: task {} is given\n", _view.time, _view.taskIndex + 1);
        else if (_before && _view.taskIndex >= _view.taskCount)
            fmt::print(_out, "{:.1f} s: every task is done\n", _view.time);
        _taskIndex = _view.taskIndex;
    }
    if (_view.skillLevels && *_view.skillLevels != _skillLevels) {
        if (_before) fmt::print(_out, "{:.1f} s: skills bought: {} levels\n", _view.time, *_view.skillLevels);
        _skillLevels = *_view.skillLevels;
    }
}

void Autoplay::Shoot(const std::string& name) {
    if (_options.shots.empty()) return;
    std::string reason;
    const std::filesystem::path file = _options.shots / name;
    // A picture that cannot be saved costs a log line, not the run.
    if (_session->SavePicture(file, reason))
        fmt::print(_out, "picture {}\n", file.string());
    else
        fmt::print(_out, "no picture {}: {}\n", file.string(), reason);
}

} // namespace playtest::autoplay
