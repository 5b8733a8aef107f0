"""The store generator's room: the hall around the aisle and its lines, drawn
from a description's `look` so each store is a place of its own while the
aisle, racks and cash box keep one layout.

    "look": {
      "floor":   {"color": "#d9d4c7", "texture": "tiles", "tile": 0.6, "runner": "#c9c2b0"},
      "walls":   {"color": "#f1eee6", "band": "#d62828", "bandText": "#ffffff"},
      "ceiling": {"color": "#f4f4f2", "height": 3.6},
      "lights":  {"color": "#fff8e8", "intensity": 1.2, "rows": 3, "spacing": 3.0},
      "rack":    "#e9edf2",
      "topper":  "board"
    }

The floor's texture is one of the renderer's generated patterns ("tiles",
"checker", "wood", "grid"), repeated every `tile` metres and tinted by its
colour; the runner is a strip of a second colour along the aisle. The walls
carry a band of signage with the store's title over panels ("wallpanels" by
default); the ceiling's tiles close the hall, so no view from the aisle or a
line reaches the sky. The scene's one light shines from above and never
reaches a face turned down, so the ceiling shows part of its own colour
(CEILING_GLOW) and the light panels all of theirs, dimmed by an intensity
under 1. Every rack gets a facing of the store's
rack colour over its back and a topper in its department's colour along
each line: a "board" over the racks, or an "awning" of stripes sloping over
their fronts, as market stalls have.
"""

DEFAULT_LOOK = {
    "floor": {"color": "#d9d4c7", "texture": "tiles", "tile": 0.6, "runner": "#cfc8b6"},
    "walls": {"color": "#f1eee6", "band": "#d62828", "bandText": "#ffffff", "texture": "wallpanels"},
    "ceiling": {"color": "#f4f4f2", "height": 3.6, "texture": "ceiling"},
    "lights": {"color": "#fff8e8", "intensity": 1.2, "rows": 3, "spacing": 3.0},
    "rack": "#e9edf2",
    "topper": "board",
}
TOPPERS = ("board", "awning")
DOWN_SHADE = 0.35

WALL_THICKNESS = 0.2
FRONT_Z = -4.6        # the front wall, behind the cash box and the walkers' lanes
BEHIND_LAST_RACK = 2.2  # the back wall stands this far behind the deepest rack
END_MARGIN = 4.0      # the end walls stand this far beyond the first and last waypoints
BAND_HEIGHT = 0.5
BAND_BELOW_CEILING = 0.35
RUNNER_WIDTH = 1.6
PANEL_SIZE = [1.4, 0.05, 0.4]
PANEL_PITCH = 1.2     # the walls' panels, metres wide
CEILING_TILE = 0.6    # the ceiling's tiles, metres square
CEILING_GLOW = 0.55


def look_of(desc):
    """The description's look over the defaults, section by section."""
    given = desc.get("look", {})
    look = {}
    for key, default in DEFAULT_LOOK.items():
        if isinstance(default, dict):
            look[key] = dict(default, **given.get(key, {}))
        else:
            look[key] = given.get(key, default)
    for key in given:
        if key not in DEFAULT_LOOK:
            raise ValueError("look has no section %r (known: %s)" % (key, ", ".join(DEFAULT_LOOK)))
    if look["topper"] not in TOPPERS:
        raise ValueError("look's topper %r is none of %s" % (look["topper"], ", ".join(TOPPERS)))
    return look


def _box(name, position, size, color, rotation=None, label=None, texture=None, scale=None, emission=None):
    material = {"color": color}
    if texture:
        material.update({"texture": texture, "textureScale": scale})
    if emission is not None:
        material["properties"] = [{"name": "_Emission", "value": emission}]
    renderer = {"type": "MeshRenderer", "shape": "Box", "size": [round(v, 3) for v in size],
                "materials": [material]}
    if label:
        renderer["label"] = label
    entry = {"name": name, "position": [round(v, 3) for v in position], "components": [renderer]}
    if rotation:
        entry["rotation"] = rotation
    return entry


def glow(color, intensity):
    """A '#rrggbb' colour times `intensity`, as the float triple materials take."""
    rgb = [int(color[i:i + 2], 16) / 255.0 for i in (1, 3, 5)]
    return [round(c * intensity, 3) for c in rgb]


def room_bounds(category_count, deepest_rack_z, aisle_spacing):
    """(x_min, x_max, z_min, z_max) of the hall's inner walls."""
    x_min = -END_MARGIN
    x_max = (category_count - 1) * aisle_spacing + END_MARGIN
    return x_min, x_max, FRONT_Z, deepest_rack_z + BEHIND_LAST_RACK


def room_entries(desc, look, bounds):
    x_min, x_max, z_min, z_max = bounds
    length, depth = x_max - x_min, z_max - z_min
    mid_x, mid_z = (x_min + x_max) / 2, (z_min + z_max) / 2
    height = look["ceiling"]["height"]
    floor, walls = look["floor"], look["walls"]
    tile = floor["tile"]
    objects = [{"name": "Floor", "position": [round(mid_x, 3), 0, round(mid_z, 3)],
                "components": [{"type": "MeshRenderer", "shape": "Plane", "size": [round(length, 3), 1, round(depth, 3)],
                                "materials": [{"color": floor["color"], "texture": floor["texture"],
                                               "textureScale": [round(length / tile, 3), round(depth / tile, 3)]}]}]}]
    if floor.get("runner"):
        # The aisle's runner: the shopper walks it at z 0.3, the cart beside it.
        objects.append({"name": "AisleRunner", "position": [round(mid_x, 3), 0.005, 0.3],
                        "components": [{"type": "MeshRenderer", "shape": "Plane",
                                        "size": [round(length, 3), 1, RUNNER_WIDTH],
                                        "materials": [{"color": floor["runner"]}]}]})

    half = WALL_THICKNESS / 2
    y = height / 2

    def wall(name, position, size, run):
        # Panels about PANEL_PITCH wide and a storey high, however long the wall.
        return _box(name, position, size, walls["color"], texture=walls["texture"],
                    scale=[round(run / PANEL_PITCH, 3), 1])

    ceiling = look["ceiling"]
    objects += [
        wall("BackWall", [mid_x, y, z_max + half], [length + 2 * WALL_THICKNESS, height, WALL_THICKNESS], length),
        wall("FrontWall", [mid_x, y, z_min - half], [length + 2 * WALL_THICKNESS, height, WALL_THICKNESS], length),
        wall("NearWall", [x_min - half, y, mid_z], [WALL_THICKNESS, height, depth], depth),
        wall("FarWall", [x_max + half, y, mid_z], [WALL_THICKNESS, height, depth], depth),
        # The light never reaches a face turned down: the ceiling shows its own
        # colour, partly, so its tiles read without a light of their own.
        _box("Ceiling", [mid_x, height + half, mid_z], [length + 2 * WALL_THICKNESS, WALL_THICKNESS, depth + 2 * WALL_THICKNESS],
             ceiling["color"], texture=ceiling["texture"],
             scale=[round(length / CEILING_TILE, 3), round(depth / CEILING_TILE, 3)], emission=CEILING_GLOW),
    ]
    objects += band_entries(desc, walls, bounds, height)
    objects += light_entries(look["lights"], bounds, height)
    return objects


def band_entries(desc, walls, bounds, height):
    """A band of signage round the hall just under the ceiling, the store's
    title on it where the shopper looks: down the aisle at the far wall, back
    up it at the near wall, and over the cash box on the front wall."""
    x_min, x_max, z_min, z_max = bounds
    length, depth = x_max - x_min, z_max - z_min
    mid_x, mid_z = (x_min + x_max) / 2, (z_min + z_max) / 2
    y = height - BAND_BELOW_CEILING - BAND_HEIGHT / 2
    inset = 0.02
    title = desc.get("title", desc["scene"])
    band = walls["band"]
    # A box shows its label on its -z face; each band is turned so that face looks into the hall.
    objects = [
        _box("BandBack", [mid_x, y, z_max - inset], [length, BAND_HEIGHT, 0.02], band),
        _box("BandFront", [mid_x, y, z_min + inset], [length, BAND_HEIGHT, 0.02], band, rotation=[0, 180, 0]),
        _box("BandNear", [x_min + inset, y, mid_z], [depth, BAND_HEIGHT, 0.02], band, rotation=[0, -90, 0]),
        _box("BandFar", [x_max - inset, y, mid_z], [depth, BAND_HEIGHT, 0.02], band, rotation=[0, 90, 0]),
    ]
    sign = [min(5.0, depth - 1), BAND_HEIGHT * 0.8, 0.02]
    objects += [
        _box("TitleFar", [x_max - 2 * inset, y, 0.3], sign, walls["bandText"], rotation=[0, 90, 0], label=title),
        _box("TitleNear", [x_min + 2 * inset, y, 0.3], sign, walls["bandText"], rotation=[0, -90, 0], label=title),
    ]
    # Over the front wall, one title every two lines: the cash box view always shows one.
    step = 8.0
    x = x_min + 4.0
    i = 0
    while x < x_max - 2.0:
        objects.append(_box("TitleFront%d" % i, [x, y, z_min + 2 * inset], [3.0, BAND_HEIGHT * 0.8, 0.02],
                            walls["bandText"], rotation=[0, 180, 0], label=title))
        x += step
        i += 1
    return objects


def light_entries(lights, bounds, height):
    """Rows of light panels under the ceiling, along the aisle."""
    x_min, x_max, z_min, z_max = bounds
    rows = max(1, int(lights["rows"]))
    objects = []
    margin = 1.2
    for r in range(rows):
        z = z_min + margin + (z_max - z_min - 2 * margin) * (r + 0.5) / rows
        x, i = x_min + margin, 0
        while x <= x_max - margin:
            objects.append({"name": "Light%d_%d" % (r, i), "position": [round(x, 3), round(height - 0.03, 3), round(z, 3)],
                            "components": [{"type": "MeshRenderer", "shape": "Box", "size": PANEL_SIZE,
                                            "castShadows": False,
                                            "materials": [{"color": lights["color"], "texture": "lightpanel",
                                                           "properties": [{"name": "_Emission",
                                                                           "value": min(1.0, lights["intensity"])}]}]}]})
            x += lights["spacing"]
            i += 1
    return objects


def line_dressing(index, rack_x, first_z, last_z, rack_color, accent, topper="board"):
    """A line's racks dressed as one run of shelving: a facing of the store's
    rack colour over their back boards and a topper in the department's
    colour along the whole line. Meshes only, so taps still meet the
    products and shelves alone. The racks face -x, where the shopper walks
    the line; `first_z` and `last_z` are the centres of its first and last
    rack, each 1.5 long."""
    length = last_z - first_z + 1.5
    mid_z = (first_z + last_z) / 2
    facing = _box("Facing%d" % index, [rack_x + 0.197, 0.95, mid_z], [0.006, 1.86, length - 0.04], rack_color)
    if topper == "awning":
        # Turned about z so its front edge (-x) hangs lower than its back.
        # The shopper sees it from below, where only the ambient light
        # reaches: its colour is raised most of the way to showing as given.
        awning = _box("Awning%d" % index, [rack_x - 0.08, 2.12, mid_z], [0.62, 0.02, length + 0.06],
                      glow(accent, 0.8 / DOWN_SHADE), rotation=[0, 0, 14], texture="stripes",
                      scale=[1, round(4 * length, 2)])
        return [facing, awning]
    return [facing, _box("Topper%d" % index, [rack_x + 0.12, 2.0, mid_z], [0.22, 0.16, length], accent)]
