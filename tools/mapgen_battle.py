"""The world map generator's fashion battle: the stage off the edge of town
where the avatar meets a rival, with the camera placeholder the menu takes
for it; the rival templates, dressed in pieces of the clothes catalogue; the
win and lose effects; the FashionBattle component; the battle menu's panel;
and the battle panel (button, countdown, video unlock) on the play panel.

    add_battle(desc, objects)  adds all of it to the scene's objects

The stage needs the description's menus to name "battle" and "leaderboard"
(the rivals borrow the leaderboard's names).
"""
import math

from mapgen_clothes import SLOTS, load_catalogue, piece_colors, wear
from mapgen_menus import MENU, button, find
from mapgen_town import mesh, thing
from store_ui import centered, label, panel, rect, stretch

# Beside the wardrobe and the loot room, far south of the town and turned
# the same way, so neither the map camera nor the other rooms' cameras see it.
STAGE = (80.0, 0.0, -290.0)
STAGE_YAW = 45
STAGE_HEIGHT = 0.25
MODEL_HEIGHT = 0.9  # a figure's model stands this far above its feet
FIGURE_Y = STAGE_HEIGHT + MODEL_HEIGHT
# Where the two walk in from (off screen at the sides) and where they stop;
# both paths are the same length, so the rival arrives with the avatar.
ENTER_X = 3.4
STOP_X = 0.95
# Each figure turns a little toward the other; the models face -z.
TURN = 28

FIGHT = "fashionBattle:FashionBattle"
PANEL = "battlePanel:BattlePanel"
NAVY = "#27405e"
INK = "#202020"
GOLD = "#f2a900"
RED = "#d62828"
GREEN = "#2e9e4f"

# Rival figures: skin tone and how many variants of each part they pick from.
RIVALS = [("rivalA", "RivalA", "#e8b48a"), ("rivalB", "RivalB", "#8d5a3b"), ("rivalC", "RivalC", "#f6d5b8")]
VARIANTS = 4

BATTLE_PATHS = {"kFashionBattle": "fashionBattle", "kBattleMenu": "battleMenu", "kBattleCamera": "battleCamera",
                "kBattleFightButton": "battleFight", "kBattleScore1": "battleScore1",
                "kBattleScore2": "battleScore2", "kBattleScoreText1": "battleScoreText1",
                "kBattleScoreText2": "battleScoreText2", "kBattleRivalName": "battleRivalName",
                "kBattleWin": "battleWin", "kBattleLose": "battleLose", "kBattleReward": "battleReward",
                "kBattleNewVideo": "battleNewVideo", "kBattleWinMap": "battleWinMap",
                "kBattleWinShop": "battleWinShop", "kBattleWinRealShop": "battleWinRealShop",
                "kBattleWinFreeBox": "battleWinFreeBox", "kBattleLoseMap": "battleLoseMap",
                "kBattleLoseDressUp": "battleLoseDressUp", "kBattleLoseShop": "battleLoseShop",
                "kBattleLoseFreeBox": "battleLoseFreeBox", "kBattlePlayerPoint": "battlePlayerPoint",
                "kBattlePlayerPoint2": "battlePlayerPoint2", "kBattleEnemyPoint": "battleEnemyPoint",
                "kBattleEnemyPoint2": "battleEnemyPoint2", "kBattleLosePoint": "battleLosePoint",
                "kBattlePanel": "battlePanel", "kBattlePanelButton": "battlePanelButton",
                "kBattlePanelTimer": "battlePanelTimer", "kBattlePanelVideo": "battlePanelVideo",
                "kBattlePanelBadge": "battlePanelBadge", "kBattlePanelGlow": "battlePanelGlow"}
BATTLE_LISTS = {"kBattleRivals": [oid for oid, _, _ in RIVALS]}


def animator(states, default):
    return {"type": "Animator", "defaultState": default,
            "states": [{"name": s, "length": 0.6, "loop": s in ("Idle", "Walking")} for s in states]}


def spread(pieces, count, offset):
    """`count` pieces spread over the list, starting `offset` in, so each
    rival draws from its own share of the catalogue."""
    step = max(1, len(pieces) // count)
    return [pieces[(offset + i * step) % len(pieces)] for i in range(min(count, len(pieces)))]


def rival(oid, name, skin, index, catalogue):
    """A figure like the avatar's: a body and one variant of each outfit part
    shown at a time. Only single-slot pieces, so no part hides another."""
    by_slot = {slot: [p for p in catalogue if p["slots"] == [slot]] for slot in SLOTS}
    parts = {}
    children = [wear(oid + "Body", "Body", "AvatarBody", [skin], True),
                wear(oid + "Briefs", "Briefs", "AvatarBriefs", ["#f7f1ea"], True)]
    for slot in SLOTS:
        ids = []
        for k, piece in enumerate(spread(by_slot[slot], VARIANTS, index * 2 + 1)):
            pid = "%s_%s%d" % (oid, slot.lower(), k)
            children.append(wear(pid, piece["name"], piece["style"], piece_colors(piece), False))
            ids.append(pid)
        parts[slot] = ids
    return {"id": oid, "name": name, "active": False,
            "components": [animator(["Idle", "Walking", "LookLeft", "KickLeft"], "Idle"),
                           {"type": "BattleEnemy", "headItems": parts["HEAD"], "bodyItems": parts["BODY"],
                            "legsItems": parts["LEGS"], "footsItems": parts["FOOTS"]}],
            "children": children}


def burst(oid, name, colors, radius):
    """Sparks in a ring, in the effect's x-y plane; spawned, it is turned to lie flat."""
    sparks = []
    for i in range(10):
        a = 2 * math.pi * i / 10
        size = 0.12 if i % 2 else 0.18
        sparks.append(thing("Spark%d" % i, [radius * math.cos(a), radius * math.sin(a), 0.15 * (i % 3)],
                            [mesh("Sphere", [size, size, size], colors[i % len(colors)])]))
    return {"id": oid, "name": name, "active": False, "children": sparks}


def point(oid, name, x, z, yaw):
    return {"id": oid, "name": name, "position": [x, FIGURE_Y, z], "rotation": [0, yaw, 0]}


def glow(shape, size, color, emission=1.0):
    """A part that lights itself: a bulb, a neon strip, a beam of light."""
    return mesh(shape, size, color, materials=[{"color": color, "properties": [{"name": "_Emission",
                                                                                 "value": emission}]}],
                castShadows=False)


# The catwalk: a wide stage across the back where the two stand, and a
# tongue running from its front edge toward the audience and the camera.
MAIN_STAGE = (-4.6, -0.9, 4.6, 2.9)  # x0, z0, x1, z1
RUNWAY_WIDTH = 1.3
RUNWAY_END = -7.0
WALL_Z = 3.2
NIGHT = "#1b1430"
CROWD = ["#120c20", "#1a1230", "#0e0a18", "#21173a"]


def runway_lights(x, z0, z1, color):
    """Little lamps along one edge of a stretch of the catwalk, every half metre."""
    count = int(abs(z1 - z0) / 0.5)
    return [thing("Lamp", [x, STAGE_HEIGHT + 0.02, z0 + (z1 - z0) * (i + 0.5) / count],
                  [glow("Sphere", [0.09, 0.06, 0.09], color)]) for i in range(count)]


def backdrop():
    """The wall behind the stage: deep panels split by neon strips, an arch of
    bulbs round the entrance in the middle, the two sides' banners, and a
    lighting truss across the top."""
    parts = [thing("Wall", [0, 3.5, WALL_Z], [mesh("Box", [18, 7, 0.2], "#2a1c48")])]
    for i in range(-6, 7):
        x = i * 1.1
        parts.append(thing("Panel", [x, 3.2, WALL_Z - 0.12], [mesh("Box", [0.9, 5.6, 0.04],
                                                                     "#3b2864" if i % 2 else "#33225a")]))
        if abs(x) > 1.6:
            parts.append(thing("Neon", [x + 0.55, 3.2, WALL_Z - 0.14],
                               [glow("Box", [0.05, 5.6, 0.03], "#ff5fa2" if i % 2 else "#9b6bff")]))
    # The entrance the two come out of: a lit frame and a curtain behind it.
    parts += [thing("Curtain", [0, 1.9, WALL_Z - 0.16], [mesh("Box", [2.4, 3.4, 0.04], "#7a1f4f")]),
              thing("ArchTop", [0, 3.65, WALL_Z - 0.18], [mesh("Box", [2.8, 0.14, 0.06], "#f7f1ea")]),
              thing("ArchLeft", [-1.35, 1.9, WALL_Z - 0.18], [mesh("Box", [0.14, 3.5, 0.06], "#f7f1ea")]),
              thing("ArchRight", [1.35, 1.9, WALL_Z - 0.18], [mesh("Box", [0.14, 3.5, 0.06], "#f7f1ea")])]
    for k in range(9):
        parts.append(thing("Bulb", [-1.2 + 2.4 * k / 8, 3.65, WALL_Z - 0.22],
                           [glow("Sphere", [0.1, 0.1, 0.06], "#ffe9a8")]))
    for k in range(7):
        for side in (-1, 1):
            parts.append(thing("Bulb", [side * 1.35, 0.5 + 3.0 * k / 6, WALL_Z - 0.22],
                               [glow("Sphere", [0.1, 0.1, 0.06], "#ffe9a8")]))
    # Each side's banner hangs behind where it stands: its colour with a white star-like disc.
    for side, color in ((-1, "#3f8efc"), (1, RED)):
        x = side * 2.45
        parts += [thing("Banner%d" % (side + 1), [x, 2.9, WALL_Z - 0.2], [mesh("Box", [1.0, 2.6, 0.04], color)]),
                  thing("BannerTip", [x, 1.6, WALL_Z - 0.2], rotation=[0, 0, 45],
                        components=[mesh("Box", [0.7, 0.7, 0.04], color)]),
                  thing("BannerPole", [x, 4.25, WALL_Z - 0.24], [mesh("Cylinder", [0.06, 1.3, 0.06], "#d9d2c3")],
                        rotation=[0, 0, 90]),
                  thing("BannerBadge", [x, 3.3, WALL_Z - 0.24], rotation=[90, 0, 0],
                        components=[mesh("Cylinder", [0.6, 0.02, 0.6], "#ffffff")]),
                  thing("BannerDot", [x, 3.3, WALL_Z - 0.26], rotation=[90, 0, 0],
                        components=[mesh("Cylinder", [0.36, 0.02, 0.36], color)])]
    # The truss with its lamps, pointing down at the stage.
    parts.append(thing("Truss", [0, 5.2, 0.6], [mesh("Box", [9, 0.18, 0.18], "#50506a")]))
    for k in range(7):
        x = -3.6 + 1.2 * k
        parts += [thing("Can", [x, 5.0, 0.6], rotation=[20, 0, 0],
                        components=[mesh("Cylinder", [0.32, 0.36, 0.32], "#23232e")]),
                  thing("Lens", [x, 4.82, 0.53], rotation=[20, 0, 0],
                        components=[glow("Cylinder", [0.26, 0.02, 0.26], "#fff3c4")])]
    return parts


def catwalk():
    x0, z0, x1, z1 = MAIN_STAGE
    half = RUNWAY_WIDTH / 2
    parts = [thing("Floor", [0, -0.05, -4], [mesh("Box", [24, 0.1, 22], NIGHT)]),
             thing("Stage", [(x0 + x1) / 2, STAGE_HEIGHT / 2, (z0 + z1) / 2],
                   [mesh("Box", [x1 - x0, STAGE_HEIGHT, z1 - z0], "#b4a4d8")]),
             thing("StageEdge", [(x0 + x1) / 2, STAGE_HEIGHT / 2, z0 - 0.01],
                   [glow("Box", [x1 - x0, 0.05, 0.02], "#ff5fa2")]),
             thing("Runway", [0, STAGE_HEIGHT / 2, (z0 + RUNWAY_END) / 2],
                   [mesh("Box", [RUNWAY_WIDTH, STAGE_HEIGHT, z0 - RUNWAY_END], "#e9a3c6")]),
             thing("RunwayStripe", [0, STAGE_HEIGHT + 0.004, (z1 - 0.3 + RUNWAY_END) / 2],
                   [mesh("Box", [0.36, 0.01, z1 - 0.3 - RUNWAY_END], "#f7e3ee")]),
             # The line the two stand on, across the stage.
             thing("Carpet", [0, STAGE_HEIGHT + 0.005, 0.3], [mesh("Box", [x1 - x0, 0.01, 0.9], "#d62828")])]
    parts += runway_lights(-half - 0.02, z0, RUNWAY_END, "#ffe9a8")
    parts += runway_lights(half + 0.02, z0, RUNWAY_END, "#ffe9a8")
    # Where each stops: a bright pool of the truss's light on the carpet,
    # fading out in a paler ring. Opaque, so the software rasteriser on a
    # phone never blends a screenful of light beams.
    for side in (-1, 1):
        x = side * STOP_X
        parts += [thing("Spot%d" % (side + 1), [x, STAGE_HEIGHT + 0.012, 0.3],
                        [glow("Cylinder", [1.2, 0.01, 1.2], "#fff0b8", 0.8)]),
                  thing("Pool%d" % (side + 1), [x, STAGE_HEIGHT + 0.009, 0.3],
                        [glow("Cylinder", [1.8, 0.01, 1.8], "#e9d9b6", 0.4)])]
    return parts


def crowd():
    """The front rows either side of the catwalk, seated and seen from
    behind: dark figures along the bottom of the view, a few holding up a
    phone with its screen lit."""
    people = []
    for r, z in enumerate((-3.3, -2.5)):
        for side in (-1, 1):
            for k in range(4):
                x = side * (RUNWAY_WIDTH / 2 + 0.32 + k * 0.55 + (r % 2) * 0.2)
                tone = CROWD[(k + r + (side > 0)) % len(CROWD)]
                height = 1.05 + 0.08 * ((k * 7 + r * 3 + (side > 0)) % 3)
                member = [thing("Body", [0, height * 0.38, 0], [mesh("Capsule", [0.52, height * 0.76, 0.36], tone)]),
                          thing("Head", [0, height - 0.12, 0], [mesh("Sphere", [0.25, 0.28, 0.25], tone)])]
                if (k + r) % 3 == 1:
                    member.append(thing("Phone", [0.2 * side, height + 0.12, 0.05],
                                        [glow("Box", [0.1, 0.17, 0.02], "#cfe6ff")]))
                people.append(thing("Fan", [x, 0, z + 0.08 * (k % 2)], children=member))
    return people


def stage(catalogue):
    floor = catwalk() + backdrop() + crowd()
    points = [point("battlePlayerPoint", "PlayerPoint", -ENTER_X, 0.3, -TURN),
              point("battlePlayerPoint2", "PlayerPoint2", -STOP_X, 0.3, -TURN),
              point("battleEnemyPoint", "EnemyPoint", ENTER_X, 0.3, TURN),
              point("battleEnemyPoint2", "EnemyPoint2", STOP_X, 0.3, TURN),
              # Knocked back and aside, off the carpet.
              point("battleLosePoint", "LosePoint", -2.3, 1.3, -70)]
    # Above the front rows, pitched down so the catwalk fills the lower half.
    camera = {"id": "battleCamera", "name": "BattleCamera", "position": [0, 2.5, -5.6], "rotation": [13, 0, 0],
              "components": [{"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 60}]}
    templates = {"name": "Templates",
                 "children": [rival(oid, name, skin, i, catalogue) for i, (oid, name, skin) in enumerate(RIVALS)]
                 + [burst("battleWinFX", "WinFX", ["#ffd23f", "#ffffff", "#f2a900"], 0.55),
                    burst("battleLoseFX", "LoseFX", ["#5a6270", "#8a9bb0"], 0.4)]}
    return thing("BattleStage", STAGE, rotation=[0, STAGE_YAW, 0], children=floor + points + [camera, templates])


def fashion_battle():
    return {"id": "fashionBattle", "name": "FashionBattle",
            "components": [{"type": "FashionBattle", "animatorUI": "battleMenu:Animator", "winFX": "battleWinFX",
                            "loseFX": "battleLoseFX", "playerPoint": "battlePlayerPoint",
                            "playerPoint2": "battlePlayerPoint2", "enemyPoint": "battleEnemyPoint",
                            "enemyPoint2": "battleEnemyPoint2", "losePoint": "battleLosePoint",
                            "winPanel": "battleWin", "losePanel": "battleLose", "RVbutton": "battleNewVideo",
                            "battleButton": "battleFight", "scorePanel1": "battleScore1",
                            "scorePanel2": "battleScore2", "centerPoint1": "battleScore1",
                            "centerPoint2": "battleScore2", "scoreText1": "battleScoreText1:Text",
                            "scoreText2": "battleScoreText2:Text", "enemyNameText": "battleRivalName:Text",
                            "rewardText": "battleReward:Text", "playerAnimator": "avatarModel:Animator",
                            "enemies": ["%s:BattleEnemy" % oid for oid, _, _ in RIVALS],
                            "rankView": "leaderMenu:RankView", "battlePanel": PANEL, "rewardMoney": 500,
                            "enemyScores": [20, 100, 210, 320]}]}


# ---- the battle menu ----

def score_card(oid, text_id, x, caption, color, name_id=None):
    title = label("Caption", caption, 44, "#ffffff", rect((0, 1), (1, 1), (0.5, 1), (0, -8), (0, 64)), oid=name_id)
    return {"id": oid, "name": oid[0].upper() + oid[1:], "active": False,
            "components": [rect((0.5, 1), (0.5, 1), (0.5, 1), (x, -330), (420, 250)),
                           {"type": "Image", "color": color, "sprite": "panel", "imageType": "Sliced",
                            "raycastTarget": False}],
            "children": [title,
                         {"name": "Crown", "components": [rect((0, 0), (0, 0), (0, 0), (24, 24), (110, 110)),
                                                          {"type": "Image", "sprite": "fashioncrown_0",
                                                           "raycastTarget": False}]},
                         label("Score", "0", 110, "#ffffff", rect((0, 0), (1, 1), (0.5, 0.5), (50, -24), (-120, -64)),
                               oid=text_id)]}


def result_card(oid, name, title, title_color, lines, buttons):
    body = [label("Title", title, 96, title_color, rect((0, 1), (1, 1), (0.5, 1), (0, -30), (0, 120)))] + lines
    rows = []
    for i, entry in enumerate(buttons):
        row, col = divmod(i, 2)
        entry["components"][0] = rect((col / 2, 0), ((col + 1) / 2, 0), (0.5, 0), (0, 40 + (len(buttons) - 1) // 2
                                                                                      * 150 - row * 150), (-40, 130))
        rows.append(entry)
    height = 330 + ((len(buttons) + 1) // 2) * 150
    return {"id": oid, "name": name, "active": False,
            "components": [rect((0, 0), (1, 0), (0.5, 0), (0, 40), (-60, height), safe=True),
                           {"type": "Image", "color": "#ffffff", "sprite": "panel", "imageType": "Sliced"}],
            "children": body + rows}


def action(oid, caption, target, method, color, also=None):
    entry = button(oid, caption.replace(" ", "") + "Button", stretch(), caption, target, method, color=color,
                   caption_size=44)
    if also:
        clicks = next(c for c in entry["components"] if c["type"] == "Button")["onClick"]
        clicks.append(also)
    return entry


def battle_menu(spec):
    title = label("Title", "Fashion battle", 84, "#ffffff", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -170), (960, 120)))
    vs = label("Versus", "VS", 90, GOLD, rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -800), (160, 120)))
    fight = button("battleFight", "FightButton", rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 120), (620, 170), safe=True),
                   "Battle!", FIGHT, "StartBattle", color=RED, caption_size=72, active=False)
    win = result_card("battleWin", "WinPanel", "You win!", GREEN,
                      [label("Reward", "+500$", 80, GOLD, rect((0, 1), (1, 1), (0.5, 1), (0, -150), (0, 100)),
                             oid="battleReward")],
                      [action("battleNewVideo", "Battle again", FIGHT, "OnNewBattleButton", GOLD),
                       action("battleWinFreeBox", "Free box", PANEL, "OnFreeBoxButton", "#8e3ab5"),
                       action("battleWinShop", "Box shop", PANEL, "ActiveShop", NAVY),
                       action("battleWinRealShop", "Packs", PANEL, "ActiveRealShop", NAVY),
                       action("battleWinMap", "Map", PANEL, "ExitBattle", GREEN)])
    # The dress-up button clears the stage (which restarts the countdown)
    # before the menu takes the avatar back to the wardrobe.
    lose = result_card("battleLose", "LosePanel", "You lost!", RED,
                       [label("Hint", "Better clothes raise your score", 46, "#5a6270",
                              rect((0, 1), (1, 1), (0.5, 1), (0, -150), (0, 80)))],
                       [action("battleLoseDressUp", "Dress up", FIGHT, "OnExitBattle", GOLD,
                               also={"target": MENU, "method": "ActiveExitBattleMenu"}),
                        action("battleLoseFreeBox", "Free box", PANEL, "OnFreeBoxButton", "#8e3ab5"),
                        action("battleLoseShop", "Box shop", PANEL, "ActiveShop", NAVY),
                        action("battleLoseMap", "Map", PANEL, "ExitBattle", GREEN)])
    for card in (win, lose):
        for child in card["children"]:
            if child.get("id") == "battleNewVideo":
                child["active"] = False
    cards = [score_card("battleScore1", "battleScoreText1", -250, "You", "#3f8efc"),
             score_card("battleScore2", "battleScoreText2", 250, "Rival", RED, name_id="battleRivalName")]
    return panel(spec["panel"], "BattleMenu", "#00000000", [title, vs] + cards + [fight, win, lose],
                 catches_touch=False,
                 components=[animator(["Idle", "Fight", "LoseShow"], "Idle")])


def battle_panel():
    """The play panel's battle button down the left edge: the glow behind it
    while a battle is ready, its countdown, the ready badge and the video
    that unlocks it at once."""
    glow = {"id": "battlePanelGlow", "name": "Glow", "active": False,
            "components": [rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (40, 40)),
                           {"type": "Image", "sprite": "star", "color": "#ffd23fcc", "raycastTarget": False}]}
    press = {"id": "battlePanelButton", "name": "Button",
             "components": [stretch(), {"type": "Image", "color": "#ffffff", "sprite": "button"},
                            {"type": "Button", "interactable": False, "pressedColor": "#b8b8b8",
                             "onClick": [{"target": PANEL, "method": "OnBattleButtonPress"}]}],
             "children": [label("Label", "Battle", 42, INK, rect((0, 0.5), (1, 1), (0.5, 0.5), (0, -6), (0, 0))),
                          label("Timer", "00:00:00", 34, RED, rect((0, 0), (1, 0.5), (0.5, 0.5), (0, 8), (0, 0)),
                                oid="battlePanelTimer")]}
    badge = {"id": "battlePanelBadge", "name": "Badge", "active": False,
             "components": [rect((1, 1), (1, 1), (0.5, 0.5), (-10, -10), (60, 60)),
                            {"type": "Image", "sprite": "circle", "color": RED, "raycastTarget": False}]}
    video = button("battlePanelVideo", "VideoButton", rect((0.5, 0), (0.5, 0), (0.5, 1), (0, -12), (220, 90)),
                   "Unlock", PANEL, "OnUnlockButton", color=GOLD, caption_size=36, active=False)
    return {"id": "battlePanel", "name": "BattleSlot",
            "components": [rect((0, 0), (0, 0), (0, 0.5), (30, 780), (220, 180), safe=True),
                           {"type": "BattlePanel", "battleButton": "battlePanelButton:Button",
                            "popupObject": "battlePanelBadge", "unlockButton": "battlePanelVideo",
                            "glowImage": "battlePanelGlow", "timerText": "battlePanelTimer:Text",
                            "delayTimes": [1, 5, 10, 15, 30, 60]}],
            "children": [glow, press, badge, video]}


def add_battle(desc, objects):
    spec = desc.get("menus", {}).get("battle")
    if not spec:
        return
    if "leaderboard" not in desc.get("menus", {}):
        raise ValueError("the fashion battle takes its rivals' names from the leaderboard")
    objects.extend([stage(load_catalogue()), fashion_battle()])
    model = find(objects, "avatarModel")
    states = next(c for c in model["components"] if c["type"] == "Animator")["states"]
    states.extend({"name": s, "length": 0.6} for s in ("LookRight", "KickRight"))
    menu = find(objects, "mainMenu")["components"][0]
    menu["battleCamera"] = "battleCamera:Camera"
    find(objects, "playMenu")["children"].append(battle_panel())
    canvas = find(objects, "canvas")
    # Under the options and start screens, which come last and draw on top.
    at_index = next(i for i, c in enumerate(canvas["children"]) if c.get("id") == "loadingMenu")
    canvas["children"].insert(at_index, battle_menu(spec))
