#!/usr/bin/env python3
"""Builds the test fixtures that are pieces of a store: the store's own
tablet, receipt, result and reward panels, laid out by the same code as the
shipped stores (storegen.py), around a small catalogue of test products.

    tools/fixturegen.py tests/fixtures/scenes
    tools/fixturegen.py --check tests/fixtures/scenes

Each fixture takes its piece as the store has it and changes only what its
tests are about: its own catalogue and list, a panel shown from the start so
a test sees the game hide it, a label given a text a test looks for. The
tests address these objects through the store's path header
(src/headless/store_paths.h), so the fixtures cannot drift from the stores.
Buttons bound to store objects a fixture leaves out lose those bindings.
Fixtures that test the loader, the engine or one mechanism with geometry of
its own are written by hand beside these.
"""
import os
import sys

import scenepaths
from storegen import tablet_entry
from store_menus import discount_menu, reward_panels, win_menu
from store_ui import rect, text


def product(pid, name, item_name, price, **item):
    return {"id": pid, "name": name,
            "components": [dict({"type": "Item", "itemName": item_name, "price": price}, **item)]}


def catalog(products):
    return {"id": "catalog", "name": "Catalog", "active": False, "children": products}


def canvas(children):
    return {"id": "canvas", "name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
            "children": children}


def entries(scene):
    stack = list(scene["objects"])
    while stack:
        entry = stack.pop()
        yield entry
        stack.extend(entry.get("children", []))


def entry(scene, oid):
    return next(e for e in entries(scene) if e.get("id") == oid)


def component(scene, oid, type_name):
    return next(c for c in entry(scene, oid)["components"] if c["type"] == type_name)


def drop_missing_bindings(scene):
    ids = {e["id"] for e in entries(scene) if "id" in e}
    for e in entries(scene):
        for c in e.get("components", []):
            if c["type"] == "Button" and "onClick" in c:
                c["onClick"] = [b for b in c["onClick"] if b["target"].split(":")[0] in ids]
    return scene


def tablet_store():
    """The tablet and its messenger and list, over ten products on eight racks."""
    products = [
        product("milk", "Milk", "Milk", 1.5, itemGroup="DAIRY", itemIcon="ico_milk"),
        product("bread", "Bread", "Bread", 2.0, itemGroup="BREAKFAST", itemIcon="ico_bread"),
        product("water", "Water", "Water 6-pack", 3.0, itemGroup="ALCOHOL", isBig=True),
        product("soap", "Soap", "Soap", 0.75, itemGroup="TOILETS", priority=2),
        product("cheese", "Cheese", "Cheese", 4.0, itemGroup="DAIRY", priority=3),
        product("wine", "Wine", "Red Wine", 9.0, itemGroup="WINE", priority=4),
        product("eggs", "Eggs", "Eggs", 2.5, itemGroup="DAIRY"),
        product("rice", "Rice", "Rice", 1.25, itemGroup="PASTAS"),
        product("caviar", "Caviar", "Caviar", 25.0, itemGroup="MEAT"),
        product("truffles", "Truffles", "Truffles", 30.0, itemGroup="PRODUCE"),
    ]
    on_racks = ["milk", "bread", "water", "soap", "cheese", "wine", "eggs", "rice"]
    racks = [{"id": "rack" + pid.capitalize(), "template": "TestRack3", "name": "Rack" + pid.capitalize(),
              "position": [x, 0, 2], "components": [{"type": "Rack", "item": pid}]}
             for x, pid in enumerate(on_racks)]
    packs = [
        [{"sender": "Mom", "icon": "face_mom", "items": ["milk", "bread", "water"],
          "lines": ["Hi honey!", "Could you pick up a few things?", "!list", "?Sure, on my way!"]},
         {"sender": "Tom", "icon": "face_tom", "items": ["caviar", "truffles"],
          "lines": ["Hey!", "Party tonight, bring these:", "!list", "?I'll see what I can do"]}],
        [{"sender": "Anna", "icon": "face_anna", "items": ["cheese", "soap"],
          "lines": ["Good morning!", "!list", "?Got it"]}],
        [{"sender": "Boss", "icon": "face_boss", "items": ["wine"],
          "lines": ["Hello.", "For the dinner:", "!list", "?Right away"]},
         {"sender": "Grandma", "icon": "face_gran", "items": ["eggs", "rice"],
          "lines": ["Hello dear!", "!list", "?Of course, Grandma"]}],
    ]
    # No shopper holds this tablet up: it stays where the layout puts it.
    tablet = tablet_entry(packs, [["rackMilk", "rackBread"]], anchored=False)
    return {"objects": [catalog(products)] + racks + [canvas([tablet])]}


def reward_store():
    """The rewarded-video flow with every panel, and a list whose budget can go negative."""
    master = {"id": "rewards", "name": "RewardVideoMaster",
              "components": [{"type": "RewardVideoMaster", "rewardWheel": "wheel", "rewardVideo": "offer",
                              "rewardComplete": "complete", "noInternetUI": "noInternet", "emptyUI": "cover"}]}
    money = {"id": "money", "name": "Money",
             "components": [rect((0.5, 0.5), (0.5, 0.5), pos=(0, 800), size=(600, 120)), text("0.00$", 52)]}
    scene = {"objects": [master, {"id": "list", "name": "BuyList", "components": [{"type": "BuyList",
                                                                                     "moneyText": "money"}]},
                         canvas([money] + reward_panels())]}
    return drop_missing_bindings(scene)


def receipt_store():
    """The receipt with its coupons and the result panel, a manual list over
    five products, and the bonus wheel the result may offer."""
    products = [product("milk", "Milk", "Milk", 1.5), product("bread", "Bread", "Bread", 2.0),
                product("cheese", "Cheese", "Cheese", 4.25), product("apples", "Apples", "Apples", 0.99),
                product("caviar", "Caviar", "Caviar", 25.0)]
    buy_list = {"id": "list", "name": "List",
                "components": [rect((0.5, 0.5), (0.5, 0.5), size=(700, 900)),
                               {"type": "BuyList", "holderObject": "rows", "moneyText": "money",
                                "itemPrefab": "ListRow", "checkedImage": "tick", "isManualBuyList": True,
                                "manualTaskList": [{"item": "milk", "count": 3}, {"item": "bread", "count": 2},
                                                   {"item": "cheese", "count": 1}]}],
                "children": [{"id": "money", "name": "Money",
                              "components": [rect((0.5, 0.5), (0.5, 0.5), size=(200, 80)), text("", 40)]},
                             {"id": "rows", "name": "Rows",
                              "components": [rect((0.5, 0.5), (0.5, 0.5), size=(700, 800)),
                                             {"type": "VerticalLayoutGroup", "spacing": 8}]}]}
    wheel = next(p for p in reward_panels() if p["id"] == "wheel")
    master = {"id": "rewards", "name": "RewardVideoMaster",
              "components": [{"type": "RewardVideoMaster", "rewardWheel": "wheel"}]}
    path = {"id": "path", "name": "Path", "components": [{"type": "CategoryPath", "LevelID": 0}]}
    scene = {"objects": [catalog(products), path, master,
                         canvas([buy_list, discount_menu(), win_menu(), wheel])]}
    # Shown from the start, so the tests see the receipt and the result hide them.
    for oid in ("receiptNext", "unlockText", "resultNext"):
        entry(scene, oid)["active"] = True
    for i in range(3):
        component(scene, "coupon%d" % i, "DiscountCoupon")["starFX"] = "TestStars"
        # What a coupon shows before the receipt deals it a product.
        component(scene, "coupon%dValue" % i, "Text")["text"] = "-0%"
        component(scene, "coupon%dName" % i, "Text")["text"] = "Product"
    return drop_missing_bindings(scene)


FIXTURES = {"TabletStore": tablet_store, "RewardStore": reward_store, "ReceiptStore": receipt_store}


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    if len(args) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    failed = 0
    for name, build in FIXTURES.items():
        failed |= scenepaths.write_or_check(os.path.join(args[0], name + ".json"), scenepaths.scene_text(build()), check,
                                            "tools/fixturegen.py " + args[0])
    return failed


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
