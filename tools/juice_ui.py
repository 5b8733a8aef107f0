"""The result panel's pay-out show: a wallet at the top of the panel, the
coins that fly into it, and the glow over the progress bar's fill (the
PayoutJuice component drives them)."""

from store_ui import rect, stretch, text

COINS = 8
GOLD = "#f5c542"


def payout_juice(result_id, source_id):
    return {"type": "PayoutJuice", "result": result_id, "source": source_id, "walletText": "resultWallet",
            "coins": ["payoutCoin%d" % i for i in range(COINS)], "glow": "progressGlow"}


def payout_glow():
    """A soft light over the filled part of the bar, a little larger than it;
    clear until the bar fills."""
    glow = stretch()
    glow["sizeDelta"] = [40, 40]
    return {"id": "progressGlow", "name": "Glow",
            "components": [glow, {"type": "Image", "sprite": "round", "color": "#fff8b000", "raycastTarget": False}]}


def payout_wallet_and_coins():
    """The wallet on a dark plate in the gap under the result card (which
    takes the top of the screen) and over the bonus panel; the coins wait
    hidden in the middle of the panel."""
    wallet = {"name": "Wallet",
              "components": [rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -965), (420, 110)),
                             {"type": "Image", "sprite": "round", "color": "#00000066", "raycastTarget": False}],
              "children": [
                  {"name": "Coin", "components": [rect((0, 0.5), (0, 0.5), (0, 0.5), (16, 0), (80, 80)),
                                                  {"type": "Image", "sprite": "coin", "color": GOLD,
                                                   "raycastTarget": False}]},
                  {"id": "resultWallet", "name": "Money",
                   "components": [rect((0, 0), (1, 1), (0, 0.5), (110, 0), (-120, 0)),
                                  text("0$", 64, "#ffffff", alignment="MiddleLeft")]}]}
    coins = [{"id": "payoutCoin%d" % i, "name": "Coin%d" % i, "active": False,
              "components": [rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 0), (90, 90)),
                             {"type": "Image", "sprite": "coin", "color": GOLD, "raycastTarget": False}]}
             for i in range(COINS)]
    return [wallet] + coins
