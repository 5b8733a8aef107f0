"""Interface pieces shared by the store generator's screens and menus."""


def rect(anchor_min, anchor_max, pivot=(0.5, 0.5), pos=(0, 0), size=(0, 0)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(inset=0):
    return rect((0, 0), (1, 1), size=(-2 * inset, -2 * inset))


def text(content, size, color="#202020", alignment="MiddleCenter", **extra):
    t = {"type": "Text", "text": content, "fontSize": size, "color": color, "alignment": alignment,
         "raycastTarget": False}
    t.update(extra)
    return t


def centered(pos, size):
    """A rect of `size` whose centre sits `pos` away from its parent's centre."""
    return rect((0.5, 0.5), (0.5, 0.5), pos=pos, size=size)


def label(name, content, size, color="#202020", rect_component=None, oid=None, **extra):
    entry = {"name": name, "components": [rect_component or stretch(), text(content, size, color, **extra)]}
    if oid:
        entry["id"] = oid
    return entry


def button(oid, name, rect_component, caption, target, method, color="#2e9e4f", caption_color="#ffffff",
           argument=None, caption_size=52, extra_components=(), active=True):
    """A coloured button with a centred caption, bound to one method."""
    binding = {"target": target, "method": method}
    if argument is not None:
        binding["argument"] = argument
    entry = {"name": name,
             "components": [rect_component, {"type": "Image", "color": color},
                            {"type": "Button", "onClick": [binding]}] + list(extra_components),
             "children": [label("Label", caption, caption_size, caption_color)]}
    if oid:
        entry["id"] = oid
    if not active:
        entry["active"] = False
    return entry


def panel(oid, name, color, children, rect_component=None, components=(), active=False, catches_touch=True):
    """A menu panel: full screen unless given a rect, hidden until its menu shows it.
    A panel that catches touches keeps them from the store behind it."""
    image = {"type": "Image", "color": color}
    if not catches_touch:
        image["raycastTarget"] = False
    entry = {"id": oid, "name": name,
             "components": [rect_component or stretch(), image] + list(components),
             "children": children}
    if not active:
        entry["active"] = False
    return entry
