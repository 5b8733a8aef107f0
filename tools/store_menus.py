"""The store generator's menus: the menu controller and its panels (start,
play, button panel, options, receipt with coupons, result, fail, loading),
the undo pop-up and the rewarded-video panels. Every store shares them."""

from store_tutorial import guide_button
from juice_ui import payout_glow, payout_juice, payout_wallet_and_coins
from sound_ui import sound_switch_button
from store_ui import button, centered, icon, label, panel, rect, rounded, stretch, text

MENU = "menus:MasterUI"
REWARDS = "rewards:RewardVideoMaster"
COUPONS = 3
PAPER = "#fbfbf7"
INK = "#202020"
NAVY = "#27405e"
# The result card's height; the reward slot under it takes what is left of
# the shortest screen above the banner (1920 - 150 canvas units).
RESULT_HEIGHT = 900
REWARD_SLOT = {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
               "anchoredPosition": [0, 40], "sizeDelta": [940, 640], "safeArea": True}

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
    # White money on a dark plate, so it reads over a pale ceiling or sky.
    wallet = {"name": "Wallet",
              "components": [rect((0, 1), (0, 1), (0, 1), (36, -36), (400, 120)),
                             rounded("#0d1b2ab3", shadow=False, raycast=False)],
              "children": [icon("Coin", "coin", rect((0, 0.5), (0, 0.5), (0, 0.5), (14, 0), (92, 92))),
                           {"id": "wallet", "name": "Money",
                            "components": [rect((0, 0), (1, 1), (0, 0.5), (120, 0), (-136, 0)),
                                           text("0$", 64, "#ffffff", alignment="MiddleLeft"),
                                           {"type": "MoneyTextUpdater", "moneyText": "wallet"}]}]}
    return panel("playMenu", "PlayMenu", "#00000000", [wallet], active=True, catches_touch=False)


def buttons_panel():
    options = button("optionsButton", "OptionsButton", rect((1, 1), (1, 1), (1, 1), (-36, -36), (230, 120)),
                     "Menu", MENU, "SetOptionsVisible", color=NAVY, argument=True, caption_size=44, sprite="menu")
    guide = guide_button(rect((1, 1), (1, 1), (1, 1), (-36, -176), (230, 120)))
    return {"id": "buttonsPanel", "name": "ButtonsPanel", "active": False, "components": [stretch(safe=True)],
            "children": [options, guide]}


def start_menu():
    # The whole screen starts the run, so the panel lets the press through to
    # the shopper: the same press raises the tablet.
    return panel("startMenu", "StartMenu", "#00000055", [
        label("Title", "Aisle", 150, "#ffffff", centered((0, 420), (900, 200))),
        {"name": "HintPill", "components": [centered((0, 150), (620, 140)),
                                            rounded("#ffd23f", raycast=False)],
         "children": [label("Hint", "Tap to start", 72, INK)]}],
        catches_touch=False)


def options_menu():
    # The title and the four buttons with even margins round them.
    box = panel("optionsBox", "OptionsBox", PAPER, [
        label("Title", "Paused", 80, INK, centered((0, 320), (700, 120))),
        button("resumeButton", "ResumeButton", centered((0, 155), (560, 130)), "Resume", MENU, "SetOptionsVisible",
               argument=False),
        button(None, "PrivacyButton", centered((0, -5), (560, 130)), "Privacy", MENU, "ShowPrivacyPolicy",
               color=NAVY),
        button(None, "RestoreButton", centered((0, -165), (560, 130)), "Restore purchases", MENU,
               "RestorePurchace", color=NAVY, caption_size=44),
        sound_switch_button(centered((0, -320), (560, 120)), NAVY)],
        rect_component=centered((0, -40), (760, 900)), active=True, box=True)
    return panel("optionsMenu", "OptionsMenu", "#000000aa", [box])


def coupon(index):
    oid = "coupon%d" % index
    x = (index - (COUPONS - 1) / 2) * 300
    return {"id": oid, "name": "Coupon%d" % index,
            "components": [centered((x, -40), (280, 250)), rounded("#f5c542"),
                           {"type": "Button", "onClick": [{"target": oid + ":DiscountCoupon",
                                                           "method": "ActiveCoupon"}]},
                           {"type": "DiscountCoupon", "discountText": oid + "Value",
                            "itemNameText": oid + "Name", "canvas": "canvas", "starFX": "CouponStars"}],
            "children": [label("Value", "", 84, "#b3152b", rect((0, 0.45), (1, 1), size=(-20, 0)),
                               oid=oid + "Value"),
                         label("Name", "", 38, INK, rect((0, 0), (1, 0.45), size=(-20, -10)),
                               oid=oid + "Name")]}


def discount_menu():
    # Top to bottom above the banner: the receipt, the coupons to pick from,
    # then "Next" once one is picked; none covers another on any phone.
    receipt = {"id": "receipt", "name": "Receipt",
               "components": [rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -50), (900, 1000)), rounded(PAPER)],
               "children": [label("Header", "RECEIPT", 64, INK, rect((0, 1), (1, 1), (0.5, 1), (0, -20), (0, 90))),
                            # the receipt prints its lines as children of its own layout
                            {"id": "receiptLines", "name": "Lines",
                             "components": [rect((0, 0), (1, 1), (0.5, 1), (0, -130), (-40, -150)),
                                            {"type": "VerticalLayoutGroup", "spacing": 4},
                                            {"type": "ShopReceipt", "receiptText": "ReceiptLine",
                                             "discountCoupons": ["coupon%d" % i for i in range(COUPONS)],
                                             "nextButton": "receiptNext", "discountPanel": "couponPanel"}]}]}
    coupons = panel("couponPanel", "CouponPanel", NAVY,
                    [label("Title", "Pick a coupon", 56, "#ffffff", rect((0, 1), (1, 1), (0.5, 1), (0, -10), (0, 80)))]
                    + [coupon(i) for i in range(COUPONS)],
                    rect_component=rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 230), (940, 400)), active=True, box=True)
    next_button = button("receiptNext", "NextButton", rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 50), (520, 140)),
                         "Next", MENU, "ActiveWinFailMenu", active=False)
    return panel("discountMenu", "DiscountMenu", "#e9e4d8", [receipt, coupons, next_button])


def win_menu():
    # The result card fills the top of the screen; the bonus wheel and the
    # reward's panel come up in the slot under it (see reward_panels), so
    # neither hides the grade or "Continue".
    bar = {"id": "progress", "name": "Progress",
           "components": [rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -480), (800, 64)), rounded("#d0d4da", shadow=False),
                          {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0, "fillRect": "progressFill",
                           "interactable": False}],
           "children": [{"id": "progressFill", "name": "Fill",
                         "components": [stretch(), rounded("#1a9e3a", shadow=False, raycast=False)],
                         "children": [payout_glow()]}]}

    def row(top, height):
        return rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -top), (860, height))

    result = {"id": "result", "name": "Result",
              "components": [rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -40), (940, RESULT_HEIGHT)), rounded(PAPER),
                             {"type": "LevelResult", "winColor": "#1a9e3a", "loseColor": "#d62828",
                              "moneyText": "resultMoney", "resultText": "resultGrade",
                              "currentMoney": "progressValue", "progress": "progress",
                              "unlockText": "unlockText", "nextButton": "resultNext"},
                             payout_juice("result", "resultMoney")],
              "children": [label("Title", "Money left", 56, INK, row(30, 80)),
                           label("Money", "0.00$", 120, INK, row(110, 150), oid="resultMoney"),
                           label("Grade", "Good", 90, INK, row(260, 120), oid="resultGrade"),
                           label("StoreTitle", "Store progress", 48, INK, row(395, 75)),
                           bar,
                           label("ProgressValue", "0%", 52, INK, row(550, 75), oid="progressValue"),
                           {"id": "unlockText", "name": "UnlockText", "active": False,
                            "components": [row(630, 80), text("New department unlocked!", 56, "#d5883a")]},
                           button("resultNext", "NextButton", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -730),
                                                                    (520, 140)),
                                  "Continue", MENU, "LoadCurrentLevel", active=False)]}
    return panel("winMenu", "WinMenu", NAVY, [result] + payout_wallet_and_coins())


def fail_menu():
    image = {"id": "failImage", "name": "FailImage", "active": False,
             "components": [centered((0, 300), (900, 300)), rounded("#d62828")],
             "children": [label("Label", "Caught!", 120, "#ffffff")]}
    return panel("failMenu", "FailMenu", "#00000000", [image], components=[{"type": "FailUI", "failImage": "failImage"}],
                 catches_touch=True)


def loading_menu():
    return panel("loadingMenu", "LoadingMenu", NAVY, [label("Label", "Loading...", 80, "#ffffff")])


def return_popup():
    # A round undo button ringed by the time left, the seconds in a pill
    # under it and, when the undo costs a video, the video badge on its shoulder.
    popup = {"id": "popup", "name": "Popup", "active": False,
             "components": [rect((1, 0), (1, 0), (1, 0), (-40, 420), (260, 330), safe=True)],
             "children": [
                 {"name": "Back", "components": [rect((0.5, 1), (0.5, 1), (0.5, 1), (0, 0), (260, 260)),
                                                 {"type": "Image", "sprite": "circle", "color": "#ffffffee",
                                                  "raycastTarget": False}]},
                 {"id": "popupFill", "name": "Fill",
                  "components": [rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -8), (244, 244)),
                                 {"type": "Image", "sprite": "circle", "color": "#f5c542", "imageType": "Filled",
                                  "fillMethod": "Radial360", "raycastTarget": False}]},
                 {"id": "undoButton", "name": "UndoButton",
                  "components": [rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -30), (200, 200)),
                                 {"type": "Image", "sprite": "circle", "color": "#d62828"},
                                 {"type": "Button", "onClick": [{"target": "popupRoot:ReturnPopup",
                                                                 "method": "ClickUndoButton"}],
                                  "pressedColor": "#b8b8b8"}],
                  "children": [label("Label", "Undo", 52, "#ffffff")]},
                 {"id": "popupVideo", "name": "Video", "active": False,
                  "components": [rect((1, 1), (1, 1), (0.5, 0.5), (-30, -30), (84, 84)),
                                 {"type": "Image", "sprite": "video", "raycastTarget": False}]},
                 {"name": "CountPill", "components": [rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 0), (130, 60)),
                                                      rounded("#0d1b2ab3", shadow=False, raycast=False)],
                  "children": [{"id": "popupCount", "name": "Count",
                                "components": [stretch(), text("", 44, "#ffffff")]}]}]}
    root = {"id": "popupRoot", "name": "ReturnPopup",
            "components": [stretch(),
                           {"type": "Animator", "states": [{"name": "Show", "length": 0.25}]},
                           {"type": "ReturnPopup", "popupScreen": "popup", "animator": "popupRoot",
                            "fillImage": "popupFill", "videoImage": "popupVideo",
                            "countText": "popupCount"}],
            "children": [popup]}
    return root


# The sweep of the bonus wheel's arrow: from -WHEEL_SWEEP to +WHEEL_SWEEP
# over the sectors' centres, the end sectors half under it.
WHEEL_SWEEP = 400
WHEEL_EDGE = 440  # the sectors' outer ends, inside the card
WHEEL_SECTORS = [1, 2, 3, 4, 5]
SECTOR_COLORS = ["#9fb3c8", "#6cc4a1", "#f5c542", "#f29e4c", "#e4572e"]


def wheel_sectors():
    """The row of multipliers the arrow sweeps over: the sector an arrow's
    place selects is the one drawn under it."""
    step = 2 * WHEEL_SWEEP / (len(WHEEL_SECTORS) - 1)
    sectors = []
    for i, value in enumerate(WHEEL_SECTORS):
        # each sector spans the arrow places that select it: the end ones
        # half a share, drawn on to the card's edge
        left = max(-WHEEL_SWEEP + (i - 0.5) * step, -WHEEL_EDGE)
        right = min(-WHEEL_SWEEP + (i + 0.5) * step, WHEEL_EDGE)
        sectors.append({"name": "Sector%d" % i,
                        "components": [centered(((left + right) / 2, 0), (right - left - 8, 130)),
                                       rounded(SECTOR_COLORS[i % len(SECTOR_COLORS)], shadow=False, raycast=False)],
                        "children": [label("Value", "x%d" % value, 60, "#ffffff")]})
    return sectors


def reward_panels():
    offer = panel("offer", "Offer", PAPER, [
        label("OfferText", "", 52, INK, centered((0, 90), (760, 140)), oid="offerText"),
        button("offerButton", "WatchButton", centered((0, -80), (480, 130)), "Watch video", "offer:RewardVideoUI",
               "PlayRewardVideo", sprite="video",
               extra_components=[{"type": "Animator",
                                  "states": [{"name": "Idle", "length": 1, "loop": True},
                                             {"name": "Move", "length": 1, "loop": True}]}])],
        rect_component=rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -360), (860, 320)), box=True,
        components=[{"type": "RewardVideoUI", "rewardText": "offerText", "buttonAnimator": "offerButton"}])
    strip = {"name": "Sectors", "components": [centered((0, 115), (900, 140))],
             "children": wheel_sectors() + [
                 {"id": "arrow", "name": "Arrow",
                  "components": [centered((-WHEEL_SWEEP, 95), (44, 50)),
                                 {"type": "Image", "sprite": "triangle_down", "color": "#d62828",
                                  "raycastTarget": False}]}]}
    wheel = panel("wheel", "Wheel", PAPER, [
        label("Title", "Bonus", 56, INK, rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -10), (700, 70))),
        strip,
        label("Multiply", "x1", 84, "#1a9e3a", centered((0, -10), (500, 100)), oid="multiply"),
        button("wheelButton", "SpinButton", centered((0, -135), (480, 130)), "Watch video", "wheel:RewardVideoWheel",
               "PlayRewardVideo", sprite="video"),
        button("wheelSkip", "SkipButton", centered((0, -260), (360, 100)), "No thanks", REWARDS, "SkipAds",
               color="#d0d4da", caption_color=INK, caption_size=44)],
        rect_component=REWARD_SLOT, box=True,
        components=[{"type": "RewardVideoWheel", "arrow": "arrow", "multiplyText": "multiply",
                     "rewardButton": "wheelButton", "moveSpeed": 500, "sectors": WHEEL_SECTORS}])
    complete = panel("complete", "Complete", PAPER, [
        label("Title", "Bonus", 64, INK, rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -30), (700, 90))),
        icon("Coin", "coin", centered((-150, 60), (120, 120))),
        label("CompleteText", "", 90, INK, centered((150, 60), (460, 140)), oid="completeText",
              alignment="MiddleLeft"),
        button("collect", "CollectButton", centered((0, -150), (420, 130)), "Collect", REWARDS, "ApplyReward")],
        rect_component=REWARD_SLOT, box=True,
        components=[{"type": "RewardCompleteUI", "rewardText": "completeText"}])
    no_internet = panel("noInternet", "NoInternet", "#000000cc",
                        [label("Label", "No internet connection", 60, "#ffffff", centered((0, 0), (900, 200)))])
    cover = panel("cover", "Cover", NAVY, [label("Label", "Loading...", 80, "#ffffff")])
    return [offer, wheel, complete, no_internet, cover]


def menu_entries():
    """The canvas children above the tablet, back to front."""
    return [play_menu(), buttons_panel(), return_popup(), discount_menu(), win_menu(), fail_menu(),
            loading_menu(), options_menu(), start_menu()] + reward_panels()
