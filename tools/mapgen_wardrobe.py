"""The world map generator's wardrobe, loot room and box shop: the rooms off
the edge of town where the avatar is dressed and boxes are opened, with the
camera placeholders the menu takes for them; the clothes library (its
catalogue and the avatar's pieces come from mapgen_clothes.py), the loot
vault; and their panels on the canvas.

    add_wardrobe(desc, objects)  adds all of it to the scene's objects

The leaderboard panel and the score panel are mapgen_clothes.py's side of
the wardrobe: the wardrobe panel has a slot for the score panel
("scorePanelSlot") and a button to the leaderboard when the description's
menus name one.
"""
from mapgen_clothes import clothes_library_entry
from mapgen_town import mesh, thing
from store_ui import centered, label, panel, rect, stretch, text
from mapgen_menus import MENU, button as menu_button

# The rooms stand far south of the town, each turned so that its camera
# looks 45 degrees away from the town: the map camera never sees them, and
# the town's floating labels, in front of the room cameras but well to the
# side, stay off their screens.
WARDROBE_ROOM = (0.0, 0.0, -290.0)
LOOT_ROOM = (40.0, 0.0, -290.0)
ROOM_YAW = 45
STAND_HEIGHT = 0.2
MODEL_HEIGHT = 0.9  # the avatar's model stands this far above its feet

VAULT = "lootVault:LootVault"
SHOP = "shopMenu:Shop"
LIBRARY = "clothesLibrary:ClothesLibrary"
CHANCES = "boxChances:BoxChanceInfo"
INK = "#202020"
NAVY = "#27405e"
SHEET = "#f7f7f9"

TABS = [("Hats", 0), ("Tops", 1), ("Bottoms", 2), ("Shoes", 3)]
BOXES = [("Mass", "MASS", "#3f8efc"), ("Brand", "BRAND", "#8e3ab5"), ("Limited", "LIMITED", "#f2a900"),
         ("Unique", "UNIQUE", "#d62828")]
# Box shop offers: name, price; the index is the box's rarity.
OFFERS = [("Mass box", 100), ("Brand box", 250), ("Limited box", 500)]
GRID_COLUMNS = 5
# The back and leaderboard buttons either side of the score panel, narrow
# enough that the three fit side by side on the narrowest canvas.
SIDE_BUTTON = 190
# The box shop's cards, with a margin either side on the narrowest canvas too.
PANEL_WIDTH = 920
STRIP_DROP = 170  # the loot room's strip and open button sit this far below the screen's middle
CELL = 190
# The wardrobe's grid: five across within the narrowest canvas a phone gives
# (978 units on a 1080 x 2340 screen).
GRID_CELL = 176
GRID_GAP = 14

# The objects the path header names: constant -> id.
WARDROBE_PATHS = {"kWardrobeMenu": "wardrobeMenu", "kWardrobeGrid": "wardrobeGrid", "kWardrobeStand": "wardrobeStand",
                  "kWardrobeCamera": "wardrobeCamera", "kLootRoomMenu": "lootroomMenu",
                  "kLootRoomCamera": "lootroomCamera", "kLootVault": "lootVault", "kBoxStand": "boxStand",
                  "kOpenButton": "openButton", "kSlotRoller": "slotRoller", "kSlotFrame": "slotFrame",
                  "kPrizeView": "prizeView", "kPrizeButton": "prizeButton", "kShopMenu": "shopMenu",
                  "kShopVideoButton": "shopVideo", "kShopBundleButton": "shopBundle", "kShopTimer": "shopTimer",
                  "kShopMoney": "shopMoney", "kBoxChances": "boxChances", "kWardrobeBack": "wardrobeBack",
                  "kLootRoomBack": "lootroomBack", "kShopBack": "shopBack", "kShopBoxesButton": "shopBoxes",
                  "kShopBoxesText": "shopBoxesText"}
WARDROBE_LISTS = {"kWardrobeTabs": ["tab" + name for name, _ in TABS],
                  "kBuyButtons": ["buy" + name for name, _, _ in BOXES[:len(OFFERS)]],
                  "kLootBoxButtons": ["boxButton" + name for name, _, _ in BOXES]}


def button(*args, **kwargs):
    """A menu button whose rounded corners keep their shape at any width."""
    entry = menu_button(*args, **kwargs)
    for component in entry["components"]:
        if component["type"] == "Image":
            component["imageType"] = "Sliced"
    return entry


def glow(shape, size, color, emission=1.0):
    """A part that lights itself: a bulb, a lamp's shade, a mirror's sheen."""
    return mesh(shape, size, color, materials=[{"color": color, "properties": [{"name": "_Emission",
                                                                                 "value": emission}]}],
                castShadows=False)


def room(name, origin, inside):
    """A room turned like the others; its camera looks along its +z at the stand at its origin."""
    return thing(name, origin, rotation=[0, ROOM_YAW, 0], children=inside)


def planks(width, depth, tones, plank=0.45):
    """A wooden floor: boards running away from the camera in alternating tones."""
    count = int(width / plank)
    return [thing("Plank", [-width / 2 + (i + 0.5) * plank, -0.05, 0],
                  [mesh("Box", [plank - 0.02, 0.1, depth], tones[i % len(tones)])]) for i in range(count)] + [
        thing("Boards", [0, -0.08, 0], [mesh("Box", [width, 0.1, depth], "#6e4b33")])]


def bulbs(points, color="#ffe9a8", size=0.11):
    return [thing("Bulb", p, [glow("Sphere", [size, size, size * 0.6], color)]) for p in points]


def mirror(x, z):
    """A tall dressing mirror with bulbs down both sides, as in a theatre's dressing room."""
    height, width, middle = 2.3, 1.15, 1.45
    parts = [thing("MirrorFrame", [x, middle, z], [mesh("Box", [width + 0.16, height + 0.16, 0.06], "#d9a84e")]),
             thing("MirrorGlass", [x, middle, z - 0.04], [glow("Box", [width, height, 0.02], "#cfe4ef", 0.25)]),
             thing("MirrorSheen", [x - 0.15, middle + 0.2, z - 0.06], rotation=[0, 0, 35],
                   components=[glow("Box", [0.16, 1.5, 0.01], "#e8f3f8", 0.5)]),
             thing("MirrorSheen2", [x + 0.12, middle - 0.25, z - 0.06], rotation=[0, 0, 35],
                   components=[glow("Box", [0.06, 1.0, 0.01], "#e8f3f8", 0.5)])]
    side = [(x + dx, middle - height / 2 + 0.2 + k * (height - 0.4) / 5, z - 0.07)
            for dx in (-(width / 2 + 0.16), width / 2 + 0.16) for k in range(6)]
    return parts + bulbs(side)


def rail(x0, x1, z, garments):
    """A clothes rail on two posts with a few pieces hung on it, turned a little toward the room."""
    top = 1.95
    parts = [thing("RailBar", [(x0 + x1) / 2, top, z], rotation=[0, 0, 90],
                   components=[mesh("Cylinder", [0.05, x1 - x0, 0.05], "#c9ccd4")])]
    for x in (x0, x1):
        parts += [thing("RailPost", [x, top / 2, z], [mesh("Cylinder", [0.06, top, 0.06], "#c9ccd4")]),
                  thing("RailFoot", [x, 0.03, z], [mesh("Box", [0.12, 0.06, 0.7], "#9aa0ad")])]
    step = (x1 - x0) / (len(garments) + 1)
    for i, (color, length) in enumerate(garments):
        gx = x0 + step * (i + 1)
        parts += [thing("Hanger", [gx, top - 0.09, z], rotation=[0, 55, 0],
                        components=[mesh("Box", [0.02, 0.05, 0.5], "#e8d3a8")]),
                  thing("Garment", [gx, top - 0.12 - length / 2, z], rotation=[0, 55, 0],
                        components=[mesh("Box", [0.1, length, 0.55], color, castShadows=False)])]
    return parts


def wardrobe_room():
    """A dressing room: boards, a round rug under the stand, a cream wall with
    a panelled dado, the mirror on the left, the rail on the right and warm
    lamps on the wall."""
    wall_z = 3.0
    inside = planks(12, 12, ["#c8976a", "#d2a679", "#bf8d60"])
    inside += [thing("Wall", [0, 3, wall_z], [mesh("Box", [12, 6, 0.2], "#f6e6ea")]),
               thing("Dado", [0, 0.55, wall_z - 0.11], [mesh("Box", [12, 1.1, 0.03], "#e6c7d3")]),
               thing("DadoRail", [0, 1.12, wall_z - 0.13], [mesh("Box", [12, 0.06, 0.05], "#ffffff")]),
               thing("Skirting", [0, 0.07, wall_z - 0.13], [mesh("Box", [12, 0.14, 0.05], "#ffffff")])]
    for i in range(-5, 6):
        inside.append(thing("DadoPanel", [i * 1.05, 0.56, wall_z - 0.125],
                            [mesh("Box", [0.85, 0.78, 0.02], "#edd3dd")]))
    # A pool of light on the wall behind the stand (opaque: nothing here is blended).
    inside.append(thing("WallGlow", [0, 2.0, wall_z - 0.12], rotation=[90, 0, 0],
                        components=[glow("Cylinder", [2.6, 0.01, 2.6], "#fbf0ee", 0.3)]))
    inside += [thing("Rug", [0, 0.005, 0], [mesh("Cylinder", [3.4, 0.01, 3.4], "#e48aae")]),
               thing("RugBand", [0, 0.011, 0], [mesh("Cylinder", [3.0, 0.01, 3.0], "#f5c2d4")]),
               thing("Stand", [0, STAND_HEIGHT / 2, 0], [mesh("Cylinder", [1.6, STAND_HEIGHT, 1.6], "#ffffff")]),
               thing("StandRim", [0, 0.03, 0], [mesh("Cylinder", [1.7, 0.06, 1.7], "#d9a84e")])]
    inside += mirror(-1.8, wall_z - 0.2)
    inside += rail(1.2, 3.2, 2.2, [("#3f8efc", 0.9), ("#f2a900", 0.7), ("#2e9e4f", 1.05), ("#d62828", 0.8),
                                   ("#8e3ab5", 0.95)])
    # Shoes lined up under the rail and a hat box beside the mirror.
    for i, color in enumerate(["#27405e", "#d62828", "#f7f1ea"]):
        for dx in (-0.07, 0.07):
            inside.append(thing("Shoe", [1.6 + i * 0.55 + dx, 0.06, 1.7], [mesh("Box", [0.1, 0.12, 0.26], color)]))
    inside += [thing("HatBox", [-3.0, 0.25, 2.3], [mesh("Cylinder", [0.6, 0.5, 0.6], "#f2b8cc")]),
               thing("HatBoxLid", [-3.0, 0.52, 2.3], [mesh("Cylinder", [0.64, 0.06, 0.64], "#ffffff")])]
    for x in (-3.4, 3.4):
        inside += [thing("Sconce", [x, 2.7, wall_z - 0.16], [mesh("Box", [0.08, 0.3, 0.08], "#d9a84e")]),
                   thing("SconceShade", [x, 2.92, wall_z - 0.25], [glow("Cylinder", [0.36, 0.3, 0.36], "#fff3d6")])]
    return inside


def loot_room():
    """A treasure room for opening boxes: tiles, a glowing dais under the box,
    shelves of boxes in the four rarities' colours along the wall, and lamps."""
    wall_z = 3.0
    inside = [thing("Floor", [0, -0.05, 0], [mesh("Box", [12, 0.1, 12], "#2b3557")])]
    # Tiles only where the camera sees the floor; the plain floor runs on beyond.
    for i in range(-4, 4):
        for j in range(-5, 3):
            if (i + j) % 2 == 0:
                inside.append(thing("Tile", [i + 0.5, 0.003, j + 0.5], [mesh("Box", [0.96, 0.01, 0.96], "#34406a")]))
    inside += [thing("Wall", [0, 3, wall_z], [mesh("Box", [12, 6, 0.2], "#3b3470")]),
               thing("WallBand", [0, 2.55, wall_z - 0.11], [glow("Box", [12, 0.08, 0.03], "#ffd23f", 0.8)]),
               thing("Skirting", [0, 0.08, wall_z - 0.11], [mesh("Box", [12, 0.16, 0.03], "#2a2550")])]
    # Shelves of boxes either side, each box in a rarity's colour with its ribbon.
    colors = [color for _, _, color in BOXES]
    for side in (-1, 1):
        x = side * 2.4
        for level in range(3):
            y = 0.45 + level * 0.75
            inside.append(thing("Shelf", [x, y, wall_z - 0.35], [mesh("Box", [2.0, 0.06, 0.5], "#c9a27e")]))
            for k in range(3):
                color = colors[(level + k + (side > 0)) % len(colors)]
                size = 0.36 + 0.08 * ((k + level) % 2)
                bx = x - 0.6 + k * 0.6
                inside += [thing("Box", [bx, y + 0.03 + size / 2, wall_z - 0.35], [mesh("Box", [size] * 3, color)]),
                           thing("Ribbon", [bx, y + 0.03 + size / 2, wall_z - 0.35],
                                 [mesh("Box", [size * 0.2, size + 0.01, size + 0.01], "#ffd23f")])]
        for dx in (-1.0, 1.0):
            inside.append(thing("ShelfSide", [x + dx, 1.25, wall_z - 0.35], [mesh("Box", [0.06, 2.5, 0.5], "#b08a66")]))
        inside += [thing("Lamp", [side * 4.2, 2.9, wall_z - 0.2], [glow("Sphere", [0.4, 0.4, 0.2], "#fff3c4")]),
                   thing("LampArm", [side * 4.2, 2.6, wall_z - 0.12], [mesh("Box", [0.08, 0.5, 0.08], "#d9a84e")])]
    # A carpet with gold edges leads up to the dais from the door behind the camera.
    inside += [thing("Carpet", [0, 0.012, -3.6], [mesh("Box", [1.1, 0.01, 4.8], "#47306e")]),
               thing("CarpetEdge", [-0.58, 0.013, -3.6], [mesh("Box", [0.06, 0.01, 4.8], "#c9a640")]),
               thing("CarpetEdge", [0.58, 0.013, -3.6], [mesh("Box", [0.06, 0.01, 4.8], "#c9a640")])]
    # The dais: a glowing ring under the stand, and the stand itself.
    inside += [thing("Dais", [0, 0.04, 0], [mesh("Cylinder", [2.6, 0.08, 2.6], "#4b57a0")]),
               thing("DaisGlow", [0, 0.085, 0], [glow("Cylinder", [2.3, 0.01, 2.3], "#ffd23f", 0.9)]),
               thing("DaisTop", [0, 0.09, 0], [mesh("Cylinder", [2.1, 0.01, 2.1], "#5e6bb8")]),
               thing("Stand", [0, STAND_HEIGHT / 2, 0], [mesh("Cylinder", [1.6, STAND_HEIGHT, 1.6], "#ffffff")])]
    return inside


def placeholder(oid, name, height, distance, pitch):
    """A camera whose pose the menu lends the map camera; the menu turns it off."""
    return {"id": oid, "name": name, "position": [0, height, -distance], "rotation": [pitch, 0, 0],
            "components": [{"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 60}]}


def world(desc):
    ui_refs = {"clothesPickerRef": "ClothesPicker", "emptyCellRef": "EmptyCell",
               "clothesGridRect": "wardrobeGrid:RectTransform", "clothesFX": "ClothesFX", "fxScale": 1,
               "wardrobePoint": "wardrobeStand"}
    # The model faces -z, so on the stand it faces the room's camera.
    stand = {"id": "wardrobeStand", "name": "WardrobeStand", "position": [0, STAND_HEIGHT + MODEL_HEIGHT, 0]}
    box_stand = {"id": "boxStand", "name": "BoxStand", "position": [0, STAND_HEIGHT, 0]}
    vault = {"id": "lootVault", "name": "LootVault",
             "components": [{"type": "LootVault",
                             "lootBoxRef": ["LootBox" + name for name, _, _ in BOXES],
                             "lootBoxButton": ["boxButton%s:LootBoxButton" % name for name, _, _ in BOXES],
                             "boxSpawnPoint": "boxStand", "openButton": "openButton",
                             "slotRoller": "slotRoller:SlotRoller", "prizeViewer": "prizeView:PrizeViewer"}]}
    # The model stands in the upper half, above the wardrobe's sheet; the
    # box above the roller's band.
    return [room("WardrobeRoom", WARDROBE_ROOM,
                 wardrobe_room() + [stand, placeholder("wardrobeCamera", "WardrobeCamera", 1.15, 5.4, 14.6)]),
            room("LootRoom", LOOT_ROOM,
                 loot_room() + [box_stand, placeholder("lootroomCamera", "LootRoomCamera", 2.4, 5.4, 29)]),
            clothes_library_entry(ui_refs), vault]


# ---- panels ----

def back_button(oid):
    return button(oid, "BackButton", rect((0, 1), (0, 1), (0, 1), (36, -36), (SIDE_BUTTON, 120)), "Back", MENU,
                  "ActivePlayMenu", color=NAVY, caption_size=44)


def wardrobe_menu(desc):
    tabs = [button("tab" + name, name + "Tab",
                   # A quarter of the sheet each, so a narrower phone narrows the tabs rather than losing one.
                   rect((i / 4, 1), ((i + 1) / 4, 1), (0.5, 1), (0, -24), (-18, 110)), name, LIBRARY,
                   "ShowClothesCategory", argument=index, color="#ffffff", caption_color=INK, caption_size=40)
            for i, (name, index) in enumerate(TABS)]
    # The open tab stands out; the others are dimmed by the sheet's button group.
    for tab, (_, index) in zip(tabs, TABS):
        clicks = next(c for c in tab["components"] if c["type"] == "Button")["onClick"]
        clicks.append({"target": "wardrobeSheet:ButtonGroup", "method": "HihtlightButton", "argument": index})
    grid_width = GRID_COLUMNS * GRID_CELL + (GRID_COLUMNS - 1) * GRID_GAP
    grid = {"id": "wardrobeGrid", "name": "Grid",
            "components": [rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -160), (grid_width, 830)),
                           {"type": "GridLayoutGroup", "cellSize": [GRID_CELL, GRID_CELL], "spacing": [GRID_GAP, GRID_GAP],
                            "constraint": "FixedColumnCount", "constraintCount": GRID_COLUMNS,
                            "childAlignment": "UpperLeft"}]}
    sheet = panel("wardrobeSheet", "Sheet", SHEET, tabs + [grid],
                  rect_component=rect((0, 0), (1, 0), (0.5, 0), (0, 0), (0, 1020)), active=True,
                  components=[{"type": "ButtonGroup", "buttons": ["tab%s:Button" % name for name, _ in TABS]}])
    top = [back_button("wardrobeBack"),
           {"id": "scorePanelSlot", "name": "ScorePanelSlot",
            "components": [rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -36), (500, 150))]}]
    if "leaderboard" in desc.get("menus", {}):
        top.append(button("wardrobeLeaders", "LeaderboardButton",
                          rect((1, 1), (1, 1), (1, 1), (-36, -36), (SIDE_BUTTON, 120)),
                          "Top", MENU, "ActiveLeaderBoardMenu", color="#f2a900", caption_size=44))
    return panel("wardrobeMenu", "WardrobeMenu", "#00000000", top + [sheet], catches_touch=False)


def outline_bars(color, thickness):
    """A hollow frame: four bars along the edges of its parent."""
    sides = [("Top", (0, 1), (1, 1), (0.5, 1), (0, thickness)), ("Bottom", (0, 0), (1, 0), (0.5, 0), (0, thickness)),
             ("Left", (0, 0), (0, 1), (0, 0.5), (thickness, 0)), ("Right", (1, 0), (1, 1), (1, 0.5), (thickness, 0))]
    return [{"name": name, "components": [rect(a, b, p, size=size),
                                          {"type": "Image", "color": color, "raycastTarget": False}]}
            for name, a, b, p, size in sides]


def slot_roller():
    """The strip runs across the middle of the screen under a fixed frame."""
    holder = {"id": "slots", "name": "Slots",
              "components": [rect((0.5, 0.5), (0.5, 0.5), (0, 0.5), (0, 0), (0, 340))]}
    frame = {"id": "slotFrame", "name": "Frame", "active": False,
             "components": [rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 0), (CELL + 8, CELL + 8)),
                            {"type": "Image", "color": "#00000000", "raycastTarget": False}],
             "children": outline_bars("#ffd23f", 8)}
    band = {"name": "Band", "components": [rect((0, 0.5), (1, 0.5), (0.5, 0.5), (0, 0), (0, 380)),
                                           {"type": "Image", "color": "#10203acc", "raycastTarget": False}]}
    # Below the middle, so the box on its stand stays in view above it.
    return {"id": "slotRoller", "name": "SlotRoller",
            "components": [rect((0, 0), (1, 1), pos=(0, -STRIP_DROP)), {"type": "SlotRoller", "clothesPickerRef": "ClothesPicker",
                                       "slotsHolder": "slots:RectTransform",
                                       "outlineObject": "slotFrame:RectTransform"}],
            "children": [band, holder, frame]}


def prize_view():
    sell = {"id": "prizeSellGroup", "name": "Sell", "active": False,
            "components": [centered((0, -330), (400, 90))],
            "children": [label("Price", "+50$", 60, "#1a9e3a", oid="prizeSell")]}
    card = panel("prizeCard", "Card", "#ffffff", [
        label("New", "NEW!", 90, "#d62828", centered((0, 420), (800, 120)), oid="prizeNew"),
        label("Rarity", "Mass market", 54, NAVY, centered((0, 310), (800, 80)), oid="prizeRarity"),
        {"id": "prizeRays", "name": "Rays", "components": [centered((0, 20), (560, 560)),
                                                          {"type": "Image", "sprite": "star", "color": "#ffd23f80",
                                                           "raycastTarget": False}]},
        {"id": "prizeIco", "name": "Icon", "components": [centered((0, 20), (380, 380)),
                                                         {"type": "Image", "preserveAspect": True,
                                                          "raycastTarget": False}]},
        sell,
        {"id": "prizeButton", "name": "TakeButton",
         "components": [centered((0, -450), (520, 140)), {"type": "Image", "color": "#2e9e4f", "sprite": "button"},
                        {"type": "Button", "onClick": [{"target": VAULT, "method": "GetLoot"}]}],
         "children": [label("Label", "Take it!", 56, "#ffffff", oid="prizeButtonText")]}],
        rect_component=centered((0, 0), (900, 1100)), active=True)
    return panel("prizeView", "PrizeView", "#000000aa", [card],
                 components=[{"type": "PrizeViewer", "rays": "prizeRays", "clothesIco": "prizeIco:Image",
                              "newText": "prizeNew:Text", "buttonText": "prizeButtonText:Text",
                              "rarityText": "prizeRarity:Text", "sellText": "prizeSell:Text",
                              "sellObject": "prizeSellGroup"}])


def box_buttons():
    """The boxes a player holds, one card per rarity along the bottom: the
    box in its colour, its name and how many are waiting."""
    buttons = []
    for i, (name, rarity, color) in enumerate(BOXES):
        bid = "boxButton" + name
        buttons.append({"id": bid, "name": name + "Box",
                        "components": [rect((i / 4, 0), ((i + 1) / 4, 0), (0.5, 0), (0, 40), (-24, 250)),
                                       {"type": "Image", "color": color, "sprite": "button", "imageType": "Sliced",
                                        "shadow": True},
                                       {"type": "Button", "onClick": [{"target": VAULT, "method": "SpawnLootBoxOf",
                                                                       "argument": i}]},
                                       {"type": "LootBoxButton", "rarity": rarity, "button": bid + ":Button",
                                        "boxCountText": bid + "Count:Text"}],
                        "children": [{"name": "Box", "components": [
                                         rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -14), (110, 110)),
                                         {"type": "Image", "sprite": "gift_box", "color": "#ffffff",
                                          "preserveAspect": True, "raycastTarget": False}]},
                                     label("Name", name, 38, "#ffffff", rect((0, 0), (1, 0), (0.5, 0), (0, 70),
                                                                             (0, 50))),
                                     label("Count", "x0", 46, "#ffffff", rect((0, 0), (1, 0), (0.5, 0), (0, 14),
                                                                              (0, 56)), oid=bid + "Count")]})
    return buttons


def lootroom_menu():
    # Where the strip runs once the box is open.
    open_button = button("openButton", "OpenButton", centered((0, -STRIP_DROP), (560, 170)),
                         "Open", VAULT, "OpenCurrentBox", color="#2e9e4f", caption_size=60, active=False)
    title = label("Title", "Loot room", 80, "#ffffff", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -40), (700, 110)))
    return panel("lootroomMenu", "LootRoomMenu", "#00000000",
                 [back_button("lootroomBack"), title] + box_buttons() + [open_button, slot_roller(), prize_view()],
                 catches_touch=False)


def chance_panel():
    box = panel("boxChanceBox", "Box", "#ffffff", [
        label("Title", "", 50, INK, centered((0, 170), (760, 150)), oid="chanceTitle"),
        label("Text", "", 44, "#5a6270", centered((0, -20), (760, 220)), oid="chanceText"),
        button(None, "CloseButton", centered((0, -200), (400, 120)), "OK", CHANCES, "ClosePanel", color=NAVY)],
        rect_component=centered((0, 0), (860, 600)), active=True)
    return {"id": "boxChances", "name": "BoxChances",
            "components": [stretch(), {"type": "BoxChanceInfo", "windowPanel": "boxChanceWindow",
                                       "titleText": "chanceTitle:Text", "descriptionText": "chanceText:Text"}],
            "children": [panel("boxChanceWindow", "Window", "#000000aa", [box], active=True)]}


def offer(i, name, price):
    bid = "buy" + BOXES[i][0]
    y = 420 - i * 250
    card = {"name": BOXES[i][0] + "Offer",
            "components": [centered((0, y), (PANEL_WIDTH, 220)),
                           {"type": "Image", "color": "#ffffff", "sprite": "panel", "imageType": "Sliced"}],
            "children": [
                {"name": "Box", "components": [rect((0, 0.5), (0, 0.5), (0, 0.5), (20, 0), (150, 150)),
                                               {"type": "Image", "color": BOXES[i][2], "sprite": "gift_box",
                                                "preserveAspect": True, "raycastTarget": False}]},
                # The name stops short of the "?" button, which sits next to the price.
                label("Name", name, 48, INK, rect((0, 0.5), (0, 0.5), (0, 0.5), (186, 0), (310, 100)),
                      alignment="MiddleLeft"),
                button(None, "InfoButton", rect((1, 0.5), (1, 0.5), (1, 0.5), (-318, 0), (90, 90)), "?", CHANCES,
                       "ActivePanel", argument=i, color=NAVY, caption_size=48),
                button(bid, "BuyButton", rect((1, 0.5), (1, 0.5), (1, 0.5), (-24, 0), (280, 130)), "%d$" % price,
                       SHOP, "BuyBox", argument=i, caption_size=52)]}
    return card


def shop_menu():
    money = {"name": "Money", "components": [rect((1, 1), (1, 1), (1, 1), (-36, -36), (360, 120)),
                                             {"type": "Image", "color": "#00000066", "sprite": "panel",
                                              "imageType": "Sliced", "raycastTarget": False}],
             "children": [label("Text", "0$", 60, "#ffffff", oid="shopMoney")]}
    gifts = [button("shopVideo", "VideoGift", centered((0, -360), (PANEL_WIDTH, 150)), "+100$ for a video", SHOP,
                    "RewardShopVideo", color="#f2a900", caption_size=50),
             {"id": "shopBundle", "name": "FreeBundle",
              "components": [centered((0, -560), (PANEL_WIDTH, 190)),
                             {"type": "Image", "color": "#2e9e4f", "sprite": "button", "imageType": "Sliced"},
                             {"type": "Button", "onClick": [{"target": SHOP, "method": "RewardShopBundle"}]}],
              "children": [label("Label", "Free bundle: box + 200$", 48, "#ffffff", rect((0, 0.5), (1, 1))),
                           label("Timer", "00:00:00", 46, "#ffffff", rect((0, 0), (1, 0.5)), oid="shopTimer")]}]
    # The boxes a player has and has not opened yet, kept across a quit: back
    # into the loot room from here.
    boxes = button("shopBoxes", "MyBoxes", centered((0, -760), (PANEL_WIDTH, 150)), "My boxes x0", SHOP, "OpenBoxes",
                   color=NAVY, caption_size=50)
    boxes["children"][-1]["id"] = "shopBoxesText"
    title = label("Title", "Box shop", 90, NAVY, rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -190), (900, 120)))
    offers = [offer(i, name, price) for i, (name, price) in enumerate(OFFERS)]
    shop = {"type": "Shop", "buyButton": ["%s:Button" % WARDROBE_LISTS["kBuyButtons"][i] for i in range(len(OFFERS))],
            "boxPrice": [price for _, price in OFFERS], "rewardButton": "shopVideo:Button",
            "freePackButton": "shopBundle:Button", "moneyText": "shopMoney:Text", "timerText": "shopTimer:Text",
            "boxesButton": "shopBoxes:Button", "boxesText": "shopBoxesText:Text"}
    return panel("shopMenu", "ShopMenu", "#e9eef5", [back_button("shopBack"), money, title] + offers + gifts +
                 [boxes, chance_panel()], components=[shop])


def add_wardrobe(desc, objects):
    """The rooms and components into the scene, the panels onto its canvas and
    the camera placeholders onto its menu controller."""
    objects.extend(world(desc))
    menu = next(o for o in objects if o.get("id") == "mainMenu")["components"][0]
    menu["clothesCamera"] = "wardrobeCamera:Camera"
    menu["lootroomCamera"] = "lootroomCamera:Camera"
    canvas = next(o for o in objects if o.get("id") == "canvas")
    # Under the options and start screens, which come last and draw on top.
    at_index = next(i for i, c in enumerate(canvas["children"]) if c["id"] == "loadingMenu")
    canvas["children"][at_index:at_index] = [wardrobe_menu(desc), lootroom_menu(), shop_menu()]
