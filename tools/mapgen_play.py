"""The world map generator's playing pieces: the walkable ground, the shop
entrances with their labels and pointers, the lock zones with their
barriers, covers and counters, the map progress that holds them, the avatar
with its camera and markers, and the map tutorial.

Labels that hang over the world (an entrance's level and bar, a zone's
counter) are interface panels kept over their object by a ScreenAnchor, each
under a small canvas of its own that is a child of the entrance or zone, so
they hide with it. They never take a touch: a tap on them reaches the ground.
"""
import math

from mapgen_clothes import avatar_pieces
from mapgen_crowd import crowd_pieces
from mapgen_town import PAVING_TOP, mesh, thing
from store_ui import centered, rect, stretch, text

GROUND_LAYER = 8        # the only layer a tap to walk can hit
WORLD_LABELS = -1       # the world labels' canvases draw beneath the menus
ENTRANCE_DEPTH = 1.6    # how far the entrance's trigger reaches out from the door
SPAWN_OUT = 4.2         # the return point stands this far out from the door, clear of the trigger
GATE_PAD = 3.0          # the depth of a zone's trigger on the open side of its barrier
FACE_YAW = {"south": 0, "west": 90, "north": 180, "east": -90}
ZONE_LABEL_HEIGHT = 7.8  # a district's counter hangs this high over its gate, above the offer of a win and the sign
TOP_PANELS = 330        # reference pixels down from the top that the wallet and the district's counter take

# The objects the path header names: constant -> id.
PLAY_PATHS = {"kMapProgress": "mapProgress", "kWalkable": "walkable", "kAvatar": "avatar",
              "kAvatarModel": "avatarModel", "kDestination": "destination", "kMapCamera": "mapCamera"}


def entrance_id(shop):
    return "shop_" + shop["id"]


def spawn_id(shop):
    return entrance_id(shop) + "Spawn"


def zone_id(index):
    return "zone%d" % index


def out_of(front, face, distance):
    """The ground point `distance` out from a front that faces `face`."""
    a = math.radians(FACE_YAW[face])
    return [front[0] - math.sin(a) * distance, front[1] - math.cos(a) * distance]


def world_label(oid, target, size, world_height, children, color="#ffffffee"):
    """A panel over `target` (an object id), drawn and hidden with its parent, that no tap meets."""
    panel = {"id": oid, "name": "Panel",
             "components": [rect((0, 0), (0, 0), (0.5, 0.5), (0, 0), size),
                            {"type": "Image", "color": color, "sprite": "panel", "raycastTarget": False},
                            {"type": "ScreenAnchor", "target": target, "worldHeight": world_height}],
             "children": children}
    # It shows only while wholly on the screen and clear of the panels along the top.
    return {"name": "Label", "components": [{"type": "RectTransform"},
                                            {"type": "Canvas", "sortingOrder": WORLD_LABELS},
                                            {"type": "LabelFit", "panel": oid + ":RectTransform",
                                             "topClear": TOP_PANELS}],
            "children": [panel]}


def bar(oid, size, pos, fill_color, back="#d0d4da"):
    """A slider showing a fraction, without a handle."""
    return {"id": oid, "name": "Bar",
            "components": [rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), pos, size),
                           {"type": "Image", "color": back, "sprite": "panel", "raycastTarget": False},
                           {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0, "fillRect": oid + "Fill",
                            "interactable": False}],
            "children": [{"id": oid + "Fill", "name": "Fill",
                          "components": [stretch(), {"type": "Image", "color": fill_color, "sprite": "panel",
                                                     "raycastTarget": False}]}]}


# ---- shop entrances ----

def pointer(oid, at):
    """The marker over the entrance: a cube stood on its corner and stretched
    upright, a gem that points down at the door and catches the light as it turns."""
    gem = thing("Gem", [0, 0, 0], [mesh("Box", [0.8, 0.8, 0.8], "#ffb81c")], rotation=[35.264, 0, 45])
    return {"id": oid, "name": "Pointer", "position": at,
            "children": [{"name": "Stretch", "scale": [1, 1.6, 1], "children": [gem]}]}


def entrance(s, icons):
    """The door's trigger, its mat, the bobbing pointer, the return point and the level label."""
    sid = entrance_id(s)
    face = s.get("face", "south")
    yaw = FACE_YAW[face]
    at = out_of(s["front"], face, ENTRANCE_DEPTH / 2)
    spawn = out_of(s["front"], face, SPAWN_OUT)
    label = world_label(sid + "Panel", sid + "LabelPoint", (380, 170), 2.3, [
        {"id": sid + "Task", "name": "Task",
         "components": [centered((-120, 0), (110, 110)),
                        {"type": "Image", "sprite": icons[0], "raycastTarget": False}]},
        {"name": "Title", "components": [centered((60, 48), (240, 40)),
                                         text(s["title"], 30, "#5a6270", alignment="MiddleLeft")]},
        {"id": sid + "Level", "name": "Level",
         "components": [centered((60, 4), (240, 56)), text("Level 1", 46, "#202020", alignment="MiddleLeft")]},
        bar(sid + "Bar", (230, 28), (55, -46), "#2e9e4f")])
    return {"id": sid, "name": "Entrance_" + s["id"], "position": [at[0], PAVING_TOP, at[1]],
            "rotation": [0, yaw, 0],
            "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0],
                            "size": [2.4, 2, ENTRANCE_DEPTH]},
                           {"type": "EnterShopZone", "levelName": s["levelName"], "levelText": sid + "Level:Text",
                            "expSlider": sid + "Bar:Slider", "taskPointer": sid + "Pointer",
                            "taskImage": sid + "Task:Image", "taskIco": list(icons),
                            "spawnPoint": sid + "Spawn:PlayerSpawnPoint"}],
            "children": [
                thing("Mat", [0, 0.02, 0], [mesh("Box", [2.2, 0.03, ENTRANCE_DEPTH - 0.2], s.get("accent", "#d62828"))]),
                pointer(sid + "Pointer", [0, 3.5, -0.7]),
                {"id": sid + "LabelPoint", "name": "LabelPoint", "position": [0, 6.6, 0.6]},
                label]}, {"id": sid + "Spawn", "name": "Spawn_" + s["id"], "position": [spawn[0], 0, spawn[1]],
                          "components": [{"type": "PlayerSpawnPoint"}]}


# ---- lock zones ----

def zone(z, index, shop_ids, titles):
    """A locked district: the barrier across its gate, the grey cover over its area, the
    counter over the barrier, the ready view and the trigger before it, on the open side."""
    zid = zone_id(index)
    gx, gz = z["gate"]["at"]
    across_x = z["gate"]["road"] == "x"  # the road runs along x, so the barrier spans z
    towards = z["gate"]["opensTo"]       # +1: the district lies on the gate's positive side
    x0, z0, x1, z1 = z["area"]
    cover_h = z.get("coverHeight", 7.5)
    width = z["gate"].get("width", 4.6)
    # barrier pieces in the zone's frame: the gate at the origin, the district towards +local z
    yaw = (90 if towards > 0 else -90) if across_x else (0 if towards > 0 else 180)
    posts = [thing("Post%d" % i, [x, 0.6, 0], [mesh("Cylinder", [0.22, 1.2, 0.22], "#3a3f47")])
             for i, x in enumerate((-width / 2, width / 2))]
    # The rails close the gate to walkers until the zone, and this object with it, goes.
    rails = [thing("Rail%d" % i, [0, y, 0], [mesh("Box", [width, 0.22, 0.12], "#f2c200")])
             for i, y in enumerate((0.55, 0.95))]
    rails[0]["components"].append({"type": "NavMeshObstacle", "center": [0, 0.05, 0], "size": [width + 0.4, 1.3, 0.5]})
    stripes = [thing("Stripe%d" % i, [-width / 2 + 0.6 + i * 0.9, 0.75, -0.08],
                     [mesh("Box", [0.35, 0.62, 0.02], "#26282c")], rotation=[0, 0, 35])
               for i in range(int(width // 0.9))]
    sign = thing("Sign", [0, 1.6, 0], [mesh("Box", [2.6, 0.8, 0.12], "#d62828", label="LOCKED")])
    ready = {"id": zid + "Ready", "name": "ReadyView", "position": [0, 0.03, -GATE_PAD / 2],
             "children": [thing("Pad", [0, 0, 0], [mesh("Cylinder", [2.6, 0.04, 2.6], "#5fe07a")]),
                          thing("Ring", [0, 0.02, 0], [mesh("Cylinder", [3.2, 0.02, 3.2], "#c9ffd2")]),
                          thing("Arrow", [0, 1.6, 0], [mesh("Box", [0.6, 0.6, 0.18], "#5fe07a")],
                                rotation=[0, 0, 45])]}
    # the cover lines up with the world's axes over the district, whichever way the gate turns
    dx, dz = (x0 + x1) / 2 - gx, (z0 + z1) / 2 - gz
    a = math.radians(yaw)
    local = [dx * math.cos(a) - dz * math.sin(a), dx * math.sin(a) + dz * math.cos(a)]
    cover = {"id": zid + "Mask", "name": "GrayMask", "position": [round(local[0], 3), cover_h / 2, round(local[1], 3)],
             "rotation": [0, -yaw, 0],
             "components": [mesh("Box", [x1 - x0, cover_h, z1 - z0], "#59606b99")]}
    # The tasks name the shops by the titles over their doors, as a player reads them.
    task_lines = ["%s x%d" % (titles[shop], need) for shop, need in z["tasks"]]
    extra = 44 * len(task_lines)
    counter = world_label(zid + "Panel", zid + "LabelPoint", (360, 190 + extra), 2.6 + extra / 75.0, [
        {"name": "Name", "components": [centered((0, 58 + extra / 2), (340, 50)), text(z["name"], 36, "#5a6270")]},
        {"id": zid + "Count", "name": "Count",
         "components": [centered((0, extra / 2), (340, 84)), text("0/0", 64, "#202020")]},
        bar(zid + "Bar", (300, 28), (0, -62 + extra / 2), "#f2a900")] + [
        {"name": "Task%d" % i, "components": [centered((0, -96 + extra / 2 - 44 * i), (340, 42)),
                                               text(line, 30, "#3a3f47")]}
        for i, line in enumerate(task_lines)])
    tasks = [{"shopName": shop, "needValue": need} for shop, need in z["tasks"]]
    entry = {"id": zid, "name": "LockZone_" + z["name"].replace(" ", ""),
             "position": [gx, PAVING_TOP, gz], "rotation": [0, yaw, 0],
             "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 1, -GATE_PAD / 2],
                             "size": [width, 2, GATE_PAD]},
                            {"type": "LockZone", "saveID": z["saveID"], "isLastZone": z.get("isLastZone", False),
                             "zoneTask": tasks, "countText": zid + "Count:Text",
                             "progressSlider": zid + "Bar:Slider", "unlockView": zid + "Ready",
                             "unlockFX": "UnlockFX", "grayMaskObject": zid + "Mask",
                             "shopZone": ["shop_" + s for s in shop_ids], "wayPoints": [], "npc": []}],
             "children": posts + rails + stripes + [sign, ready, cover,
                                                     {"id": zid + "LabelPoint", "name": "LabelPoint",
                                                      "position": [0, ZONE_LABEL_HEIGHT, -0.5]},
                                                     counter]}
    return entry


# ---- the avatar, its camera and markers ----

def camera_offset(cam):
    """Camera position minus the avatar's, for a camera that looks at a point above the avatar."""
    pitch, yaw, dist = math.radians(cam["pitch"]), math.radians(cam["yaw"]), cam["distance"]
    forward = (math.cos(pitch) * math.sin(yaw), -math.sin(pitch), math.cos(pitch) * math.cos(yaw))
    look = cam.get("lookHeight", 0.8)
    return [round(-forward[0] * dist, 3), round(look - forward[1] * dist, 3), round(-forward[2] * dist, 3)]


def avatar(desc, start):
    a = desc["avatar"]
    cam = desc["camera"]
    offset = camera_offset(cam)
    model = {"id": "avatarModel", "name": "Model", "position": [0, 0.9, 0],
             "components": [{"type": "Animator", "states": [{"name": "Idle", "length": 1, "loop": True},
                                                            {"name": "Walking", "length": 0.8, "loop": True},
                                                            {"name": "Greating", "length": 1.2}],
                             "defaultState": "Idle"}],
             "children": avatar_pieces()}
    crystal = {"id": "crystal", "name": "Crystal", "position": [0, 2.25, 0],
               "components": [mesh("Box", [0.26, 0.26, 0.26], "#43d9c8")], "rotation": [45, 0, 45]}
    shadow = thing("Shadow", [0, 0.03, 0], [mesh("Cylinder", [0.8, 0.01, 0.8], "#00000040")])
    body = {"id": "avatar", "name": "PlayerAvatar", "position": [start[0], 0, start[1]],
            "components": [{"type": "BoxCollider", "center": [0, 0.9, 0], "size": [0.5, 1.8, 0.5]},
                           {"type": "NavMeshAgent", "speed": a.get("speed", 3.2), "acceleration": 16,
                            "angularSpeed": 720, "stoppingDistance": 0.1, "radius": a.get("radius", 0.35),
                            "height": 1.8},
                           {"type": "PlayerAvatar", "avatar": "avatarModel", "destinationPoint": "destination",
                            "crystal": "crystal"}],
            "children": [model, crystal, shadow]}
    destination = {"id": "destination", "name": "DestinationPoint", "position": [start[0], 0.05, start[1]],
                   "components": [{"type": "DestinationPoint"}],
                   "children": [thing("Ring", [0, 0, 0], [mesh("Cylinder", [1.0, 0.02, 1.0], "#ffffff")]),
                                thing("Dot", [0, 0.01, 0], [mesh("Cylinder", [0.5, 0.02, 0.5], "#ffd23f")])]}
    eye = {"id": "mapCamera", "name": "MapCamera",
           "position": [round(start[0] + offset[0], 3), offset[1], round(start[1] + offset[2], 3)],
           "rotation": [cam["pitch"], cam["yaw"], 0],
           "components": [{"type": "Camera", "fieldOfView": cam["fieldOfView"], "nearClipPlane": 1,
                           "farClipPlane": 400},
                          # The frame rate picks the quality level; the camera's layer carries its effects.
                          {"type": "PostProcessLayer"}, {"type": "DynamicQuality", "postProcessLayer": "mapCamera"}]}
    return [eye, body, destination]


def cloud(desc, start):
    """The speech cloud over the avatar for the first seconds of play; it keeps its height over it."""
    c = desc.get("crowd", {}).get("cloud")
    if not c:
        return []
    height = c.get("height", 3.4)
    # Beside the avatar rather than over it, so it covers neither the door
    # ahead nor the tutorial's ring there; its tail points back at the avatar.
    aside = c.get("aside", 0.0)
    yaw = math.radians(desc["camera"]["yaw"])
    at = [round(start[0] + aside * math.cos(yaw), 3), height, round(start[1] - aside * math.sin(yaw), 3)]
    tail = {"name": "Tail", "components": [rect((0, 0.5), (0, 0.5), (1, 0.5), (6, -14), (44, 44)),
                                           {"type": "Image", "sprite": "triangle_left", "color": "#ffffffee",
                                            "raycastTarget": False}]}
    label = world_label("avatarCloudPanel", "avatarCloud", (340, 100), 2.0, [
        tail, {"id": "avatarCloudText", "name": "Text", "components": [stretch(), text(c["text"], 34, "#202020")]}])
    return [{"id": "avatarCloud", "name": "AvatarCloud", "position": at,
             "components": [{"type": "CloudTracker", "trackObject": "avatar", "cloudText": "avatarCloudText:Text"}],
             "children": [label]}]


def walkable(desc):
    """The ground a tap can walk to: one box over the whole town on the Ground layer,
    and how the navigation mesh is laid over it for the avatar's size."""
    x0, z0, x1, z1 = desc["town"]["walkable"]
    a = desc["avatar"]
    return {"id": "walkable", "name": "WalkableGround", "layer": GROUND_LAYER,
            "position": [(x0 + x1) / 2, -0.5, (z0 + z1) / 2],
            "components": [{"type": "BoxCollider", "center": [0, 0, 0], "size": [x1 - x0, 1.0, z1 - z0]},
                           {"type": "NavMeshSurface", "agentRadius": a.get("radius", 0.35), "agentHeight": 1.8,
                            "cellSize": 0.25, "cellHeight": 0.1}]}


def tutorial_points(desc, shops_by_id):
    points = []
    for i, p in enumerate(desc["tutorial"]):
        at = p if isinstance(p, list) else out_of(shops_by_id[p]["front"], shops_by_id[p].get("face", "south"),
                                                   ENTRANCE_DEPTH / 2)
        points.append({"id": "tutorialPoint%d" % i, "name": "Point%d" % i, "position": [at[0], 0, at[1]]})
    return {"name": "TutorialPoints", "children": points}


def play_pieces(desc):
    shops_by_id = {s["id"]: s for s in desc["shops"]}
    icons = desc.get("taskIcons", {})
    entrances, spawns = [], []
    for s in desc["shops"]:
        e, spawn = entrance(s, icons.get(s["levelName"], ["task_" + s["levelName"]]))
        entrances.append(e)
        spawns.append(spawn)
    in_zone = {}
    for s in desc["shops"]:
        if "zone" in s:
            in_zone.setdefault(s["zone"], []).append(s["id"])
    titles = {}
    for s in desc["shops"]:
        titles.setdefault(s["levelName"], s["title"])
    zones = [zone(z, i, in_zone.get(i, []), titles) for i, z in enumerate(desc["zones"])]
    start_shop = shops_by_id[desc["avatar"]["startAt"]]
    start = out_of(start_shop["front"], start_shop.get("face", "south"), SPAWN_OUT)
    progress = {"id": "mapProgress", "name": "MapProgress",
                "components": [{"type": "MapProgress", "shopZone": [e["id"] for e in entrances],
                                "lockZone": [z["id"] for z in zones]}]}
    doors = []
    for s in desc["shops"]:
        face = s.get("face", "south")
        doors += [out_of(s["front"], face, ENTRANCE_DEPTH / 2), out_of(s["front"], face, SPAWN_OUT)]
    crowd, by_zone = crowd_pieces(desc, doors)
    for i, (points, walkers) in by_zone.items():
        lock = next(c for c in zones[i]["components"] if c["type"] == "LockZone")
        lock["wayPoints"], lock["npc"] = points, walkers
    return ([walkable(desc), progress, thing("Entrances", [0, 0, 0], children=entrances + spawns),
             thing("LockZones", [0, 0, 0], children=zones), tutorial_points(desc, shops_by_id)]
            + avatar(desc, start) + crowd + cloud(desc, start))
