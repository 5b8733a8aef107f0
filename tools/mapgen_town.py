"""The world map generator's scenery: the grass, the roads with their
markings, the paved blocks and lawns, the houses, the shop buildings with
their names, trees, hedges, lamps, benches, the fountain, parked cars and the
harbour. Nothing here has behaviour; the map's pieces that do live in
mapgen_play.py.

Positions are [x, z] on the ground (x east, z north) unless a height is
given. The map's camera looks north-east from the south-west, so a front
that faces south or west is the one the player sees; buildings take their
"face" from the description.
"""

# The ground's layers, bottom to top, as heights of their top faces; each is
# a thin box so nothing shimmers where two of them meet.
GRASS_TOP = 0.0
ROAD_TOP = 0.02
PAVING_TOP = 0.06
LAWN_TOP = 0.09
SIDEWALK = 1.2      # the paved ring between a block's edge and its lawn
DASH_LENGTH = 1.4   # the road's centre line: dashes and gaps
DASH_GAP = 1.6
FACE_YAW = {"south": 0, "west": 90, "north": 180, "east": -90}
ROOF_PITCH = 0.6    # a house's roof rises this much of half its width

ASPHALT = "#5f6672"
MARKING = "#f4f1e8"
PAVING = "#e4ddcf"
KERB = "#cfc6b4"


def blocker(size, center=(0, None, 0)):
    """A collider the navigation mesh keeps the walkers clear of; centred on
    its object unless told, standing on the ground."""
    cy = size[1] / 2 if center[1] is None else center[1]
    return {"type": "BoxCollider", "center": [round(center[0], 3), round(cy, 3), round(center[2], 3)],
            "size": [round(v, 3) for v in size]}


def mesh(shape, size, color, **extra):
    m = {"type": "MeshRenderer", "shape": shape, "size": [round(v, 3) for v in size],
         "materials": [{"color": color}]}
    m.update(extra)
    return m


def thing(name, position, components=(), children=(), rotation=None, **extra):
    entry = {"name": name, "position": [round(v, 3) for v in position]}
    if rotation:
        entry["rotation"] = rotation
    if components:
        entry["components"] = list(components)
    if children:
        entry["children"] = list(children)
    entry.update(extra)
    return entry


def slab(name, rect, top, thickness, color, **extra):
    """A thin box over the ground rectangle rect = [x0, z0, x1, z1] whose top is at `top`."""
    x0, z0, x1, z1 = rect
    return thing(name, [(x0 + x1) / 2, top - thickness / 2, (z0 + z1) / 2],
                 [mesh("Box", [x1 - x0, thickness, z1 - z0], color)], **extra)


def local_to_world(at, yaw, dx, dz):
    """A point dx to the right and dz behind a front centred at `at` that faces `yaw`."""
    import math
    a = math.radians(yaw)
    # local +x is the front's right as seen by someone facing it, local +z goes in
    return [at[0] + dx * math.cos(a) + dz * math.sin(a), at[1] - dx * math.sin(a) + dz * math.cos(a)]


# ---- ground ----

def grass(bounds, color):
    return slab("Grass", bounds, GRASS_TOP, 0.1, color)


def road(r, width):
    """An asphalt strip between two points on one axis, with its dashed centre line."""
    (x0, z0), (x1, z1) = r["from"], r["to"]
    along_x = z0 == z1
    half = width / 2
    rect = [min(x0, x1), z0 - half, max(x0, x1), z0 + half] if along_x else \
        [x0 - half, min(z0, z1), x0 + half, max(z0, z1)]
    dashes = []
    start, end = (min(x0, x1), max(x0, x1)) if along_x else (min(z0, z1), max(z0, z1))
    skip = [c for c in r.get("crossings", [])]
    pos, i = start + DASH_GAP, 0
    while pos + DASH_LENGTH < end:
        mid = pos + DASH_LENGTH / 2
        if all(abs(mid - c) > width / 2 + 0.6 for c in skip):
            size = [DASH_LENGTH, 0.01, 0.14] if along_x else [0.14, 0.01, DASH_LENGTH]
            at = [mid, ROAD_TOP + 0.005, z0] if along_x else [x0, ROAD_TOP + 0.005, mid]
            dashes.append(thing("Dash%d" % i, at, [mesh("Box", size, MARKING)]))
            i += 1
        pos += DASH_LENGTH + DASH_GAP
    entry = slab(r["name"], rect, ROAD_TOP, 0.05, ASPHALT)
    # the dashes are placed in world units: keep them as siblings, not children of a scaled box
    return [entry] + [dict(d, name=r["name"] + d["name"]) for d in dashes]


def block(b, lawn_color):
    """A city block: a paved ring (the sidewalk) around a lawn. A lawn is a
    garden the avatar keeps off, so it never walks behind the houses on it
    out of the camera's sight; a park's lawn is walked on."""
    x0, z0, x1, z1 = b["rect"]
    pieces = [slab(b["name"] + "Paving", b["rect"], PAVING_TOP, 0.06, b.get("paving", PAVING))]
    if b.get("lawn", True):
        inner = [x0 + SIDEWALK, z0 + SIDEWALK, x1 - SIDEWALK, z1 - SIDEWALK]
        lawn = slab(b["name"] + "Lawn", inner, LAWN_TOP, 0.05, b.get("lawnColor", lawn_color))
        if not b.get("park", False):
            lawn["components"].append(blocker([inner[2] - inner[0], 1.0, inner[3] - inner[1]], (0, 0.5, 0)))
        pieces.append(lawn)
    return pieces


def water(rect):
    return [slab("Water", rect, -0.05, 0.1, "#3f9fd8"),
            slab("Quay", [rect[0], rect[1] - 0.6, rect[2], rect[1]], PAVING_TOP + 0.1, 0.5, KERB)]


# ---- buildings ----

def windows(width, height, floors, depth_half, color="#bfe3f5"):
    """Window panes on the front (-z) face, `floors` rows of them, above the ground floor."""
    panes = []
    if floors < 1:
        return panes
    columns = max(1, int(width // 2.2))
    spacing = width / columns
    for f in range(floors):
        y = 2.2 + f * 1.6
        if y + 0.5 > height:
            break
        for c in range(columns):
            x = -width / 2 + spacing * (c + 0.5)
            panes.append(thing("Window%d_%d" % (f, c), [x, y, -depth_half - 0.02],
                               [mesh("Quad", [0.8, 0.9, 0.01], color)]))
    return panes


def house(h, index):
    """A house with a gable roof: a box turned 45 degrees about its ridge and half sunk into the walls."""
    w, ht, d = h["size"]
    yaw = FACE_YAW[h.get("face", "south")]
    roof_half = w / 2 ** 0.5 + 0.15
    # The turned box is squashed upright by its holder: a low roof hides less of the street behind.
    roof = thing("Roof", [0, 0, 0], [mesh("Box", [roof_half, roof_half, d + 0.4], h.get("roof", "#c4553b"))],
                 rotation=[0, 0, 45])
    body = [thing("Walls", [0, ht / 2, 0], [mesh("Box", [w, ht, d], h.get("wall", "#f3e6cf"))]),
            {"name": "RoofHolder", "position": [0, ht, 0], "scale": [1, ROOF_PITCH, 1], "children": [roof]},
            thing("Door", [0, 0.9, -d / 2 - 0.02], [mesh("Quad", [0.9, 1.8, 0.01], h.get("door", "#7a4b2a"))]),
            thing("Chimney", [w * 0.25, ht + w * 0.25 * ROOF_PITCH + 0.3, d * 0.2],
                  [mesh("Box", [0.45, 0.8, 0.45], "#8b5e4a")])]
    body += windows(w, ht, 1, d / 2)
    # the door's windows sit beside it on the ground floor
    for side in (-1, 1):
        if w >= 4:
            body.append(thing("GroundWindow%d" % side, [side * w * 0.3, 1.2, -d / 2 - 0.02],
                              [mesh("Quad", [0.9, 0.9, 0.01], "#bfe3f5")]))
    return thing("House%d" % index, [h["at"][0], PAVING_TOP, h["at"][1]], [blocker([w, ht, d])], children=body,
                 rotation=[0, yaw, 0])


def shop_building(s):
    """A store with its name over the door: a flat-roofed hall, a glass front, an awning in the
    store's colour and a sign board that carries the name on its front."""
    w, ht, d = s["size"]
    accent = s.get("accent", "#d62828")
    parts = [
        thing("Walls", [0, ht / 2, 0], [mesh("Box", [w, ht, d], s.get("wall", "#f4efe4"))]),
        thing("Parapet", [0, ht + 0.15, 0], [mesh("Box", [w + 0.3, 0.3, d + 0.3], s.get("trim", "#d9d2c3"))]),
        thing("RoofTop", [0, ht + 0.31, 0], [mesh("Box", [w - 0.5, 0.02, d - 0.5], "#a9a49a")]),
        thing("Vent0", [-w * 0.22, ht + 0.6, d * 0.15], [mesh("Box", [1.2, 0.6, 0.9], "#c9ccd1")]),
        thing("Vent1", [w * 0.25, ht + 0.55, -d * 0.1], [mesh("Box", [0.9, 0.5, 0.9], "#c9ccd1")]),
        thing("Glass", [0, 1.35, -d / 2 - 0.02], [mesh("Quad", [w - 1.2, 2.1, 0.01], "#a9d8f0")]),
        thing("Door", [0, 1.2, -d / 2 - 0.03], [mesh("Quad", [1.6, 2.3, 0.01], "#3b4a5a")]),
        thing("Awning", [0, 2.75, -d / 2 - 0.55], [mesh("Box", [w - 0.6, 0.12, 1.2], accent)],
              rotation=[-18, 0, 0]),
        thing("Sign", [0, ht - 0.8, -d / 2 - 0.12],
              [mesh("Box", [min(w - 0.6, max(4.0, 0.62 * len(s["title"]))), 1.1, 0.2], accent, label=s["title"])]),
    ]
    for side in (-1, 1):
        parts.append(thing("Planter%d" % side, [side * (w / 2 - 0.6), 0.35, -d / 2 - 0.5],
                           [mesh("Box", [0.8, 0.7, 0.6], "#8a6a4f")],
                           children=[thing("Shrub", [0, 0.55, 0], [mesh("Sphere", [0.8, 0.7, 0.6], "#4c9a3c")])]))
    yaw = FACE_YAW[s.get("face", "south")]
    # the hall stands behind its front, which is the point given
    centre = local_to_world(s["front"], yaw, 0, d / 2)
    return thing("Building_" + s["id"], [centre[0], PAVING_TOP, centre[1]], [blocker([w, ht, d])], children=parts,
                 rotation=[0, yaw, 0])


# ---- small things ----

TREE_GREENS = ["#3f9a3a", "#4fae45", "#2f8a3c", "#5bb84a"]


def tree(at, index, scale=1.0, solid=True):
    green = TREE_GREENS[index % len(TREE_GREENS)]
    s = scale * (0.9 + 0.1 * (index % 3))
    return thing("Tree%d" % index, [at[0], PAVING_TOP, at[1]], [blocker([0.7, 1.4, 0.7])] if solid else [], children=[
        thing("Trunk", [0, 0.7 * s, 0], [mesh("Cylinder", [0.3 * s, 1.4 * s, 0.3 * s], "#7a5232")]),
        thing("Crown", [0, 2.0 * s, 0], [mesh("Sphere", [2.0 * s, 2.2 * s, 2.0 * s], green)]),
        thing("Top", [0.2 * s, 2.9 * s, -0.1 * s], [mesh("Sphere", [1.2 * s, 1.2 * s, 1.2 * s], green)])])


def hedge(rect, index):
    entry = slab("Hedge%d" % index, rect, PAVING_TOP + 0.8, 0.8, "#3d7f35")
    entry["components"].append(blocker([rect[2] - rect[0], 0.8, rect[3] - rect[1]], (0, 0, 0)))
    return entry


def lamp(at, index):
    return thing("Lamp%d" % index, [at[0], PAVING_TOP, at[1]], [blocker([0.3, 3.0, 0.3])], children=[
        thing("Post", [0, 1.5, 0], [mesh("Cylinder", [0.12, 3.0, 0.12], "#3a3f47")]),
        thing("Light", [0, 3.1, 0], [mesh("Sphere", [0.45, 0.45, 0.45], "#fff2b0")])])


def bench(at, yaw, index):
    return thing("Bench%d" % index, [at[0], PAVING_TOP, at[1]], [blocker([1.6, 0.9, 0.6])], rotation=[0, yaw, 0],
                 children=[
        thing("Seat", [0, 0.45, 0], [mesh("Box", [1.6, 0.1, 0.5], "#a8683c")]),
        thing("Back", [0, 0.75, 0.22], [mesh("Box", [1.6, 0.45, 0.08], "#a8683c")]),
        thing("Legs", [0, 0.2, 0], [mesh("Box", [1.4, 0.4, 0.4], "#3a3f47")])])


def fountain(at):
    return thing("Fountain", [at[0], PAVING_TOP, at[1]], [blocker([3.8, 1.2, 3.8])], children=[
        thing("Basin", [0, 0.3, 0], [mesh("Cylinder", [4.0, 0.6, 4.0], "#d8d2c4")]),
        thing("Pool", [0, 0.58, 0], [mesh("Cylinder", [3.5, 0.05, 3.5], "#59b3e6")]),
        thing("Column", [0, 1.1, 0], [mesh("Cylinder", [0.5, 1.2, 0.5], "#d8d2c4")]),
        thing("Spray", [0, 1.9, 0], [mesh("Sphere", [0.9, 0.7, 0.9], "#bfe6fb")])])


CAR_COLORS = ["#e04b3c", "#3b82d6", "#f2c12e", "#ffffff", "#39a96b"]


def car(at, yaw, index):
    color = CAR_COLORS[index % len(CAR_COLORS)]
    wheels = [thing("Wheel%d" % i, [x, 0.3, z], [mesh("Cylinder", [0.6, 0.25, 0.6], "#22252a")], rotation=[0, 0, 90])
              for i, (x, z) in enumerate([(-0.8, -1.2), (0.8, -1.2), (-0.8, 1.2), (0.8, 1.2)])]
    return thing("Car%d" % index, [at[0], ROAD_TOP, at[1]], [blocker([1.8, 1.5, 3.7])], rotation=[0, yaw, 0],
                 children=[
        thing("Body", [0, 0.6, 0], [mesh("Box", [1.7, 0.6, 3.6], color)]),
        thing("Cabin", [0, 1.15, 0.2], [mesh("Box", [1.5, 0.55, 1.9], "#cfe8f5")]),
        thing("Roof", [0, 1.45, 0.2], [mesh("Box", [1.5, 0.06, 1.8], color)])] + wheels)


def boat(at, index):
    return thing("Boat%d" % index, [at[0], 0.0, at[1]], children=[
        thing("Hull", [0, 0.25, 0], [mesh("Box", [1.6, 0.6, 4.0], "#ffffff")]),
        thing("Stripe", [0, 0.45, 0], [mesh("Box", [1.65, 0.12, 4.05], "#2b6cb0")]),
        thing("Mast", [0, 2.0, 0.2], [mesh("Cylinder", [0.1, 3.2, 0.1], "#6b5b4b")]),
        thing("Sail", [0, 2.2, 0.8], [mesh("Quad", [0.02, 2.4, 1.4], "#fff7e0")], rotation=[0, 90, 0])])


def lighthouse(at):
    return thing("Lighthouse", [at[0], PAVING_TOP, at[1]], [blocker([1.8, 6.0, 1.8])], children=[
        thing("Tower", [0, 3.0, 0], [mesh("Cylinder", [1.6, 6.0, 1.6], "#ffffff")]),
        thing("Band", [0, 3.5, 0], [mesh("Cylinder", [1.65, 1.0, 1.65], "#d62828")]),
        thing("Lamp", [0, 6.5, 0], [mesh("Cylinder", [1.2, 1.0, 1.2], "#fff2b0")]),
        thing("Cap", [0, 7.2, 0], [mesh("Sphere", [1.4, 0.8, 1.4], "#d62828")])])


PROPS = {
    "bench": lambda p, i: bench(p["at"], FACE_YAW[p.get("face", "south")], i),
    "lamp": lambda p, i: lamp(p["at"], i),
    "fountain": lambda p, i: fountain(p["at"]),
    "car": lambda p, i: car(p["at"], p.get("yaw", 0), i),
    "boat": lambda p, i: boat(p["at"], i),
    "lighthouse": lambda p, i: lighthouse(p["at"]),
}


def forest(bounds, town, spacing=3.2):
    """Trees on the grass around the town, on a jittered grid so the edge of the map reads as woods."""
    x0, z0, x1, z1 = bounds
    tx0, tz0, tx1, tz1 = town
    trees, i = [], 0
    x = x0 + spacing / 2
    while x < x1:
        z = z0 + spacing / 2
        while z < z1:
            # a fixed jitter from the cell, so the output never changes between runs
            h = (int((x + 100) * 7.31) * 73856093) ^ (int((z + 100) * 3.17) * 19349663)
            jx, jz = ((h % 97) / 97 - 0.5) * spacing * 0.6, (((h // 97) % 89) / 89 - 0.5) * spacing * 0.6
            px, pz = x + jx, z + jz
            outside = px < tx0 - 2 or px > tx1 + 2 or pz < tz0 - 2 or pz > tz1 + 2
            if outside and h % 5 != 0:
                trees.append(tree([round(px, 2), round(pz, 2)], 1000 + i, 1.0 + (h % 7) / 10, solid=False))
                i += 1
            z += spacing
        x += spacing
    return trees


def scenery(desc):
    """Every piece of scenery, grouped under one root per kind so the scene stays readable."""
    town = desc["town"]
    ground = [grass(town["bounds"], town.get("grass", "#86c95c"))]
    for r in town["roads"]:
        ground += road(r, town.get("roadWidth", 4))
    for b in town["blocks"]:
        ground += block(b, town.get("lawn", "#7cc35a"))
    if "water" in town:
        ground += water(town["water"])
    buildings = [shop_building(s) for s in desc["shops"]]
    buildings += [house(h, i) for i, h in enumerate(town.get("houses", []))]
    green = [tree(t, i) for i, t in enumerate(town.get("trees", []))]
    green += [hedge(r, i) for i, r in enumerate(town.get("hedges", []))]
    if "forest" in town:
        green += forest(town["forest"], town["walkable"])
    props = [PROPS[p["kind"]](p, i) for i, p in enumerate(town.get("props", []))]
    return [thing("Ground", [0, 0, 0], children=ground),
            thing("Buildings", [0, 0, 0], children=buildings),
            thing("Greenery", [0, 0, 0], children=green),
            thing("Props", [0, 0, 0], children=props)]
