"""The world map generator's real-money shop and achievement notice.

The description's menus name the shop's page ("shopreal": {"panel": ...,
"packs": [...]}): a "Packs" button on the box shop opens it, each pack is a
tile whose buy button carries its PurchaseMaster, and a restore button sits
below the tiles. The purchase cover (the menu controller's purchasePanelUI)
hides the page while the store answers; the restore messages and the
achievement notice sit above every panel. The description's "achievements"
list is the AchievementManager's catalogue.

    add_shopreal(desc, objects)  puts all of it into the generated scene
"""
from mapgen_menus import MENU, button, find
from store_ui import centered, label, panel, rect, stretch, text

NAVY = "#27405e"
INK = "#202020"
GOLD = "#f2a900"
CONTROL = "shopRealMenu:ShopRealControl"
RESTORE = "restoreInfo:RestorePurchaseUI"
TILE_HEIGHT = 150
PANEL_WIDTH = 920  # the tiles keep a margin either side on the narrowest canvas (978 at 1080x2340)
TILE_GAP = 14

# The objects the path header names: constant -> id.
SHOPREAL_PATHS = {"kShopRealMenu": "shopRealMenu", "kShopRealButton": "shopRealButton",
                  "kShopRealBack": "shopRealBack", "kShopRealMoney": "shopRealMoney",
                  "kPackTiles": "packTiles", "kRestoreButton": "restoreButton", "kRestoreInfo": "restoreInfo",
                  "kRestoreBackground": "restoreBackground", "kRestoreStart": "restoreStart",
                  "kRestoreComplete": "restoreComplete", "kRestoreFail": "restoreFail",
                  "kPurchasePanel": "purchasePanel", "kAchievementManager": "achievements",
                  "kAchievementView": "achievementView", "kAchievementTitle": "achievementTitle",
                  "kAchievementDescription": "achievementDescription",
                  "kAchievementProgress": "achievementProgress"}


def pack_id(pack):
    return "pack" + pack["type"].title().replace("pack", "Pack")


def pack_lists(desc):
    spec = desc.get("menus", {}).get("shopreal")
    if not spec:
        return {}
    return {"kPackButtons": [pack_id(p) + "Buy" for p in spec["packs"]]}


def pack_tile(pack):
    pid = pack_id(pack)
    boxes = pack.get("boxes", [])
    picture = ({"type": "Image", "sprite": "gift_box", "color": boxes[-1]["color"], "preserveAspect": True,
                "raycastTarget": False} if boxes
               else {"type": "Image", "sprite": "coin", "raycastTarget": False})
    return {"id": pid, "name": pack["type"].title() + "Tile",
            "components": [rect((0.5, 1), (0.5, 1), (0.5, 1), (0, 0), (PANEL_WIDTH, TILE_HEIGHT)),
                           {"type": "Image", "color": "#ffffff", "sprite": "panel", "imageType": "Sliced"}],
            "children": [
                {"name": "Picture", "components": [rect((0, 0.5), (0, 0.5), (0, 0.5), (24, 0), (110, 110)),
                                                   picture]},
                label("Name", pack["name"], 46, INK, rect((0, 0.5), (0, 0.5), (0, 0.5), (160, 24), (460, 70)),
                      alignment="MiddleLeft"),
                label("Content", pack["content"], 38, "#5a6270",
                      rect((0, 0.5), (0, 0.5), (0, 0.5), (160, -30), (480, 60)), alignment="MiddleLeft"),
                button(pid + "Buy", "BuyButton", rect((1, 0.5), (1, 0.5), (1, 0.5), (-24, 0), (280, 120)),
                       pack["price"], pid + "Buy:PurchaseMaster", "BuyInRealShop", caption_size=46,
                       extra_components=[{"type": "PurchaseMaster", "purchaseType": pack["type"]}])]}


def shopreal_menu(spec):
    tiles = [pack_tile(p) for p in spec["packs"]]
    count = len(tiles)
    holder = {"id": "packTiles", "name": "Packs",
              "components": [rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -320),
                                  (PANEL_WIDTH, count * TILE_HEIGHT + (count - 1) * TILE_GAP)),
                             {"type": "VerticalLayoutGroup", "spacing": TILE_GAP, "childAlignment": "UpperCenter",
                              "childControlWidth": False, "childControlHeight": False,
                              "childForceExpandWidth": False, "childForceExpandHeight": False}],
              "children": tiles}
    money = {"name": "Money", "components": [rect((1, 1), (1, 1), (1, 1), (-36, -36), (360, 120)),
                                             {"type": "Image", "color": "#00000066", "sprite": "panel",
                                              "imageType": "Sliced", "raycastTarget": False}],
             "children": [{"id": "shopRealMoney", "name": "Text",
                           "components": [stretch(), text("0$", 60, "#ffffff"),
                                          {"type": "MoneyTextUpdater", "moneyText": "shopRealMoney:Text"}]}]}
    title = label("Title", "Packs", 90, NAVY, rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -180), (900, 120)))
    back = button("shopRealBack", "BackButton", rect((0, 1), (0, 1), (0, 1), (36, -36), (220, 120)), "Back", MENU,
                  "ActiveShopMenu", color=NAVY, caption_size=44)
    restore = button("restoreButton", "RestoreButton", rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 60), (640, 120)),
                     "Restore purchases", RESTORE, "RestorePurchases", color=NAVY, caption_size=44)
    cover = {"id": "shopRealCover", "name": "Cover", "components": [stretch(), {"type": "Image", "color": "#ffffff"}]}
    order = [pack_id(spec["packs"][i]) + ":Transform" for i in spec["freeFirstOrder"]]
    control = {"type": "ShopRealControl", "shopRealButton": "shopRealButton", "frontGround": "shopRealCover",
               "layoutSibling": order}
    return panel(spec["panel"], "ShopRealMenu", "#e9eef5", [back, money, title, holder, restore, cover],
                 components=[control])


def purchase_panel():
    """The cover while the store answers a purchase: it keeps the page's buttons
    from a second tap."""
    card = panel("purchaseCard", "Card", "#fbfbf7", [label("Label", "Waiting for the store...", 54, INK)],
                 rect_component=centered((0, 0), (800, 260)), active=True, box=True)
    return panel("purchasePanel", "PurchasePanel", "#000000aa", [card])


def restore_info():
    """The restore's messages; the component lives on an object that is always
    active, so its timer runs while the options and the page are closed."""
    messages = [dict(label(name, caption, 50, "#ffffff", stretch(20), oid=oid), active=False)
                for oid, name, caption in (("restoreStart", "Start", "Restoring purchases..."),
                                           ("restoreComplete", "Complete", "Purchases restored!"),
                                           ("restoreFail", "Fail", "Restore failed. Try again later."))]
    background = {"id": "restoreBackground", "name": "Background", "active": False,
                  "components": [rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 220), (900, 140), safe=True),
                                 {"type": "Image", "color": "#0d1b2ae6", "sprite": "panel", "imageType": "Sliced",
                                  "raycastTarget": False}],
                  "children": messages}
    component = {"type": "RestorePurchaseUI", "restoreButton": "restoreButton:Button",
                 "background": "restoreBackground", "startText": "restoreStart", "completeText": "restoreComplete",
                 "failText": "restoreFail"}
    return {"id": "restoreInfo", "name": "RestoreInfo", "components": [stretch(), component],
            "children": [background]}


def achievement_notice(catalogue):
    """The notice waits above the top edge and slides down to its end point."""
    view = {"id": "achievementView", "name": "AchievementView",
            "components": [rect((0.5, 1), (0.5, 1), (0.5, 0), (0, 40), (900, 230), safe=True),
                           {"type": "Image", "color": "#fbfbf7", "sprite": "panel", "imageType": "Sliced",
                            "raycastTarget": False},
                           {"type": "AchievementView", "ico": "achievementIcon:Image",
                            "titleText": "achievementTitle:Text", "descriptionText": "achievementDescription:Text",
                            "progressText": "achievementProgress:Text", "progressSlider": "achievementSlider:Slider"}],
            "children": [
                {"id": "achievementIcon", "name": "Icon",
                 "components": [rect((0, 0.5), (0, 0.5), (0, 0.5), (24, 0), (150, 150)),
                                {"type": "Image", "sprite": "star", "color": GOLD, "raycastTarget": False}]},
                label("Title", "", 50, INK, rect((0, 1), (1, 1), (0, 1), (200, -16), (-220, 64)),
                      oid="achievementTitle", alignment="MiddleLeft"),
                label("Description", "", 38, "#5a6270", rect((0, 1), (1, 1), (0, 1), (200, -78), (-220, 50)),
                      oid="achievementDescription", alignment="MiddleLeft"),
                label("Progress", "", 36, "#1a9e3a", rect((0, 0), (1, 0), (0, 0), (200, 56), (-220, 44)),
                      oid="achievementProgress", alignment="MiddleLeft"),
                {"id": "achievementSlider", "name": "Slider",
                 "components": [rect((0, 0), (1, 0), (0, 0), (200, 24), (-240, 26)),
                                {"type": "Image", "color": "#d0d4da", "sprite": "panel", "imageType": "Sliced",
                                 "raycastTarget": False},
                                {"type": "Slider", "fillRect": "achievementFill:RectTransform",
                                 "interactable": False}],
                 "children": [{"id": "achievementFill", "name": "Fill",
                               "components": [stretch(), {"type": "Image", "color": "#1a9e3a", "sprite": "panel",
                                                          "imageType": "Sliced", "raycastTarget": False}]}]}]}
    end = {"id": "achievementEnd", "name": "EndPoint",
           "components": [rect((0.5, 1), (0.5, 1), (0.5, 0), (0, -290), (10, 10), safe=True)]}
    manager = {"type": "AchievementManager", "achievementView": "achievementView:AchievementView",
               "endPoint": "achievementEnd:RectTransform", "achievementLibrary": catalogue}
    return {"id": "achievements", "name": "Achievements", "components": [stretch(), manager],
            "children": [end, view]}


def add_shopreal(desc, objects):
    spec = desc.get("menus", {}).get("shopreal")
    if spec:
        shop = find(objects, "shopMenu")
        if shop is None:
            raise ValueError("the real-money shop opens from the box shop, which this map lacks")
        shop["children"].append(button("shopRealButton", "PacksButton",
                                       rect((0, 1), (0, 1), (0, 1), (276, -36), (240, 120)), "Packs", MENU,
                                       "ActiveShopRealMenu", color=GOLD, caption_size=44))
        objects.insert(0, {"id": "shopReal", "name": "ShopReal", "components": [{"type": "ShopReal"}]})
        next(o for o in objects if o.get("id") == "mainMenu")["components"][0]["purchasePanelUI"] = "purchasePanel"
    canvas = find(objects, "canvas")
    if spec:
        at_index = next(i for i, c in enumerate(canvas["children"]) if c.get("id") == "loadingMenu")
        canvas["children"][at_index:at_index] = [shopreal_menu(spec), purchase_panel()]
        canvas["children"].append(restore_info())
    if desc.get("achievements"):
        # Last, so the notice slides over every panel.
        canvas["children"].append(achievement_notice(desc["achievements"]))
