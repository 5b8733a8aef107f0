"""The world map generator's menus: the map's menu controller and touch
classifier, and the canvas with the start screen, the play panel (wallet,
the active district's progress, the menu button), the win button, the map
tutorial's tap marker, the options and the loading cover.

Panels of later features (wardrobe, loot room, box shop, leaderboard,
battle, free box, real-money shop) are listed in the description's "menus"
when they exist; each one named there gets its panel field on the menu
controller, and the wardrobe and shop get their play-panel buttons with
their ButtonChecker.
"""
from sound_ui import sound_switch_button
from store_ui import button as flat_button, centered, label, panel, rect, stretch, text


def find(entries, oid):
    """The entry with id oid among entries and their children, or None."""
    for entry in entries:
        if entry.get("id") == oid:
            return entry
        found = find(entry.get("children", []), oid)
        if found:
            return found
    return None


MENU = "mainMenu:MainUI"
INK = "#202020"
NAVY = "#27405e"

# Feature panels: the menu controller's field, its shortcut, and the
# ButtonChecker type of its play-panel button (None: no button on the map).
FEATURES = {
    "clothes": ("clothesUI", "ActiveClothesMenu", "CLOTHES", "Wardrobe"),
    "shop": ("shopUI", "ActiveShopMenu", "SHOP", "Shop"),
    "lootroom": ("lootroomUI", "ActiveLootRoomMenu", None, None),
    "leaderboard": ("leaderUI", "ActiveLeaderBoardMenu", None, None),
    "battle": ("battleUI", "ActiveBattleMenu", None, None),
    "freebox": ("freeBoxUI", "ActiveFreeBoxMenu", None, None),
    "shopreal": ("shopRealUI", "ActiveShopRealMenu", None, None),
}


# The objects the path header names: constant -> id.
MENU_PATHS = {"kCustomInput": "customInput", "kMainUI": "mainMenu", "kStartMenu": "startMenu",
              "kPlayMenu": "playMenu", "kLoadingMenu": "loadingMenu", "kOptionsMenu": "optionsMenu",
              "kOptionsButton": "optionsButton", "kSoundSwitch": "soundSwitch", "kWallet": "walletText",
              "kStoreBar": "storeBarPercent",
              "kZoneProgress": "zoneProgress", "kZoneProgressCount": "zoneProgressCount",
              "kZoneProgressReady": "zoneProgressReady", "kWinButton": "winButton",
              "kWinButtonRect": "winButtonRect", "kTapMarker": "tapMarker"}


def button(*args, **kwargs):
    """A button of the map's menus: rounded, like its panels."""
    entry = flat_button(*args, **kwargs)
    for component in entry["components"]:
        if component["type"] == "Image":
            component["sprite"] = "button"
    return entry


def controller_entries(desc):
    """The touch classifier comes first, so the tap it classifies in a frame is
    there when the menu controller looks in the same frame."""
    fields = {"type": "MainUI", "startUI": "startMenu", "playUI": "playMenu", "loadingUI": "loadingMenu",
              "optionsUI": "optionsMenu"}
    for name, spec in desc.get("menus", {}).items():
        fields[FEATURES[name][0]] = spec["panel"]
    return [{"id": "customInput", "name": "CustomInput", "components": [{"type": "CustomInput"}]},
            {"id": "mainMenu", "name": "MainUI", "components": [fields]}]


def wallet():
    return {"id": "wallet", "name": "Wallet",
            "components": [rect((0, 1), (0, 1), (0, 1), (36, -36), (380, 120)),
                           {"type": "Image", "color": "#0d1b2ab3", "sprite": "panel", "imageType": "Sliced", "raycastTarget": False}],
            "children": [{"name": "Coin", "components": [rect((0, 0.5), (0, 0.5), (0, 0.5), (14, 0), (92, 92)),
                                                         {"type": "Image", "sprite": "coin", "raycastTarget": False}]},
                         {"id": "walletText", "name": "Money",
                          "components": [rect((0, 0), (1, 1), (0, 0.5), (120, 0), (-130, 0)),
                                         text("0$", 66, "#ffffff", alignment="MiddleLeft"),
                                         {"type": "MoneyTextUpdater", "moneyText": "walletText:Text"}]}]}


def zone_progress():
    """The active district's counter at the top of the screen."""
    return {"id": "zoneProgress", "name": "ZoneProgress",
            "components": [rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -176), (600, 150)),
                           {"type": "Image", "color": "#ffffffe6", "sprite": "panel", "imageType": "Sliced", "raycastTarget": False},
                           {"type": "ZoneProgressCheck", "countText": "zoneProgressCount:Text",
                            "unlockText": "zoneProgressReady", "fillImage": "zoneProgressFill:Image"}],
            "children": [
                label("Title", "Next district", 38, "#5a6270", rect((0, 1), (1, 1), (0.5, 1), (0, -10), (-40, 50))),
                label("Count", "0/0", 60, INK, rect((0, 0), (0.5, 1), (0, 0.5), (24, -14), (0, -50)),
                      oid="zoneProgressCount", alignment="MiddleLeft"),
                {"name": "Track", "components": [rect((0.5, 0.5), (1, 0.5), (0, 0.5), (0, -14), (-24, 30)),
                                                 {"type": "Image", "color": "#d0d4da", "sprite": "panel", "imageType": "Sliced",
                                                  "raycastTarget": False}],
                 "children": [{"id": "zoneProgressFill", "name": "Fill",
                               "components": [stretch(), {"type": "Image", "color": "#f2a900", "sprite": "panel", "imageType": "Sliced",
                                                          "imageType": "Filled", "fillMethod": "Horizontal",
                                                          "fillAmount": 0, "raycastTarget": False}]}]},
                {"id": "zoneProgressReady", "name": "Ready", "active": False,
                 "components": [rect((0, 0), (1, 0), (0.5, 1), (0, -8), (0, 64)),
                                text("Walk to the gate to open it!", 40, "#1a9e3a")]}]}


def feature_buttons(desc):
    """The wardrobe's and the shop's buttons down the right edge. Each sits in a
    slot that holds its checker: the checker hides the button, and decides
    again whenever the play panel, and the slot with it, shows."""
    slots = []
    y = 560
    for name, spec in desc.get("menus", {}).items():
        field, shortcut, checker_type, caption = FEATURES[name]
        if not checker_type:
            continue
        bid = name + "Button"
        slot = {"name": caption + "Slot",
                "components": [rect((1, 0), (1, 0), (1, 0.5), (-30, y), (220, 180), safe=True),
                               {"type": "ButtonChecker", "buttonType": checker_type, "button": bid,
                                "imageNotification": bid + "Badge"}],
                "children": [button(bid, caption + "Button", stretch(), caption, MENU, shortcut, color="#ffffff",
                                    caption_color=INK, caption_size=42, active=False),
                             {"id": bid + "Badge", "name": "Badge", "active": False,
                              "components": [rect((1, 1), (1, 1), (0.5, 0.5), (-10, -10), (60, 60)),
                                             {"type": "Image", "sprite": "circle", "color": "#d62828",
                                              "raycastTarget": False}]}]}
        slots.append(slot)
        y += 220
    return slots


def play_menu(desc):
    options = button("optionsButton", "OptionsButton", rect((1, 1), (1, 1), (1, 1), (-36, -36), (230, 120)),
                     "Menu", MENU, "SetOptionsVisible", color=NAVY, argument=True, caption_size=44, sprite="menu")
    return panel("playMenu", "PlayMenu", "#00000000", [wallet(), zone_progress(), options] + feature_buttons(desc),
                 catches_touch=False)


def start_menu():
    # The tap that leaves the start screen is the map's touch classifier's,
    # so the panel takes no touch itself.
    store_bar = {"name": "StoreBar", "components": [centered((0, -470), (560, 110)),
                                                  {"type": "Image", "color": "#ffffff", "sprite": "panel", "imageType": "Sliced",
                                                   "raycastTarget": False}],
                 "children": [label("Caption", "Store bar", 44, "#5a6270",
                                    rect((0, 0), (0.6, 1), (0, 0.5), (30, 0), (-30, 0)), alignment="MiddleLeft"),
                              {"id": "storeBarPercent", "name": "Percent",
                               "components": [rect((0.6, 0), (1, 1), (1, 0.5), (-30, 0), (-30, 0)),
                                              text("0%", 60, "#1a9e3a", alignment="MiddleRight"),
                                              {"type": "UnlockProgress", "lockText": "storeBarPercent:Text"}]}]}
    # The map's markers and clouds lie under the start screen: its shade dims
    # them and its band and pill are opaque, so no marker reads through the
    # title or crosses the store bar.
    return panel("startMenu", "StartMenu", "#10203ab3", [store_bar,
        {"name": "TitleBand", "components": [centered((0, 520), (1080, 300)),
                                             {"type": "Image", "color": "#ffffff", "raycastTarget": False}],
         "children": [label("Title", "Aisle Town", 140, NAVY, centered((0, 30), (1000, 170))),
                      label("Subtitle", "Shop, win, open the town", 50, "#5a6270", centered((0, -90), (1000, 70)))]},
        {"name": "HintPill", "components": [centered((0, -640), (640, 150)),
                                            {"type": "Image", "color": "#ffd23f", "sprite": "panel", "imageType": "Sliced",
                                             "raycastTarget": False}],
         "children": [label("Hint", "Tap to play", 72, INK)]}],
        catches_touch=False)


def options_menu():
    # The title and the four buttons with even margins round them.
    box = panel("optionsBox", "OptionsBox", "#fbfbf7", [
        label("Title", "Paused", 80, INK, centered((0, 320), (700, 120))),
        button(None, "ResumeButton", centered((0, 155), (560, 130)), "Resume", MENU, "SetOptionsVisible",
               argument=False),
        button(None, "PrivacyButton", centered((0, -5), (560, 130)), "Privacy", MENU, "ShowPrivacyPolicy",
               color=NAVY),
        button(None, "QuitButton", centered((0, -165), (560, 130)), "Quit", MENU, "ExitGame", color="#d62828"),
        sound_switch_button(centered((0, -320), (560, 120)), NAVY, button)],
        rect_component=centered((0, -40), (760, 900)), active=True, box=True)
    return panel("optionsMenu", "OptionsMenu", "#000000aa", [box])


def loading_menu():
    return panel("loadingMenu", "LoadingMenu", NAVY, [label("Label", "Loading...", 80, "#ffffff")])


def win_button():
    """The rewarded video's offer of one win, hovering over the active district's gate."""
    return {"id": "winButton", "name": "WinButton",
            "components": [stretch(),
                           {"type": "WinButton", "rectTransform": "winButtonRect:RectTransform",
                            "offsetTap": [0, 4.5, 0]}],
            "children": [button("winButtonRect", "Button", rect((0, 0), (0, 0), (0.5, 0.5), (0, 0), (330, 130), safe=True),
                                "+1 win", "winButton:WinButton", "OnPressWinButton", color="#2e9e4f",
                                caption_size=50, active=False)]}


def tutorial():
    marker = {"id": "tapMarker", "name": "TapMarker", "active": False,
              "components": [rect((0, 0), (0, 0), (0.5, 0.5), (0, 0), (170, 170)),
                             {"type": "Image", "sprite": "ring", "color": "#ffd23f", "raycastTarget": False}],
              "children": [label("Hint", "Tap here", 44, "#ffffff", rect((0.5, 0), (0.5, 0), (0.5, 1), (0, -10),
                                                                         (320, 60)))]}
    return {"id": "tutorialMap", "name": "TutorialMap", "components": [stretch()], "children": [marker]}


def canvas(desc, tutorial_points):
    tut = tutorial()
    tut["components"].append({"type": "TutorialMap", "tapRectTransform": "tapMarker:RectTransform",
                              "tutorialPoints": tutorial_points})
    menus = [tut, play_menu(desc), win_button(), loading_menu(), options_menu(), start_menu()]
    return {"id": "canvas", "name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
            "children": menus}
