"""The world map generator's crowd: the waypoints under one MapWayPoints, the
passers-by who walk between them, and the speech cloud over the avatar.

A waypoint or passer-by inside a locked district's area belongs to that
district: its lock zone closes the waypoint and hides the passer-by until
the district opens. Passers-by start on a waypoint of their own district,
and every waypoint keeps clear of the shop entrances and the places the
avatar comes back to, so nobody stands in the door of a shop.
"""
import math

from mapgen_town import mesh, thing
from people_hair import hair_styles

HAIR_STYLES = 3           # each passer-by shows one of them
CLEAR_OF_ENTRANCES = 3.5  # no waypoint stands closer to an entrance or a return point
JACKETS = ["#c0392b", "#2e86c1", "#27ae60", "#d68910", "#8e44ad"]  # the scene's colour, before the hue is drawn
SHIRTS = ["#f4f1ea", "#dfe6e9", "#fdebd0"]
TROUSERS = ["#2b4c7e", "#3d3d3d", "#5d4037", "#1b2631"]
HAIRS = ["#3b2a1a", "#1c1c1c", "#a0522d", "#e0c068"]


def district_of(point, zones):
    """The index of the locked district whose area holds the point, or None for the open town."""
    for i, z in enumerate(zones):
        x0, z0, x1, z1 = z["area"]
        if x0 <= point[0] <= x1 and z0 <= point[1] <= z1:
            return i
    return None


PASSER_SIZE = [0.55, 1.7, 0.36]


def hair_pieces(wid, color):
    """A short crop, a crop with a bun and a bob, in one colour; the passer-by shows one."""
    styles = hair_styles(PASSER_SIZE, [color] * 3)
    for i, s in enumerate(styles):
        s["id"] = "%sHair%d" % (wid, i)
    return styles


def walker(index, at, crowd):
    wid = "walker%d" % index
    pick = lambda palette: palette[index % len(palette)]
    model = {"id": wid + "Model", "name": "Model", "position": [0, 0.85, 0],
             "components": [{"type": "Animator", "states": [{"name": "Idle", "length": 1, "loop": True},
                                                            {"name": "Walking", "length": 0.8, "loop": True}],
                             "defaultState": "Idle"},
                            mesh("Walker", PASSER_SIZE, pick(SHIRTS),
                                 materials=[{"color": pick(SHIRTS)}, {"color": "#f2c9a0"}, {"color": pick(HAIRS)},
                                            {"color": pick(TROUSERS)}, {"color": "#2a2420"},
                                            {"color": pick(JACKETS)}])],
             "children": hair_pieces(wid, pick(HAIRS))}
    return {"id": wid, "name": "PasserBy%d" % index, "position": [at[0], 0, at[1]],
            "components": [{"type": "NavMeshAgent", "speed": crowd.get("speed", 1.4), "acceleration": 8,
                            "angularSpeed": 360, "stoppingDistance": 0.3, "radius": crowd.get("radius", 0.3),
                            "height": 1.7},
                           {"type": "MapNPC", "animator": wid + "Model:Animator",
                            "meshRenderer": wid + "Model:MeshRenderer",
                            "hairs": [wid + "Hair%d" % i for i in range(HAIR_STYLES)]}],
            "children": [model]}


def check_clear(points, doors):
    for p in points:
        for d in doors:
            if math.dist(p, d) < CLEAR_OF_ENTRANCES:
                raise ValueError("crowd waypoint %s stands %.1f from an entrance or return point %s"
                                 % (p, math.dist(p, d), d))


def crowd_pieces(desc, doors):
    """The crowd's objects, and per locked district the ids of its waypoints and passers-by;
    `doors` are the ground points of the entrances and return points."""
    crowd = desc.get("crowd")
    if not crowd:
        return [], {}
    points = crowd["wayPoints"]
    check_clear(points, doors)
    count = crowd["walkers"]
    if not 20 <= count <= 40:
        raise ValueError("the map carries 20 to 40 passers-by, not %d" % count)
    by_zone = {}
    way_points = []
    for i, p in enumerate(points):
        pid = "wayPoint%d" % i
        way_points.append({"id": pid, "name": "WayPoint%d" % i, "position": [p[0], 0, p[1]],
                           "components": [{"type": "NPCWayPoint"}]})
        z = district_of(p, desc["zones"])
        if z is not None:
            by_zone.setdefault(z, ([], []))[0].append(pid + ":NPCWayPoint")
    # Passers-by start on the waypoints in turn, so the districts share them as they share the waypoints.
    walkers = []
    for i in range(count):
        at = points[(i * 7) % len(points)]
        walkers.append(walker(i, at, crowd))
        z = district_of(at, desc["zones"])
        if z is not None:
            by_zone.setdefault(z, ([], []))[1].append("walker%d" % i)
    holder = {"id": "mapWayPoints", "name": "MapWayPoints", "components": [{"type": "MapWayPoints"}],
              "children": way_points}
    return [holder, thing("Crowd", [0, 0, 0], children=walkers), sub_level_strip(points[0])], by_zone


SUB_LEVEL_STEP = 0.12  # each stepping stone of the strip is this much larger than the one before


def sub_level_strip(at):
    """A strip of four stepping stones beside the first waypoint, one a sub-level,
    each larger than the one before; the SubLevels holder names them."""
    stones = []
    for i in range(4):
        side = 0.45 * (1 + SUB_LEVEL_STEP) ** i
        stones.append(thing("SubLevel%d" % i, [1.2 + 0.8 * i, 0.02, 0],
                            components=[mesh("Sphere", [side, 0.04, side], "#d9d2c3")],
                            id="subLevel%d" % i))
    return thing("SubLevels", [at[0], 0, at[1]],
                 components=[{"type": "SubLevels", "subLevels": ["subLevel%d" % i for i in range(4)],
                              "deltaScale": SUB_LEVEL_STEP}],
                 children=stones)
