"""The store generator's guidance: the tutorial that walks with the shopper,
its 3D arrow in the camera's view, the tap and swipe hints on the canvas and
the guide button of the button panel. Every store shares them."""

from store_ui import button, centered, label, rect, stretch

HINT_INK = "#ffffff"
HINT_BACK = "#1d2b3acc"
HAND = "#ffffff"
MARK = "#ffd23f"
ARROW = "#ff7a1a"

# The swipe each direction asks for: the shopper moves against the finger,
# as if the finger pulled the store past. Indexed like the tutorial's DIRECTION
# (FORWARD, BACKWARD, LEFT, RIGHT): (id, name, arrow sprite, caption).
SWIPE_HINTS = [
    ("hintForward", "HintForward", "arrow_down", "Swipe down"),
    ("hintBackward", "HintBackward", "arrow_up", "Swipe up"),
    ("hintLeft", "HintLeft", "arrow_right", "Swipe right"),
    ("hintRight", "HintRight", "arrow_left", "Swipe left"),
]

TUTORIAL_PATHS = {"kTutorial": "tutorial", "kTutorialArrow": "tutorialArrow", "kTapHint": "tapHint",
                  "kGuideButton": "guideButton", "kGuideLook": "guideLook", "kGuideVideo": "guideVideo"}
TUTORIAL_PATH_LISTS = {"kSwipeHints": [h[0] for h in SWIPE_HINTS]}


def _mesh(shape, size, color):
    return {"type": "MeshRenderer", "shape": shape, "size": size, "materials": [{"color": color}]}


def tutorial_entry():
    """The tutorial, a child of the shopper at its feet: its place is compared
    with the racks' to work out the way."""
    return {"id": "tutorial", "name": "Tutorial",
            "components": [{"type": "Tutorial", "arrow": "tutorialArrow", "tabletSendButton": "send",
                            "tutorialUI": ["tapHint"] + [h[0] for h in SWIPE_HINTS]}]}


def arrow_entry():
    """The 3D arrow, a child of the camera rig low on the right of the view,
    beside the tablet, so it shows in the aisle and in the lines alike. It
    points along its local +x: a shaft and a two-bar head."""
    # The head lies in the arrow's horizontal plane: pointing ahead it is seen
    # from above, pointing aside (turned a quarter about its shaft) face on.
    return {"id": "tutorialArrow", "name": "TutorialArrow", "position": [0.24, -0.22, 1.1],
            "children": [
                {"name": "Shaft", "position": [-0.03, 0, 0], "components": [_mesh("Box", [0.19, 0.03, 0.04], ARROW)]},
                {"name": "HeadLeft", "position": [0.06, 0, 0.035], "rotation": [0, 40, 0],
                 "components": [_mesh("Box", [0.12, 0.03, 0.04], ARROW)]},
                {"name": "HeadRight", "position": [0.06, 0, -0.035], "rotation": [0, -40, 0],
                 "components": [_mesh("Box", [0.12, 0.03, 0.04], ARROW)]}]}


def _image(sprite, color):
    return {"type": "Image", "sprite": sprite, "color": color, "raycastTarget": False}


def tap_hint():
    """A hand pointing at a canvas point: the hint's anchored position is the
    point, so it is anchored at the canvas's bottom-left corner. Nothing of it
    catches a press: the finger goes through to what it points at."""
    return {"id": "tapHint", "name": "TapHint", "active": False,
            "components": [rect((0, 0), (0, 0), (0.5, 0.5), (540, 960), (20, 20))],
            "children": [
                {"name": "Mark", "components": [centered((0, 0), (150, 150)), _image("ring", MARK)]},
                # the fingertip is at the sprite's top-left corner
                {"name": "Hand", "components": [rect((0.5, 0.5), (0.5, 0.5), (0, 1), (-10, 10), (190, 230)),
                                                 _image("hand", HAND)]}]}


def swipe_hint(oid, name, sprite, caption):
    """A panel over the middle of the view: the way to swipe and a hand."""
    return {"id": oid, "name": name, "active": False,
            "components": [centered((0, 330), (620, 360)), {"type": "Image", "sprite": "panel", "imageType": "Sliced",
                                                           "color": HINT_BACK, "raycastTarget": False}],
            "children": [
                {"name": "Arrow", "components": [centered((-120, 40), (230, 230)), _image(sprite, ARROW)]},
                {"name": "Hand", "components": [centered((140, 30), (170, 200)), _image("hand", HAND)]},
                label("Caption", caption, 64, HINT_INK, rect((0, 0), (1, 0), (0.5, 0), (0, 16), (0, 90)),
                      raycastTarget=False)]}


def hint_entries():
    """The canvas children of the tutorial, above the menus' play layer."""
    return [tap_hint()] + [swipe_hint(*h) for h in SWIPE_HINTS]


def guide_button(menu_rect):
    """The guide button of the button panel: a holder that stays active while
    its look comes and goes, the look a button with a video icon."""
    video = {"id": "guideVideo", "name": "Video", "active": False,
             "components": [rect((1, 1), (1, 1), (0.5, 0.5), (-10, -10), (72, 72)), _image("video", "#ffffff")]}
    look = button("guideLook", "GuideLook", stretch(), "Guide", "guideButton:GuideButton", "OnPressGuideButton",
                  color="#d5883a", caption_size=44, active=False)
    look["children"].append(video)
    return {"id": "guideButton", "name": "GuideButton",
            "components": [menu_rect, {"type": "GuideButton", "buttonObject1": "guideLook",
                                       "buttonObject2": "guideLook", "videoIco": "guideVideo"}],
            "children": [look]}
