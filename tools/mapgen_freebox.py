"""The world map generator's free box and egg count: the FreeBoxCounter with
its two screens (the counter of wins towards the next box, the gift screen
with its video button), and the wardrobe's label of store eggs found
(ShinyChecker), configured with the name of every egg piece of the clothes
catalogue.

    add_freebox(objects)  adds the counter and its screens, and the egg label
                          to the wardrobe panel

The counter comes right after the menu controller: the map's progress
subscribes it to won runs when the progress is created, so it must exist by
then.
"""
from mapgen_clothes import load_catalogue
from mapgen_menus import button
from store_ui import centered, label, panel, rect, stretch

COUNTER = "freeBoxCounter:FreeBoxCounter"
INK = "#202020"
NAVY = "#27405e"
GOLD = "#f5b921"
CARD = "#fbfbf7"
BOX_SIZE = (300, 260)

FREEBOX_PATHS = {"kFreeBoxCounter": "freeBoxCounter", "kBoxCounterScreen": "boxCounterScreen",
                 "kGiftScreen": "giftScreen", "kLeftLevelsText": "leftLevelsText",
                 "kCounterButton": "counterButton", "kCounterButtonLabel": "counterButtonLabel", "kCounterClose": "counterClose", "kFillBox": "fillBox",
                 "kGiftVideoButton": "giftVideoButton", "kGiftClose": "giftClose", "kEggCount": "eggCount"}


def box_icon(prefix, fill_id=None, filled=1.0):
    """A gift box drawn from panels: a grey body that fills with gold from the
    bottom, a lid over it and a red ribbon across both. With a `fill_id` the
    fill is the counter's image, with an animator whose "Gift" state the
    counter plays once the box is full."""
    w, h = BOX_SIZE
    fill = {"name": "Fill", "components": [stretch(),
                                           {"type": "Image", "sprite": "panel", "color": GOLD, "imageType": "Filled",
                                            "fillMethod": "Vertical", "fillAmount": filled, "raycastTarget": False}]}
    if fill_id:
        fill["id"] = fill_id
        fill["components"].append({"type": "Animator", "defaultState": "Idle",
                                   "states": [{"name": "Idle", "length": 1, "loop": True},
                                              {"name": "Gift", "length": 0.6, "loop": False}]})
    body = {"name": "Body", "components": [rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 0), (w, h * 0.72)),
                                           {"type": "Image", "sprite": "panel", "color": "#c9ced6",
                                            "raycastTarget": False}],
            "children": [fill]}
    lid = {"name": "Lid", "components": [rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -h * 0.12), (w * 1.1, h * 0.2)),
                                         {"type": "Image", "sprite": "panel", "color": "#e04848",
                                          "raycastTarget": False}]}
    ribbon = {"name": "Ribbon", "components": [rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 0), (w * 0.16, h * 0.88)),
                                               {"type": "Image", "color": "#e04848", "raycastTarget": False}]}
    bow = {"name": "Bow", "components": [rect((0.5, 1), (0.5, 1), (0.5, 1), (0, 0), (w * 0.36, h * 0.16)),
                                         {"type": "Image", "sprite": "heart", "color": "#e04848",
                                          "raycastTarget": False}]}
    return {"name": prefix + "Box", "components": [centered((0, 120), BOX_SIZE)],
            "children": [body, ribbon, lid, bow]}


def close_button(oid, method):
    return button(oid, "CloseButton", rect((1, 1), (1, 1), (1, 1), (-24, -24), (110, 110)), "X", COUNTER, method,
                  color="#9aa3ad", caption_size=52)


def counter_screen():
    play_on = button("counterButton", "CounterButton", centered((0, -300), (520, 140)), "Play on", COUNTER,
                     "CloseFreeBoxScreen", color="#2e9e4f", caption_size=56)
    # The counter writes "Get!" on it when a gift is due.
    play_on["children"][-1]["id"] = "counterButtonLabel"
    card = panel("boxCounterCard", "Card", CARD, [
        label("Title", "Free box", 80, NAVY, centered((0, 360), (700, 110))),
        box_icon("Counter", fill_id="fillBox", filled=0),
        label("LeftLevels", "", 50, INK, centered((0, -120), (760, 90)), oid="leftLevelsText"),
        play_on,
        close_button("counterClose", "CloseAllScreens")],
        rect_component=centered((0, 0), (860, 960)), active=True, box=True)
    return panel("boxCounterScreen", "BoxCounterScreen", "#000000aa", [card])


def gift_screen():
    card = panel("giftCard", "Card", CARD, [
        label("Title", "A gift for you!", 80, NAVY, centered((0, 360), (760, 110))),
        box_icon("Gift"),
        label("Offer", "Watch a video to get a free box", 46, INK, centered((0, -120), (760, 90))),
        button("giftVideoButton", "VideoButton", centered((0, -300), (560, 140)), "Get the box", COUNTER,
               "ShowRewardVideo", color="#2e9e4f", caption_size=54, sprite="video"),
        close_button("giftClose", "CloseAllScreens")],
        rect_component=centered((0, 0), (860, 960)), active=True, box=True)
    return panel("giftScreen", "GiftScreen", "#000000aa", [card])


def egg_label():
    """Below the wardrobe's back button: how many of the stores' eggs were found."""
    names = [p["name"] for p in load_catalogue() if p.get("egg")]
    pill = {"id": "eggCounter", "name": "EggCounter",
            "components": [rect((0, 1), (0, 1), (0, 1), (36, -176), (220, 96)),
                           {"type": "Image", "sprite": "panel", "color": "#ffffffe6", "raycastTarget": False},
                           {"type": "ShinyChecker", "countText": "eggCount:Text", "doneColor": "#d49a00",
                            "easterEggs": names}],
            "children": [{"name": "Egg", "components": [rect((0, 0.5), (0, 0.5), (0, 0.5), (16, 0), (52, 66)),
                                                        {"type": "Image", "sprite": "round", "color": "#8fd3e8",
                                                         "raycastTarget": False}]},
                         label("Count", "0/0", 46, INK, rect((0, 0), (1, 1), (0, 0.5), (80, 0), (-90, 0)),
                               oid="eggCount", alignment="MiddleLeft")]}
    return pill


def add_freebox(objects):
    counter = {"id": "freeBoxCounter", "name": "FreeBoxCounter",
               "components": [{"type": "FreeBoxCounter", "boxCounterUI": "boxCounterScreen",
                               "freeboxUI": "giftScreen", "leftLevelsText": "leftLevelsText:Text",
                               "buttonText": "counterButtonLabel:Text", "fillBoxImage": "fillBox:Image",
                               "rewardButton": "giftVideoButton"}]}
    after_menu = next(i for i, o in enumerate(objects) if o.get("id") == "mainMenu") + 1
    objects.insert(after_menu, counter)
    canvas = next(o for o in objects if o.get("id") == "canvas")
    # Over the play panel, under the loading cover, options and start screens.
    at_index = next(i for i, c in enumerate(canvas["children"]) if c.get("id") == "loadingMenu")
    canvas["children"][at_index:at_index] = [counter_screen(), gift_screen()]
    wardrobe = next((c for c in canvas["children"] if c.get("id") == "wardrobeMenu"), None)
    if wardrobe:
        wardrobe["children"].append(egg_label())
