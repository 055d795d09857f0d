#!/usr/bin/env python3
"""Writes saves whose numbers are absurd, each made from a real save: negative and huge counts
and indexes, levels beyond the skill tree, recipe, task and biome indexes out of range, stacks
at the top of their type, dish tiers that do not exist, play times at the edge of a float. The
file form is the game's own (identifiers may be quoted; the game reads both forms).

    fuzz/absurd_saves.py REAL_SAVE OUT_FOLDER

Each save goes to OUT_FOLDER/NAME/save/0/save.sav, a data folder that the game can be started on.
tools/check/absurd-saves plays each one.
"""
import copy
import json
import os
import re
import sys

U64 = 2**64 - 1
U32 = 2**32 - 1
I32_MAX = 2**31 - 1
I32_MIN = -(2**31)
FLOAT_MAX = 3.4028234663852886e38


def read_save(path):
    text = open(path, encoding="utf-8").read()
    # Bare 32-digit identifiers become quoted ones, which the game reads as well.
    return json.loads(re.sub(r'(?<=[:\[,\s])([0-9a-fA-F]{32})(?=[\s,\]}])', r'"\1"', text))


def stacks(save):
    return save.setdefault("resources", {}).setdefault("_items", [])


def ids(save):
    return [item["obj"]["Id"] for item in stacks(save)]


def cases(base):
    """(name, save) for every absurd save, each a changed copy of the base."""
    def case(name, change):
        save = copy.deepcopy(base)
        change(save)
        return name, save

    def top_counts(s):
        for item in stacks(s):
            item["stacks"] = U64
        for pair in s.get("gameplayStatistics") or []:
            pair["Value"] = U64
        s["amountOfAttempts"] = U32
        s["currentTaskBaseline"] = U64

    def negative_indexes(s):
        s["biomesCompleted"] = -7
        s["latestUnlockedRecipeIndex"] = I32_MIN
        s["currentTaskIndex"] = I32_MIN
        s["totalPlayTime"] = -FLOAT_MAX

    def huge_indexes(s):
        s["biomesCompleted"] = I32_MAX
        s["latestUnlockedRecipeIndex"] = I32_MAX
        s["currentTaskIndex"] = I32_MAX
        s["totalPlayTime"] = FLOAT_MAX

    def just_past_the_end(s):
        s["biomesCompleted"] = 5
        s["latestUnlockedRecipeIndex"] = 64
        s["currentTaskIndex"] = 64

    def levels_beyond_the_tree(s):
        s["skillLevels"] = [255] * len(s.get("skillLevels") or [0] * 40)

    def more_levels_than_skills(s):
        s["skillLevels"] = [255] * 1000

    def no_levels(s):
        s["skillLevels"] = []

    def tiers_that_do_not_exist(s):
        for n, identifier in enumerate(ids(s)[:4]):
            stacks(s).append({"obj": {"Id": identifier, "tier": [3, 255, -1, I32_MAX][n]}, "stacks": 5})

    def one_item_many_times(s):
        first = ids(s)[:1] or ["00000000000000000000000000000000"]
        stacks(s).extend({"obj": {"Id": first[0]}, "stacks": U64} for _ in range(500))

    def unknown_identifiers(s):
        stacks(s).append({"obj": {"Id": "ffffffffffffffffffffffffffffffff"}, "stacks": U64})
        stacks(s).append({"obj": {"Id": "00000000000000000000000000000000", "tier": 2}, "stacks": 1})
        s.setdefault("gameplayStatistics", []).append({"Key": "ffffffffffffffffffffffffffffffff", "Value": U64})

    def play_time_not_a_number(s):
        s["totalPlayTime"] = "NaN"  # how the game writes a float that is no number

    def play_time_infinite(s):
        s["totalPlayTime"] = "Infinity"

    def zero_stacks(s):
        for item in stacks(s):
            item["stacks"] = 0

    def strange_tutorials(s):
        s["seenTutorials"] = ["", "\u0000", "x" * 100000] + [str(n) for n in range(5000)]

    def everything_at_once(s):
        for change in (top_counts, huge_indexes, levels_beyond_the_tree, tiers_that_do_not_exist,
                       unknown_identifiers, strange_tutorials):
            change(s)
        s["biomesCompleted"] = -1
        s["currentTaskIndex"] = -2

    return [
        case("top_counts", top_counts),
        case("negative_indexes", negative_indexes),
        case("huge_indexes", huge_indexes),
        case("just_past_the_end", just_past_the_end),
        case("levels_beyond_the_tree", levels_beyond_the_tree),
        case("more_levels_than_skills", more_levels_than_skills),
        case("no_levels", no_levels),
        case("tiers_that_do_not_exist", tiers_that_do_not_exist),
        case("one_item_many_times", one_item_many_times),
        case("unknown_identifiers", unknown_identifiers),
        case("play_time_not_a_number", play_time_not_a_number),
        case("play_time_infinite", play_time_infinite),
        case("zero_stacks", zero_stacks),
        case("strange_tutorials", strange_tutorials),
        case("everything_at_once", everything_at_once),
    ]


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    base = read_save(sys.argv[1])
    for name, save in cases(base):
        folder = os.path.join(sys.argv[2], name, "save", "0")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "save.sav"), "w", encoding="utf-8") as out:
            json.dump(save, out, indent=2)
        print(name)


if __name__ == "__main__":
    main()
