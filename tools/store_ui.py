"""Interface pieces shared by the store generator's screens and menus."""


def rect(anchor_min, anchor_max, pivot=(0.5, 0.5), pos=(0, 0), size=(0, 0), safe=False):
    """A RectTransform. A `safe` one keeps clear of the advert banner along
    the bottom edge: stretched upright it gives the banner's strip up, of a
    fixed height it rises above it."""
    r = {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
         "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if safe:
        r["safeArea"] = True
    return r


def stretch(inset=0, safe=False):
    return rect((0, 0), (1, 1), size=(-2 * inset, -2 * inset), safe=safe)


def rounded(color, shadow=True, raycast=True):
    """A rounded panel's image: nine-sliced so its corners keep their radius,
    with a soft drop shadow unless it lies flat on another panel."""
    image = {"type": "Image", "sprite": "panel", "imageType": "Sliced", "color": color}
    if shadow:
        image["shadow"] = True
    if not raycast:
        image["raycastTarget"] = False
    return image


def icon(name, sprite, rect_component, color="#ffffff"):
    """A picture that takes no press: the button or panel under it does."""
    return {"name": name, "components": [rect_component, {"type": "Image", "sprite": sprite, "color": color,
                                                           "raycastTarget": False, "preserveAspect": True}]}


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
           argument=None, caption_size=52, extra_components=(), active=True, sprite=None):
    """A rounded coloured button with a centred caption, bound to one method;
    pressed it darkens and shrinks a little. With a `sprite` the icon sits
    left of the caption."""
    binding = {"target": target, "method": method}
    if argument is not None:
        binding["argument"] = argument
    caption_rect = stretch()
    children = []
    if sprite:
        children.append(icon("Icon", sprite, rect((0, 0), (0, 1), (0, 0.5), (14, 0), (caption_size * 1.4, -24))))
        caption_rect = rect((0, 0), (1, 1), (0, 0.5), (caption_size * 1.4 + 14, 0), (-caption_size * 1.4 - 24, 0))
    children.append(label("Label", caption, caption_size, caption_color, caption_rect))
    entry = {"name": name,
             "components": [rect_component, rounded(color),
                            {"type": "Button", "onClick": [binding], "pressedColor": "#b8b8b8"}]
             + list(extra_components),
             "children": children}
    if oid:
        entry["id"] = oid
    if not active:
        entry["active"] = False
    return entry


def panel(oid, name, color, children, rect_component=None, components=(), active=False, catches_touch=True,
          box=False):
    """A menu panel: full screen and clear of the banner unless given a rect,
    hidden until its menu shows it. A panel that catches touches keeps them
    from the store behind it; a `box` is a rounded card with a shadow."""
    image = rounded(color) if box else {"type": "Image", "color": color}
    if not catches_touch:
        image["raycastTarget"] = False
    entry = {"id": oid, "name": name,
             "components": [rect_component or stretch(safe=True), image] + list(components),
             "children": children}
    if not active:
        entry["active"] = False
    return entry
