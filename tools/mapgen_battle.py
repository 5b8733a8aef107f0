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


def stage(catalogue):
    floor = [thing("Floor", [0, -0.05, 0], [mesh("Box", [16, 0.1, 14], "#3a2f4a")]),
             thing("Wall", [0, 3.5, 3.2], [mesh("Box", [16, 7, 0.2], "#5b3d73")]),
             thing("Runway", [0, STAGE_HEIGHT / 2, 0.3], [mesh("Box", [8.5, STAGE_HEIGHT, 2.6], "#f7f1ea")]),
             thing("Carpet", [0, STAGE_HEIGHT + 0.005, 0.3], [mesh("Box", [8.5, 0.01, 0.9], "#d62828")])]
    # Banners on the back wall behind each figure, and a spot on the carpet where each stops.
    for side, color in ((-1, "#3f8efc"), (1, RED)):
        floor.append(thing("Banner%d" % (side + 1), [side * 1.6, 2.2, 3.08], [mesh("Box", [1.3, 2.6, 0.05], color)]))
        floor.append(thing("Spot%d" % (side + 1), [side * STOP_X, STAGE_HEIGHT + 0.012, 0.3],
                           [mesh("Cylinder", [1.1, 0.01, 1.1], "#ffe9a8")]))
    points = [point("battlePlayerPoint", "PlayerPoint", -ENTER_X, 0.3, -TURN),
              point("battlePlayerPoint2", "PlayerPoint2", -STOP_X, 0.3, -TURN),
              point("battleEnemyPoint", "EnemyPoint", ENTER_X, 0.3, TURN),
              point("battleEnemyPoint2", "EnemyPoint2", STOP_X, 0.3, TURN),
              # Knocked back and aside, off the carpet.
              point("battleLosePoint", "LosePoint", -2.3, 1.3, -70)]
    camera = {"id": "battleCamera", "name": "BattleCamera", "position": [0, 1.55, -6.4], "rotation": [6, 0, 0],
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
