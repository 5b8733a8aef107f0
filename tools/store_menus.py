"""The store generator's menus: the menu controller and its panels (start,
play, button panel, options, receipt with coupons, result, fail, loading),
the undo pop-up and the rewarded-video panels. Every store shares them."""

from store_tutorial import guide_button
from juice_ui import payout_glow, payout_juice, payout_wallet_and_coins
from sound_ui import sound_switch_button
from store_ui import button, centered, label, panel, rect, stretch, text

MENU = "menus:MasterUI"
REWARDS = "rewards:RewardVideoMaster"
COUPONS = 3
PAPER = "#fbfbf7"
INK = "#202020"

# The menu objects the store's path header names (see storegen.py).
MENU_PATHS = {
    "kMenus": "menus", "kRewards": "rewards",
    "kStartMenu": "startMenu", "kPlayMenu": "playMenu", "kButtonsPanel": "buttonsPanel",
    "kOptionsMenu": "optionsMenu", "kResumeButton": "resumeButton", "kSoundSwitch": "soundSwitch",
    "kReturnPopup": "popupRoot", "kPopup": "popup", "kPopupFill": "popupFill", "kPopupVideo": "popupVideo",
    "kPopupCount": "popupCount", "kUndoButton": "undoButton",
    "kDiscountMenu": "discountMenu", "kReceipt": "receipt", "kReceiptLines": "receiptLines",
    "kCouponPanel": "couponPanel", "kReceiptNext": "receiptNext",
    "kWinMenu": "winMenu", "kResult": "result", "kResultMoney": "resultMoney", "kResultGrade": "resultGrade",
    "kProgress": "progress", "kProgressValue": "progressValue", "kUnlockText": "unlockText",
    "kResultNext": "resultNext", "kResultWallet": "resultWallet", "kProgressGlow": "progressGlow", "kFailMenu": "failMenu", "kFailImage": "failImage", "kLoadingMenu": "loadingMenu",
    "kOffer": "offer", "kOfferText": "offerText", "kWatchButton": "offerButton",
    "kWheel": "wheel", "kWheelArrow": "arrow", "kMultiply": "multiply", "kSpinButton": "wheelButton",
    "kSkipButton": "wheelSkip", "kComplete": "complete", "kCompleteText": "completeText",
    "kCollectButton": "collect", "kNoInternet": "noInternet", "kCover": "cover",
}
MENU_PATH_LISTS = {
    "kCoupons": ["coupon%d" % i for i in range(COUPONS)],
    "kCouponValues": ["coupon%dValue" % i for i in range(COUPONS)],
    "kCouponNames": ["coupon%dName" % i for i in range(COUPONS)],
    # The panels that may cover the store, in the order a report names them.
    "kMenuPanels": ["startMenu", "playMenu", "discountMenu", "winMenu", "failMenu", "loadingMenu", "optionsMenu",
                    "offer", "wheel", "complete", "noInternet", "cover"],
}


def menu_controller_entries():
    """Scene-level objects: the menu controller and the rewarded-video flow."""
    return [
        {"id": "menus", "name": "MasterUI",
         "components": [{"type": "MasterUI", "startUI": "startMenu", "playUI": "playMenu", "winUI": "winMenu",
                         "discountUI": "discountMenu", "failUI": "failMenu", "loadingUI": "loadingMenu",
                         "buttonsPanel": "buttonsPanel", "optionsUI": "optionsMenu"}]},
        {"id": "rewards", "name": "RewardVideoMaster",
         "components": [{"type": "RewardVideoMaster", "rewardWheel": "wheel", "rewardVideo": "offer",
                         "rewardComplete": "complete", "noInternetUI": "noInternet", "emptyUI": "cover"}]},
    ]


def play_menu():
    wallet = {"id": "wallet", "name": "Wallet",
              "components": [rect((0, 1), (0, 1), (0, 1), (40, -40), (420, 110)),
                             text("0$", 64, "#ffffff", alignment="MiddleLeft"),
                             {"type": "MoneyTextUpdater", "moneyText": "wallet"}]}
    return panel("playMenu", "PlayMenu", "#00000000", [wallet], active=True, catches_touch=False)


def buttons_panel():
    options = button("optionsButton", "OptionsButton", rect((1, 1), (1, 1), (1, 1), (-40, -40), (220, 110)),
                     "Menu", MENU, "SetOptionsVisible", color="#27405e", argument=True, caption_size=44)
    guide = guide_button(rect((1, 1), (1, 1), (1, 1), (-40, -170), (220, 110)))
    return {"id": "buttonsPanel", "name": "ButtonsPanel", "active": False, "components": [stretch()],
            "children": [options, guide]}


def start_menu():
    # The whole screen starts the run, so the panel lets the press through to
    # the shopper: the same press raises the tablet.
    return panel("startMenu", "StartMenu", "#00000055", [
        label("Title", "Aisle", 150, "#ffffff", centered((0, 420), (900, 200))),
        label("Hint", "Tap to start", 72, "#ffffff", centered((0, -560), (900, 120)))],
        catches_touch=False)


def options_menu():
    box = panel("optionsBox", "OptionsBox", "#f7f7f9", [
        label("Title", "Paused", 80, INK, centered((0, 260), (700, 120))),
        button("resumeButton", "ResumeButton", centered((0, 90), (560, 130)), "Resume", MENU, "SetOptionsVisible",
               argument=False),
        button(None, "PrivacyButton", centered((0, -70), (560, 130)), "Privacy", MENU, "ShowPrivacyPolicy",
               color="#27405e"),
        button(None, "RestoreButton", centered((0, -230), (560, 130)), "Restore purchases", MENU,
               "RestorePurchace", color="#27405e", caption_size=44),
        sound_switch_button(centered((0, -385), (560, 120)), "#27405e")],
        rect_component=centered((0, -80), (760, 960)), active=True)
    return panel("optionsMenu", "OptionsMenu", "#000000aa", [box])


def coupon(index):
    oid = "coupon%d" % index
    x = (index - (COUPONS - 1) / 2) * 320
    return {"id": oid, "name": "Coupon%d" % index,
            "components": [centered((x, -35), (290, 250)), {"type": "Image", "color": "#f5c542"},
                           {"type": "Button", "onClick": [{"target": oid + ":DiscountCoupon",
                                                           "method": "ActiveCoupon"}]},
                           {"type": "DiscountCoupon", "discountText": oid + "Value",
                            "itemNameText": oid + "Name", "canvas": "canvas", "starFX": "CouponStars"}],
            "children": [label("Value", "", 84, "#b3152b", rect((0, 0.45), (1, 1), size=(-20, 0)),
                               oid=oid + "Value"),
                         label("Name", "", 38, INK, rect((0, 0), (1, 0.45), size=(-20, -10)),
                               oid=oid + "Name")]}


def discount_menu():
    receipt = {"id": "receipt", "name": "Receipt",
               "components": [rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -80), (900, 1180)),
                              {"type": "Image", "color": PAPER}],
               "children": [label("Header", "RECEIPT", 64, INK, rect((0, 1), (1, 1), (0.5, 1), (0, -20), (0, 90))),
                            # the receipt prints its lines as children of its own layout
                            {"id": "receiptLines", "name": "Lines",
                             "components": [rect((0, 0), (1, 1), (0.5, 1), (0, -130), (-40, -150)),
                                            {"type": "VerticalLayoutGroup", "spacing": 4},
                                            {"type": "ShopReceipt", "receiptText": "ReceiptLine",
                                             "discountCoupons": ["coupon%d" % i for i in range(COUPONS)],
                                             "nextButton": "receiptNext", "discountPanel": "couponPanel"}]}]}
    coupons = panel("couponPanel", "CouponPanel", "#27405e",
                    [label("Title", "Pick a coupon", 56, "#ffffff", rect((0, 1), (1, 1), (0.5, 1), (0, -10), (0, 80)))]
                    + [coupon(i) for i in range(COUPONS)],
                    rect_component=rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 300), (1020, 400)), active=True)
    next_button = button("receiptNext", "NextButton", rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 110), (520, 140)),
                         "Next", MENU, "ActiveWinFailMenu", active=False)
    return panel("discountMenu", "DiscountMenu", "#e9e4d8", [receipt, coupons, next_button])


def win_menu():
    bar = {"id": "progress", "name": "Progress",
           "components": [centered((0, -60), (800, 70)), {"type": "Image", "color": "#d0d4da"},
                          {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0, "fillRect": "progressFill",
                           "interactable": False}],
           "children": [{"id": "progressFill", "name": "Fill",
                         "components": [stretch(), {"type": "Image", "color": "#1a9e3a", "raycastTarget": False}],
                         "children": [payout_glow()]}]}
    result = {"id": "result", "name": "Result",
              "components": [centered((0, 120), (960, 1100)), {"type": "Image", "color": "#f7f7f9"},
                             {"type": "LevelResult", "winColor": "#1a9e3a", "loseColor": "#d62828",
                              "moneyText": "resultMoney", "resultText": "resultGrade",
                              "currentMoney": "progressValue", "progress": "progress",
                              "unlockText": "unlockText", "nextButton": "resultNext"},
                             payout_juice("result", "resultMoney")],
              "children": [label("Title", "Money left", 56, INK, centered((0, 440), (800, 90))),
                           label("Money", "0.00$", 120, INK, centered((0, 320), (800, 150)), oid="resultMoney"),
                           label("Grade", "Good", 90, INK, centered((0, 170), (800, 120)), oid="resultGrade"),
                           label("StoreTitle", "Store progress", 48, INK, centered((0, 40), (800, 80))),
                           bar,
                           label("ProgressValue", "0%", 52, INK, centered((0, -150), (400, 80)),
                                 oid="progressValue"),
                           {"id": "unlockText", "name": "UnlockText", "active": False,
                            "components": [centered((0, -270), (900, 100)),
                                           text("New department unlocked!", 56, "#d5883a")]},
                           button("resultNext", "NextButton", centered((0, -430), (520, 140)), "Continue", MENU,
                                  "LoadCurrentLevel", active=False)]}
    return panel("winMenu", "WinMenu", "#27405e", [result] + payout_wallet_and_coins())


def fail_menu():
    image = {"id": "failImage", "name": "FailImage", "active": False,
             "components": [centered((0, 300), (900, 300)), {"type": "Image", "color": "#d62828"}],
             "children": [label("Label", "Caught!", 120, "#ffffff")]}
    return panel("failMenu", "FailMenu", "#00000000", [image], components=[{"type": "FailUI", "failImage": "failImage"}],
                 catches_touch=True)


def loading_menu():
    return panel("loadingMenu", "LoadingMenu", "#27405e", [label("Label", "Loading...", 80, "#ffffff")])


def return_popup():
    popup = {"id": "popup", "name": "Popup", "active": False,
             "components": [rect((1, 0), (1, 0), (1, 0), (-40, 420), (260, 260))],
             "children": [
                 {"name": "Back", "components": [stretch(), {"type": "Image", "color": "#ffffffdd",
                                                            "raycastTarget": False}]},
                 {"id": "popupFill", "name": "Fill",
                  "components": [stretch(8), {"type": "Image", "color": "#f5c542", "imageType": "Filled",
                                              "fillMethod": "Radial360", "raycastTarget": False}]},
                 button("undoButton", "UndoButton", centered((0, 0), (200, 200)), "Undo", "popupRoot:ReturnPopup",
                        "ClickUndoButton", color="#d62828", caption_size=48),
                 {"id": "popupVideo", "name": "Video", "active": False,
                  "components": [rect((1, 1), (1, 1), (1, 1), (0, 0), (80, 80)),
                                 {"type": "Image", "color": "#2e9e4f", "raycastTarget": False}]},
                 {"id": "popupCount", "name": "Count",
                  "components": [rect((0, 0), (1, 0), (0.5, 0), (0, 10), (0, 60)), text("", 44, INK)]}]}
    root = {"id": "popupRoot", "name": "ReturnPopup",
            "components": [stretch(),
                           {"type": "Animator", "states": [{"name": "Show", "length": 0.25}]},
                           {"type": "ReturnPopup", "popupScreen": "popup", "animator": "popupRoot",
                            "fillImage": "popupFill", "videoImage": "popupVideo",
                            "countText": "popupCount"}],
            "children": [popup]}
    return root


def reward_panels():
    offer = panel("offer", "Offer", "#f7f7f9", [
        label("OfferText", "", 52, INK, centered((0, 90), (760, 140)), oid="offerText"),
        button("offerButton", "WatchButton", centered((0, -80), (480, 130)), "Watch video", "offer:RewardVideoUI",
               "PlayRewardVideo", extra_components=[{"type": "Animator",
                                                     "states": [{"name": "Idle", "length": 1, "loop": True},
                                                                {"name": "Move", "length": 1, "loop": True}]}])],
        rect_component=rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -360), (860, 320)),
        components=[{"type": "RewardVideoUI", "rewardText": "offerText", "buttonAnimator": "offerButton"}])
    wheel = panel("wheel", "Wheel", "#f7f7f9", [
        label("Title", "Bonus", 72, INK, centered((0, 260), (700, 110))),
        {"id": "arrow", "name": "Arrow", "components": [centered((-400, 120), (40, 90)),
                                                        {"type": "Image", "color": "#d62828", "raycastTarget": False}]},
        label("Multiply", "x1", 110, "#1a9e3a", centered((0, 20), (500, 150)), oid="multiply"),
        button("wheelButton", "SpinButton", centered((0, -150), (480, 130)), "Watch video", "wheel:RewardVideoWheel",
               "PlayRewardVideo"),
        button("wheelSkip", "SkipButton", centered((0, -290), (360, 100)), "No thanks", REWARDS, "SkipAds",
               color="#d0d4da", caption_color=INK, caption_size=44)],
        # low on the screen, under the result's grade and bar
        rect_component=centered((0, -570), (1000, 700)),
        components=[{"type": "RewardVideoWheel", "arrow": "arrow", "multiplyText": "multiply",
                     "rewardButton": "wheelButton", "moveSpeed": 500, "sectors": [1, 2, 3, 4, 5]}])
    complete = panel("complete", "Complete", "#f7f7f9", [
        label("CompleteText", "", 64, INK, centered((0, 100), (760, 160)), oid="completeText"),
        button("collect", "CollectButton", centered((0, -150), (420, 130)), "Collect", REWARDS, "ApplyReward")],
        rect_component=centered((0, 0), (900, 600)),
        components=[{"type": "RewardCompleteUI", "rewardText": "completeText"}])
    no_internet = panel("noInternet", "NoInternet", "#000000cc",
                        [label("Label", "No internet connection", 60, "#ffffff", centered((0, 0), (900, 200)))])
    cover = panel("cover", "Cover", "#27405e", [label("Label", "Loading...", 80, "#ffffff")])
    return [offer, wheel, complete, no_internet, cover]


def menu_entries():
    """The canvas children above the tablet, back to front."""
    return [play_menu(), buttons_panel(), return_popup(), discount_menu(), win_menu(), fail_menu(),
            loading_menu(), options_menu(), start_menu()] + reward_panels()
