#!/usr/bin/env python3
"""Builds the world map scene from its compact description, and the header
of the object paths tests name in it.

    tools/mapgen.py assets/maps/WorldMap.map.json assets/scenes/WorldMap.json src/headless/map_paths.h
    tools/mapgen.py --check assets/maps/WorldMap.map.json assets/scenes/WorldMap.json src/headless/map_paths.h

A description names the town's roads, blocks, houses, trees and props, the
shops with their store scenes and fronts, the locked districts in unlock
order with their gates, areas and tasks, where the avatar starts and the map
tutorial's points. The scenery (mapgen_town.py), the playing pieces
(mapgen_play.py) and the menus (mapgen_menus.py) are laid out from it the
same way every time. The output is deterministic: --check regenerates in
memory and fails when the committed scene or header differs.

Paths: code that has to address an exact object of the map (the tests)
takes its path from the generated header (aisle::map_paths::kMainUI, ...),
made by tools/scenepaths.py from the tables of mapgen_play.py and
mapgen_menus.py and, per shop and zone of the description, from the lists
built here.
"""
import sys

import scenepaths
from mapgen_menus import MENU_PATHS, canvas, controller_entries
from sound_ui import MAP_AMBIENCE_VOLUME, scene_sound_entry
from mapgen_play import PLAY_PATHS, entrance_id, play_pieces, spawn_id, zone_id
from mapgen_town import scenery
from mapgen_leaderboard import LEADERBOARD_PATHS, add_leaderboard
from mapgen_battle import BATTLE_LISTS, BATTLE_PATHS, add_battle
from mapgen_shopreal import SHOPREAL_PATHS, add_shopreal, pack_lists
from mapgen_wardrobe import WARDROBE_LISTS, WARDROBE_PATHS, add_wardrobe
from mapgen_freebox import FREEBOX_PATHS, add_freebox


def validate(desc):
    """The level design's own rules, so a broken description fails here rather than in play."""
    problems = []
    ids = [z["saveID"] for z in desc["zones"]]
    if not ids or ids != list(range(ids[0], ids[0] + len(ids))):
        problems.append("zone saveIDs must be consecutive in unlock order: %s" % ids)
    if desc["zones"] and not desc["zones"][-1].get("isLastZone"):
        problems.append("the last zone must be marked isLastZone")
    if any(z.get("isLastZone") for z in desc["zones"][:-1]):
        problems.append("only the last zone may be marked isLastZone")
    names = {s["levelName"] for s in desc["shops"]}
    for z in desc["zones"]:
        for shop, need in z["tasks"]:
            if shop not in names:
                problems.append("zone %s asks for %s, which has no entrance" % (z["name"], shop))
            if need < 1:
                problems.append("zone %s asks for %d wins in %s" % (z["name"], need, shop))
    for s in desc["shops"]:
        if "zone" in s and not 0 <= s["zone"] < len(desc["zones"]):
            problems.append("shop %s lies in zone %d, which does not exist" % (s["id"], s["zone"]))
    if problems:
        raise ValueError("; ".join(problems))


def build(desc):
    validate(desc)
    play = play_pieces(desc)
    points = [p["id"] for p in next(o for o in play if o["name"] == "TutorialPoints")["children"]]
    objects = controller_entries(desc) + play + scenery(desc) + [scene_sound_entry(MAP_AMBIENCE_VOLUME, "MapAmbience"), canvas(desc, points)]
    add_wardrobe(desc, objects)
    add_leaderboard(desc, objects)
    add_battle(desc, objects)
    add_shopreal(desc, objects)
    add_freebox(objects)
    return {"objects": objects}



def render_paths(desc, scene):
    paths = dict(PLAY_PATHS)
    paths.update(MENU_PATHS)
    paths.update(WARDROBE_PATHS)
    paths.update(LEADERBOARD_PATHS)
    paths.update(BATTLE_PATHS)
    paths.update(SHOPREAL_PATHS)
    paths.update(FREEBOX_PATHS)
    zones = [zone_id(i) for i in range(len(desc["zones"]))]
    lists = {"kEntrances": [entrance_id(s) for s in desc["shops"]],
             "kEntranceLevels": [entrance_id(s) + "Level" for s in desc["shops"]],
             "kEntranceBars": [entrance_id(s) + "Bar" for s in desc["shops"]],
             "kSpawnPoints": [spawn_id(s) for s in desc["shops"]],
             "kLockZones": zones,
             "kZoneCounts": [z + "Count" for z in zones],
             "kZoneBars": [z + "Bar" for z in zones],
             "kZoneReadyViews": [z + "Ready" for z in zones]}
    lists.update(WARDROBE_LISTS)
    lists.update(BATTLE_LISTS)
    lists.update(pack_lists(desc))
    return scenepaths.header(scene, "tools/mapgen.py", "map_paths",
                             ["Where the objects of the world map stand, for the code that names exact objects.",
                              "kEntrances and kSpawnPoints follow the description's shops, kLockZones its zones."],
                             paths, lists)


def main(argv):
    return scenepaths.generator_main(argv, __doc__, "tools/mapgen.py", build, render_paths)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
