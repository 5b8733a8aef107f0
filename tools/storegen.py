#!/usr/bin/env python3
"""Builds a store scene from its compact description, and the header of the
object paths tests name in every store.

    tools/storegen.py assets/stores/Level6.store.json assets/scenes/Level6.json src/headless/store_paths.h
    tools/storegen.py --check assets/stores/Level6.store.json assets/scenes/Level6.json src/headless/store_paths.h

A description names the store's categories in aisle order (each a side line of
racks, one of them sharing its waypoint with the cash box), its product
catalogue, its message packs, its price factor (`priceMultiply`), how many of
its last lines wait behind the barrier (`lockedCategories`, as the game's
upgrade table has it), the tutorial list (the first store's) and its `look`,
the hall round it (store_room.py). Everything else (the aisle, the shopper
and its camera rig, the tablet and its screens, the barrier, the checkout)
is laid out here the same way for every store, so the stores play alike,
one object path serves them all, and a new store is a page of data. A
description a player could not finish is refused (check_description). The
output is deterministic: --check regenerates in memory and fails when the
committed scene or header differs.

Paths: the layout is written here once. Code that has to address an exact
object (the tests) takes its path from the generated header
(aisle::store_paths::kSendButton, ...), made from the PATHS and PATH_LISTS
tables below (and store_menus.py's) by tools/scenepaths.py. An entry names
an object by its "id", so a moved or renamed object takes its path in the
header with it, and a constant dropped from a table breaks the build of
whatever still uses it. Another generator (the world map's) does the same
with tables of its own and a header of its own in its own namespace. The
autoplay bot plays without paths: it finds what it acts on by component
type and label, as a player finds a button by what it shows; only its stuck
report names the menu panels from the header.
"""
import sys

import scenepaths
from mapgen_clothes import load_catalogue
from product_kinds import product_look
from store_floor import cart_entry, cash_box_entries, hand_entry, thief_entries, thief_watch_entry
from store_room import line_dressing, look_of, room_bounds, room_entries
from store_menus import MENU_PATHS, MENU_PATH_LISTS, menu_entries, menu_controller_entries
from sound_ui import STORE_AMBIENCE_VOLUME, scene_sound_entry
from store_tutorial import TUTORIAL_PATHS, TUTORIAL_PATH_LISTS, arrow_entry, hint_entries, tutorial_entry
from store_ui import rect, rounded, stretch, text
from store_walkers import walker_entries

AISLE_SPACING = 4.0     # x distance between two category waypoints
# The shopper's camera in a line stands 1.2 deeper than the shopper and looks
# across at the racks, seeing about a metre of shelf at a time (a portrait
# screen is narrow); the first rack starts where that view starts.
FIRST_RACK_Z = 3.45     # the first rack's centre; its 1.5 m of shelf begin at the camera's depth
EYE_HEIGHT = 1.45       # the camera rig above the floor: every shelf but the lowest shows
RACK_PITCH = 1.6        # z distance between racks of a line
RACK_X = -0.55          # rack centre relative to its waypoint's x (the shopper walks the line at x - 1)
CONTACT_ROW = "ContactRow"  # the messenger's template for a contact; its rows carry this name
# Line signs hang over the aisle's edge at each line's mouth, turned to face
# the shopper walking down the aisle: a portrait view is narrow, and a sign
# deeper in its line shows only from two lines away.
SIGN_HEIGHT = 2.45
SIGN_Z = 1.25
# The shopper starts this far in front of the first waypoint's walking spot,
# facing the first line: accepting the list walks it there while it turns
# down the aisle, instead of arriving at once and snapping the view round.
START_WALK = 3.0
# A closing rack's products carry their own price tag, hung where a rack's
# tag hangs: off the shelf's front edge (RackClosing.json's shelves are 0.42
# deep, the product stands at their middle) and below the board.
CLOSING_SHELF_DEPTH = 0.42
TAG_DROP = 0.06

# The objects the header names: constant -> id, or (id, name) for a row the
# game creates under that object from a template.
PATHS = {
    "kCatalog": "catalog", "kCategoryPath": "path", "kBarrier": "barrier", "kShopper": "shopper", "kCart": "cart",
    "kTablet": "tablet", "kLockScreen": "lock", "kMessengerScreen": "messengerScreen", "kContacts": "contacts",
    "kContactRow": ("contacts", CONTACT_ROW), "kChat": "chat", "kChatClouds": "clouds", "kBackButton": "back",
    "kSendButton": "send", "kListScreen": "listScreen", "kBudget": "money", "kListRows": "rows",
    "kCheckout": "checkout", "kCashier": "cashier", "kPoliceman": "policeman", "kPayTerminal": "terminal",
    "kPayText": "payText", "kEasterEggs": "easterEggs", "kEggFindText": "eggFindText",
}
PATHS.update(MENU_PATHS)
PATHS.update(TUTORIAL_PATHS)
PATH_LISTS = dict(MENU_PATH_LISTS)
PATH_LISTS.update(TUTORIAL_PATH_LISTS)


def own_price_tag(size):
    """The price tag a product carries on a closing rack. It is a child of the
    scaled product, so it undoes the scale to keep the tag's own size; the
    product is turned a quarter like the rack's tags, so its local -z faces
    the line's walkway."""
    return {"name": "PriceTag", "template": "PriceTag",
            "position": [0, round((-TAG_DROP - size[1] / 2) / size[1], 4),
                         round(-(CLOSING_SHELF_DEPTH / 2 + 0.04) / size[2], 4)],
            "scale": [round(1 / v, 4) for v in size]}


def product_entry(pid, p, closing=False):
    template, shape = product_look(p)
    size = p.get("size", [1, 1, 1])
    entry = {"id": pid, "name": p["name"], "template": template,
             "scale": p.get("size", [1, 1, 1]),
             "components": [
                 {"type": "Item", "itemName": p["name"], "itemGroup": p["group"], "price": p["price"],
                  "priority": p.get("priority", 1), "isBig": p.get("isBig", False),
                  "itemIcon": pid,
                  # products stand on the shelf rather than sink into it
                  "positionOffset": [0, round(size[1] / 2, 4), 0]},
                 {"type": "MeshRenderer", "shape": shape, "materials": [{"color": p["color"]}], "label": p.get("label", "")}]}
    if p.get("egg"):
        # An egg is named after the clothes piece it unlocks and is never sold.
        entry["components"][0].update({"isEasterEgg": True, "price": 0})
    if closing:
        entry["children"] = [own_price_tag(size)]
    return entry


def rack_entry(category_index, rack_index, waypoint_x, spec, racks_by_product):
    z = FIRST_RACK_Z + rack_index * RACK_PITCH
    position = [round(waypoint_x + RACK_X, 3), 0, round(z, 3)]
    if isinstance(spec, dict) and "closing" in spec:
        rid = "rack_c%d_%d" % (category_index, rack_index)
        for pid in spec["closing"]:
            racks_by_product.setdefault(pid, rid)
        return {"id": rid, "template": "RackClosing", "name": "RackClosing%d_%d" % (category_index, rack_index),
                "position": position,
                "components": [{"type": "RackClosing", "items": list(spec["closing"])}]}
    pid = spec
    rid = "rack_" + pid
    racks_by_product[pid] = rid
    return {"id": rid, "template": "RackTall", "name": "Rack_" + pid, "position": position,
            "components": [{"type": "Rack", "item": pid}]}


def offered_products(category, whole_shelves_only=False):
    """What a line's racks hand the shopping list: a rack's product, and the
    first product of a closing rack's line (the others are only rolled to).
    A closing rack shows its line once a shelf, so it holds fewer pieces of
    a product than a message may ask for (3 to 5); `whole_shelves_only`
    leaves those out."""
    offered = []
    for spec in category["racks"]:
        if isinstance(spec, dict):
            if not whole_shelves_only:
                offered.extend(spec.get("closing", [])[:1])
        else:
            offered.append(spec)
    return offered


def check_description(desc):
    """Refuses a store a player could not finish: a message product no open
    rack holds enough of, a tutorial product no open rack offers, a product
    without a catalogue entry, no cash box, or more locked lines than the
    aisle has."""
    products, categories = desc["products"], desc["categories"]
    locked = desc.get("lockedCategories", 0)
    if not 0 <= locked < len(categories):
        raise ValueError("lockedCategories %d leaves no open line of %d" % (locked, len(categories)))
    if sum(1 for c in categories if c.get("cashBox")) != 1:
        raise ValueError("a store has exactly one line with the cash box")
    for c in categories:
        for spec in c["racks"]:
            for pid in (spec.get("closing", []) if isinstance(spec, dict) else [spec]):
                if pid not in products:
                    raise ValueError("line %r names %r, which the catalogue lacks" % (c["name"], pid))
    open_lines = categories[:len(categories) - locked]
    offered = {pid for c in open_lines for pid in offered_products(c)}
    stocked = {pid for c in open_lines for pid in offered_products(c, whole_shelves_only=True)}
    for i, pack in enumerate(desc["messagePacks"]):
        if not 1 <= len(pack) <= 3:
            raise ValueError("message pack %d holds %d messages, not 1 to 3" % (i, len(pack)))
        for m in pack:
            for pid in m["items"]:
                if pid not in stocked:
                    raise ValueError("%s's message asks for %r, which no open rack holds enough of"
                                     % (m["sender"], pid))
    for level in desc.get("tutorialBuyList", []):
        for pid in level:
            if pid not in offered:
                raise ValueError("the tutorial asks for %r, which no open rack offers" % pid)
    check_eggs(desc, open_lines)


def check_eggs(desc, open_lines):
    """Every store hides at least one egg where a player walks, each egg
    names a piece the catalogue keeps for eggs (or finding it would unlock
    nothing), and no egg is what a rack offers or a message asks for."""
    products = desc["products"]
    egg_pieces = {p["name"] for p in load_catalogue() if p.get("egg")}
    eggs = {pid for pid, p in products.items() if p.get("egg")}
    for pid in sorted(eggs):
        if products[pid]["name"] not in egg_pieces:
            raise ValueError("egg %r is named %r, which is no egg piece of the clothes catalogue"
                             % (pid, products[pid]["name"]))
    for c in desc["categories"]:
        for spec in c["racks"]:
            if not isinstance(spec, dict) and spec in eggs:
                raise ValueError("egg %r stands on a rack of its own; eggs hide in closing racks" % spec)
            if isinstance(spec, dict) and spec.get("closing", [""])[0] in eggs:
                raise ValueError("line %r offers egg %r to the list" % (c["name"], spec["closing"][0]))
    asked = {pid for pack in desc["messagePacks"] for m in pack for pid in m["items"]}
    asked |= {pid for level in desc.get("tutorialBuyList", []) for pid in level}
    if asked & eggs:
        raise ValueError("a list asks for egg %r" % sorted(asked & eggs)[0])
    hidden = {pid for c in open_lines for spec in c["racks"] if isinstance(spec, dict)
              for pid in spec.get("closing", []) if pid in eggs}
    if not hidden:
        raise ValueError("no egg hides on a closing rack of an open line")


def build(desc):
    check_description(desc)
    products = desc["products"]
    categories = desc["categories"]
    look = look_of(desc)
    objects = []

    closing = {pid for c in categories for spec in c["racks"] if isinstance(spec, dict)
               for pid in spec.get("closing", [])}
    objects.append({"id": "catalog", "name": "Catalog", "active": False,
                    "children": [product_entry(pid, products[pid], pid in closing) for pid in products]})

    waypoints, last_racks, line_objects, racks_by_product = [], [], [], {}
    for ci, category in enumerate(categories):
        x = ci * AISLE_SPACING
        waypoints.append({"id": "wp%d" % ci, "name": category["name"], "position": [x, 0, 0]})
        line = [rack_entry(ci, ri, x, spec, racks_by_product) for ri, spec in enumerate(category["racks"])]
        line_objects.extend(line)
        if line:
            line_objects.extend(line_dressing(ci, line[0]["position"][0], line[0]["position"][2], line[-1]["position"][2],
                                       look["rack"], category.get("color", "#3a7bd5"), look["topper"]))
        last_racks.append(line[-1]["id"] if line else "")
        # A sign at the line's mouth names the category.
        objects.append({"name": "Sign_" + category["name"], "position": [x - 0.75, SIGN_HEIGHT, SIGN_Z],
                        "rotation": [0, 90, 0],
                        "components": [{"type": "MeshRenderer", "shape": "Quad", "size": [1.6, 0.4, 0.02],
                                        "materials": [{"color": category.get("color", "#3a7bd5")}],
                                        "label": category["name"]}]})
    cash_index = next(i for i, c in enumerate(categories) if c.get("cashBox"))
    cash_x = cash_index * AISLE_SPACING

    objects.append({"id": "path", "name": "CategoryPath",
                    "components": [{"type": "CategoryPath", "LevelID": desc["levelId"], "currentID": 0,
                                    "blockObject": "barrier",
                                    "waypoints": [w["id"] for w in waypoints],
                                    "cashBoxPoints": ["wp%d" % cash_index],
                                    "lastRack": last_racks}],
                    "children": waypoints})
    objects.append({"id": "rackHolder", "name": "RackHolder", "components": [{"type": "RackHolder"}]})
    objects.extend(line_objects)

    # The barrier stands across the aisle in front of the locked categories;
    # it steps aside when the shopper heads for the cash box.
    objects.append({"id": "barrier", "name": "Barrier", "position": [0, 0, 0],
                    "components": [{"type": "MeshRenderer", "shape": "Box", "size": [0.15, 1.1, 3.2],
                                    "materials": [{"color": "#e8b10b"}], "label": "Coming soon"}]})

    # The hall: floor, walls with their band of signage, ceiling and lights.
    deepest = FIRST_RACK_Z + (max(len(c["racks"]) for c in categories) - 1) * RACK_PITCH
    objects.extend(room_entries(desc, look, room_bounds(len(categories), deepest, AISLE_SPACING)))

    objects.extend(cash_box_entries(cash_x))
    # The thief waits off the floor until the list names its rack.
    objects.extend(thief_entries())
    # Other shoppers, a patrolling policeman and the doors before the cash box.
    objects.extend(walker_entries(cash_x))

    start = waypoints[0]["position"]
    # The shopper starts facing the first line, so the tablet it raises faces the camera.
    objects.append({"id": "shopper", "name": "Shopper", "position": [start[0] - 1, 0, 0.3 - START_WALK],
                    "components": [{"type": "Player", "cameraRoot": "rig", "tabletRoot": "tabletRoot",
                                    "borders": ["barrier"], "hand": "hand", "isHandActive": True,
                                    "discountItemFX": "DiscountItemFX"}],
                    "children": [cart_entry(), tutorial_entry(), thief_watch_entry(),
                                 {"id": "rig", "name": "CameraRig", "position": [0, EYE_HEIGHT, 0],
                                  # The frame rate picks the quality level; the rig's layer carries its effects.
                                  "components": [{"type": "Camera", "fieldOfView": 60}, {"type": "PostProcessLayer"},
                                                 {"type": "DynamicQuality", "postProcessLayer": "rig"}],
                                  "children": [hand_entry(), arrow_entry(), easter_eggs_entry(),
                                               {"id": "tabletRoot", "name": "TabletRoot",
                                                "position": [-0.13, -0.23, 0.86], "rotation": [15, 0, 0],
                                                "components": [{"type": "TabletRoot"}],
                                                "children": [{"id": "tabletBody", "name": "TabletBody",
                                                              "components": [{"type": "MeshRenderer",
                                                                              "shape": "Box",
                                                                              "size": [0.225, 0.3, 0.012],
                                                                              "materials": [{"color": "#1d1d1f"}]}]}]}]}]})
    # Services of the floor without a place of their own.
    objects.append({"name": "ItemRoller", "components": [{"type": "ItemRoller"}]})
    objects.append({"name": "UndoBuy", "components": [{"type": "UndoBuy"}]})

    objects.extend(menu_controller_entries())
    objects.append(scene_sound_entry(STORE_AMBIENCE_VOLUME))
    objects.append(build_canvas(desc, racks_by_product))
    return {"objects": objects}


# A found egg flies to this fraction of the way to the egg collection's
# point before the camera: close enough to fill a good part of a portrait view.
EGG_SHOW_DISTANCE = 0.45


def easter_eggs_entry():
    """The egg collection rides in front of the shopper's camera, so a found
    egg flies up to the middle of the view wherever the shopper stands."""
    return {"id": "easterEggs", "name": "EasterEggs", "position": [0, 0, EGG_SHOW_DISTANCE],
            "components": [{"type": "EasterEggs", "findText": "eggFindText", "foundFX": "EggFoundFX"}]}


def egg_find_text():
    return {"id": "eggFindText", "name": "EggFindText", "active": False,
            "components": [rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -300), (900, 220)),
                           rounded("#fff4d6", raycast=False)],
            "children": [{"name": "Label", "components": [
                stretch(20), text("You found a hidden egg!\nA new piece waits in your wardrobe.", 50, "#7a4b00")]}]}


def build_canvas(desc, racks_by_product):
    tutorial = [[racks_by_product[pid] for pid in level] for level in desc.get("tutorialBuyList", [])]
    return {"id": "canvas", "name": "Canvas",
            "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
            "children": [tablet_entry(desc["messagePacks"], tutorial, price_multiply=desc.get("priceMultiply", 1))]
            + hint_entries() + menu_entries() + [egg_find_text()]}


def tablet_entry(message_packs, tutorial_racks, anchored=True, price_multiply=1):
    """The tablet and its three screens: lock, messenger with its chat, and
    the shopping list. `message_packs` are a description's packs,
    `tutorial_racks` the rack ids of each tutorial list. An anchored tablet
    follows the tablet body the shopper holds up."""
    packs = []
    for pack in message_packs:
        packs.append({"messagesData": [{"senderName": m["sender"], "senderIco": m.get("icon", ""),
                                        "lines": m["lines"], "items": m["items"]} for m in pack]})
    tutorial = [{"tasks": [{"rack": rid} for rid in level]} for level in tutorial_racks]

    chat = {"id": "chat", "name": "Chat",
            "components": [stretch(),
                           {"type": "Chat", "cloudHolder": "clouds", "cloud": "ChatCloud",
                            "cloudAnswer": "ChatCloudAnswer", "senderIco": "chatFace", "senderName": "chatName"}],
            "children": [
                {"id": "chatFace", "name": "Face",
                 "components": [rect((0, 1), (0, 1), (0, 1), (40, -40), (110, 110)),
                                {"type": "Image", "color": "#8fb3e0", "raycastTarget": False}]},
                {"id": "chatName", "name": "Name",
                 "components": [rect((0, 1), (1, 1), (0, 1), (170, -40), (-210, 110)),
                                text("", 50, alignment="MiddleLeft")]},
                # the clouds keep inside the screen's border, answers right-aligned against it
                {"id": "clouds", "name": "Clouds",
                 "components": [rect((0, 1), (1, 1), (0.5, 1), (0, -180), (-80, 800)),
                                {"type": "VerticalLayoutGroup", "spacing": 18}]},
                {"id": "back", "name": "BackButton",
                 "components": [rect((0, 0), (0, 0), (0, 0), (40, 40), (300, 130)),
                                rounded("#d0d4da"),
                                {"type": "Button", "onClick": [{"target": "tablet:Messenger",
                                                                "method": "BackToMessages"}]}],
                 "children": [{"name": "Label", "components": [stretch(), text("Back", 50)]}]},
                {"id": "send", "name": "SendButton",
                 "components": [rect((1, 0), (1, 0), (1, 0), (-40, 40), (300, 130)),
                                rounded("#2e9e4f"),
                                {"type": "Button", "onClick": [{"target": "tablet:Messenger",
                                                                "method": "ApplyCurrentMessage"}]}],
                 "children": [{"name": "Label", "components": [stretch(), text("Send", 50, "#ffffff")]}]}]}

    messenger_screen = {"id": "messengerScreen", "name": "MessengerScreen", "components": [stretch()],
                        "children": [
                            {"id": "contacts", "name": "Contacts",
                             "components": [rect((0, 0), (1, 1), (0.5, 1), (0, -30), (-60, -60)),
                                            {"type": "VerticalLayoutGroup", "spacing": 14}]},
                            chat]}
    list_screen = {"id": "listScreen", "name": "ListScreen", "active": False, "components": [stretch()],
                   "children": [
                       # the budget in a pill over the rows
                       {"name": "BudgetPill",
                        "components": [rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -24), (560, 130)),
                                       rounded("#e3f4e7", shadow=False, raycast=False)],
                        "children": [{"id": "money", "name": "Budget",
                                      "components": [stretch(), text("", 84, "#1a9e3a")]}]},
                       {"id": "rows", "name": "Rows",
                        "components": [rect((0, 0), (1, 1), (0.5, 1), (0, -176), (-60, -196)),
                                       {"type": "VerticalLayoutGroup", "spacing": 8}]}]}
    # The lock screen shows only when the tablet asks for it; a store opens on the messenger.
    lock_screen = {"id": "lock", "name": "LockScreen", "active": False,
                   "components": [stretch(), {"type": "Image", "color": "#27405e"}],
                   "children": [{"name": "Clock", "components": [rect((0, 0.5), (1, 1), size=(0, 0)),
                                                                  text("09:41", 140, "#ffffff")]}]}
    anchor = [{"type": "ScreenAnchor", "target": "tabletBody", "worldHeight": 0.3}] if anchored else []
    buy_list = {"type": "BuyList", "holderObject": "rows", "moneyText": "money",
                "itemPrefab": "ListRow", "checkedImage": "tick", "greenColor": "#1a9e3a",
                "redColor": "#d62828", "tutorialBuyList": tutorial}
    if price_multiply != 1:
        # The store's price factor: every shelf price and list price is this many times the catalogue's.
        buy_list["priceMultiply"] = price_multiply
    return {"id": "tablet", "name": "Tablet",
            # The screen lets presses through where it shows nothing to press,
            # so products behind the list's corner can still be tapped.
            "components": [rect((0, 0), (0, 0), (0.5, 0.5), (540, 700), (900, 1200)),
                           rounded("#f7f7f9", raycast=False)] + anchor + [
                           {"type": "Tablet", "lockScreen": "lock", "chatScreen": "messengerScreen",
                            "buyListScreen": "listScreen"},
                           buy_list,
                           {"type": "Messenger", "contacts": "contacts", "chat": "chat",
                            "message": CONTACT_ROW, "messagePack": packs}],
            "children": [lock_screen, messenger_screen, list_screen]}


def render_paths(scene):
    return scenepaths.header(scene, "tools/storegen.py", "store_paths",
                             ["Where the objects of every store scene stand, for the code that names exact",
                              "objects; the stores share one layout, so one header serves them all."],
                             PATHS, PATH_LISTS)


def main(argv):
    return scenepaths.generator_main(argv, __doc__, "tools/storegen.py", build, lambda desc, scene: render_paths(scene))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
