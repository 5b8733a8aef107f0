"""The world map generator's fashion score panel and leaderboard.

The score panel (crown, number, the bar within the crown's step, the green
and red change markers) goes into the wardrobe panel's slot for it
("scorePanelSlot", mapgen_wardrobe.py). The leaderboard is a menu panel of
its own: the description's menus name it ("leaderboard": {"panel": ...,
"rivals": [names]}), a button on the wardrobe panel opens it, and its rows
are RankLine templates (assets/templates/RankLine.json) the RankView builds
under its holder.

    add_leaderboard(desc, objects)  puts both into the generated scene
"""
from mapgen_menus import MENU, button, find
from store_ui import centered, label, panel, rect, stretch

NAVY = "#27405e"
INK = "#202020"
GREEN = "#1a9e3a"
RED = "#d62828"
# One crown per 100 points, lowest first; beyond the last the last stays.
CROWNS = ["fashioncrown_%d" % i for i in range(8)]
ROW_HEIGHT = 112
ROW_GAP = 10

# The objects the path header names: constant -> id.
LEADERBOARD_PATHS = {"kScorePanel": "scorePanel", "kScoreNumber": "scoreNumber", "kScoreCrown": "scoreCrown",
                     "kScoreBar": "scoreBar", "kScoreUp": "scoreUp", "kScoreUpText": "scoreUpText",
                     "kScoreDown": "scoreDown", "kScoreDownText": "scoreDownText", "kLeaderMenu": "leaderMenu",
                     "kRankHolder": "rankHolder", "kLeaderBack": "leaderBack"}


def animator(states):
    return {"type": "Animator", "states": [{"name": s, "length": 0.4, "loop": s.endswith("Idle")} for s in states],
            "defaultState": states[0]}


def change_marker(oid, sprite, color, x):
    """An arrow with the difference beside it, hidden until a change shows it."""
    return {"id": oid, "name": oid[0].upper() + oid[1:], "active": False,
            "components": [rect((1, 0.5), (1, 0.5), (1, 0.5), (x, 0), (170, 110))],
            "children": [{"name": "Arrow", "components": [rect((0, 0.5), (0, 0.5), (0, 0.5), (0, 0), (56, 56)),
                                                           {"type": "Image", "sprite": sprite, "color": color,
                                                            "raycastTarget": False}]},
                         label("Text", "", 44, color, rect((0, 0), (1, 1), (0.5, 0.5), (30, 0), (-60, 0)),
                               oid=oid + "Text", alignment="MiddleLeft", horizontalOverflow="Overflow")]}


def score_panel():
    crown = {"id": "scoreCrown", "name": "Crown",
             "components": [rect((0, 0.5), (0, 0.5), (0, 0.5), (14, 0), (120, 120)),
                            {"type": "Image", "sprite": CROWNS[0], "raycastTarget": False},
                            animator(["CrownIdle", "CrownUp", "CrownDown"])]}
    number = {"id": "scoreNumber", "name": "Number",
              "components": [rect((0, 1), (0, 1), (0, 1), (150, -8), (200, 84)),
                             {"type": "Text", "text": "0", "fontSize": 64, "color": INK, "alignment": "MiddleLeft",
                              "raycastTarget": False},
                             animator(["Idle", "Up", "Down"])]}
    bar = {"name": "Bar", "components": [rect((0, 0), (0, 0), (0, 0), (150, 22), (220, 30)),
                                         {"type": "Image", "sprite": "panel", "imageType": "Sliced",
                                          "color": "#d0d4da", "raycastTarget": False}],
           "children": [{"id": "scoreBar", "name": "Fill",
                         "components": [stretch(), {"type": "Image", "sprite": "panel", "color": "#f2a900",
                                                    "imageType": "Filled", "fillMethod": "Horizontal",
                                                    "fillAmount": 0, "raycastTarget": False}]}]}
    component = {"type": "ScorePanel", "crownImage": "scoreCrown:Image", "crowns": CROWNS,
                 "fillBarImage": "scoreBar:Image", "scoreText": "scoreNumber:Text", "greenArrow": "scoreUp",
                 "redArrow": "scoreDown", "upScoreText": "scoreUpText:Text", "downScoreText": "scoreDownText:Text",
                 "textAnimator": "scoreNumber:Animator", "crownAnimator": "scoreCrown:Animator"}
    return {"id": "scorePanel", "name": "ScorePanel",
            "components": [stretch(), {"type": "Image", "sprite": "panel", "imageType": "Sliced",
                                       "color": "#ffffffee", "raycastTarget": False}, component],
            "children": [crown, number, bar, change_marker("scoreUp", "arrow_up", GREEN, -40),
                         change_marker("scoreDown", "arrow_down", RED, -40)]}


def leaderboard_menu(spec):
    rows = len(spec["rivals"]) + 2  # the rivals, the player and a gap row
    holder = {"id": "rankHolder", "name": "Rows",
              "components": [rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -330),
                                  (960, rows * ROW_HEIGHT + (rows - 1) * ROW_GAP)),
                             {"type": "VerticalLayoutGroup", "spacing": ROW_GAP, "childAlignment": "UpperCenter",
                              "childControlWidth": False, "childControlHeight": False,
                              "childForceExpandWidth": False, "childForceExpandHeight": False}]}
    title = label("Title", "Leaderboard", 84, NAVY, rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -190), (900, 120)))
    back = button("leaderBack", "BackButton", rect((0, 1), (0, 1), (0, 1), (36, -36), (220, 120)), "Back", MENU,
                  "ActiveClothesMenu", color=NAVY, caption_size=44)
    view = {"type": "RankView", "rankLineRef": "RankLine", "holder": "rankHolder",
            "rankUsers": [{"name": name} for name in spec["rivals"]]}
    return panel(spec["panel"], "LeaderMenu", "#e9eef5", [back, title, holder], components=[view])


def add_leaderboard(desc, objects):
    spec = desc.get("menus", {}).get("leaderboard")
    if not spec:
        return
    slot = find(objects, "scorePanelSlot")
    if slot is None:
        raise ValueError("the leaderboard needs the wardrobe panel's score panel slot")
    slot.setdefault("children", []).append(score_panel())
    canvas = find(objects, "canvas")
    # Under the options and start screens, which come last and draw on top.
    at_index = next(i for i, c in enumerate(canvas["children"]) if c.get("id") == "loadingMenu")
    canvas["children"].insert(at_index, leaderboard_menu(spec))
