"""The world map generator's clothes: the wardrobe catalogue from
assets/maps/Clothes.catalogue.json as the ClothesLibrary scene object, and
the avatar's body with one object per piece under its model.

Every piece object is a MeshRenderer of the piece's style (a garment shape of
the window renderer) with the catalogue's colours as its materials: main,
trim, and for a hat the hair it lets show. All of them, the body's too, share
the model's origin and one size, the figure's height, because the garment
shapes are drawn in the avatar's own frame and layer over the body as they
are. Pieces start hidden; the library puts the default outfit on.

A piece's grid icon is a sprite name the window draws from the same data:
"garment_<style>_<rarity>_<main>_<trim>", the colours as six hex digits.

    clothes_library_entry(ui_refs)  the ClothesLibrary object; ui_refs are the
                                    wardrobe's own fields (grid, cell templates,
                                    effect, stand), merged into the component
    avatar_pieces()                 the children of the avatar's model
"""
import json
import os

CATALOGUE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "maps",
                         "Clothes.catalogue.json")
SLOTS = ("HEAD", "BODY", "LEGS", "FOOTS")
RARITIES = ("MASS", "BRAND", "LIMITED", "UNIQUE")
RARITY_SPRITES = ["rarity_" + r.lower() for r in RARITIES]
FIGURE = 1.8           # the avatar's height: every garment shape is drawn in a box this size
SKIN = "#f2c9a0"
UNDERWEAR = "#f7f1ea"
UNDERSHIRT = "#fafafa"
DEFAULT_HAIR = "#3b2a1a"

def load_catalogue(path=CATALOGUE):
    with open(path) as f:
        try:
            pieces = json.load(f)["pieces"]
        except (json.JSONDecodeError, KeyError, TypeError) as e:
            raise ValueError("%s is not valid JSON with a list of pieces: %s" % (path, e)) from None
    validate(pieces)
    return pieces


def validate(pieces):
    """The catalogue's own rules, so a broken entry fails here rather than on the avatar."""
    problems = []
    if len(pieces) < 4:
        problems.append("the catalogue needs the four pieces of the default outfit")
    for i, slot in enumerate(SLOTS[:len(pieces)]):
        if pieces[i]["slots"][0] != slot:
            problems.append("entry %d of the default outfit must be a %s piece" % (i, slot))
    names = set()
    keys = ("name", "style", "slots", "rarity", "colors")
    broken = [p for p in pieces if not isinstance(p, dict) or any(k not in p for k in keys)]
    if broken:
        raise ValueError("every piece needs %s: %s" % (", ".join(keys), broken[0]))
    for p in pieces:
        if not p["slots"] or any(s not in SLOTS for s in p["slots"]):
            problems.append("%s: slots %s" % (p["name"], p["slots"]))
        if p["rarity"] not in RARITIES:
            problems.append("%s: rarity %s" % (p["name"], p["rarity"]))
        if not 1 <= len(p["colors"]) <= 3:
            problems.append("%s: one to three colours" % p["name"])
        if p["name"] in names:
            problems.append("%s is listed twice" % p["name"])
        names.add(p["name"])
    if any(p.get("egg") for p in pieces[:len(SLOTS)]):
        problems.append("a piece of the default outfit cannot be an egg's")
    # A box of every rarity must find a piece to draw; egg pieces are not drawn.
    for r in RARITIES:
        if not any(p["rarity"] == r and not p.get("egg") for p in pieces):
            problems.append("no %s piece" % r)
    if problems:
        raise ValueError("; ".join(problems))


def piece_id(index):
    return "outfit%02d" % index


def hex6(color):
    return color.lstrip("#")[:6].lower()


def icon_name(piece):
    colors = piece["colors"]
    trim = colors[1] if len(colors) > 1 else colors[0]
    return "garment_%s_%s_%s_%s" % (piece["style"], piece["rarity"].lower(), hex6(colors[0]), hex6(trim))


def wear(oid, name, shape, colors, active):
    return {"id": oid, "name": name, "active": active, "position": [0, 0, 0],
            "components": [{"type": "MeshRenderer", "shape": shape, "size": [FIGURE, FIGURE, FIGURE],
                            "materials": [{"color": c} for c in colors]}]}


def piece_colors(piece):
    colors = list(piece["colors"])
    while len(colors) < 2:
        colors.append(colors[0])
    if piece["style"].startswith("Hat") and len(colors) < 3:
        colors.append(DEFAULT_HAIR)
    return colors


def avatar_pieces(pieces=None):
    """The body (skin, face), the underwear, the undershirt and every piece, hidden."""
    pieces = load_catalogue() if pieces is None else pieces
    base = [wear("avatarBody", "Body", "AvatarBody", [SKIN], True),
            wear("avatarBra", "Bra", "AvatarBra", [UNDERWEAR], True),
            wear("avatarPenties", "Briefs", "AvatarBriefs", [UNDERWEAR], True),
            wear("avatarUndershirt", "Undershirt", "AvatarUndershirt", [UNDERSHIRT], False)]
    return base + [wear(piece_id(i), p["name"], p["style"], piece_colors(p), False) for i, p in enumerate(pieces)]


def clothes_entry(index, piece):
    default = index < len(SLOTS)
    entry = {"saveID": index + 1, "isUnlocked": default, "isNew": not default, "clothesName": piece["name"],
             "itemIco": icon_name(piece), "isLayered": bool(piece.get("layered")),
             "clothesType": list(piece["slots"]), "rarity": piece["rarity"], "color": piece["colors"][0],
             "itemObject": [piece_id(index)]}
    if "points" in piece:
        entry["fashionPoints"] = piece["points"]
    if piece.get("egg"):
        entry["isEasterEgg"] = True
    return entry


def clothes_library_entry(ui_refs, pieces=None):
    pieces = load_catalogue() if pieces is None else pieces
    component = {"type": "ClothesLibrary", "raritySprite": RARITY_SPRITES, "bra": "avatarBra",
                 "penties": "avatarPenties", "defaultBodyLayer": "avatarUndershirt",
                 "clothes": [clothes_entry(i, p) for i, p in enumerate(pieces)]}
    component.update(ui_refs)
    return {"id": "clothesLibrary", "name": "ClothesLibrary", "components": [component]}
