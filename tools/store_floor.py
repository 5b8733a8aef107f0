"""The store generator's floor pieces every store shares: the shopper's cart
and hand, and the cash box with its belt, cashier and card terminal."""

BELT_HEIGHT = 0.95
BELT_SCROLL = 0.25  # texture units a second (half a metre): the belt's bands run toward the cashier
DECLINE_SECONDS = 1.5  # the declined card shows this long before the fail menu opens

from people_hair import hair_styles  # noqa: E402


def mesh(shape, size, color, **extra):
    m = {"type": "MeshRenderer", "shape": shape, "size": list(size), "materials": [{"color": color}]}
    m.update(extra)
    return m


def cart_entry():
    """The cart rolls in front of the shopper; taken products land in its basket,
    a box the products are parented to, so they follow the walk. The box only
    measures the basket: it is no trigger, so the store keeps no trigger
    volume that would be tested against every product on every step."""
    basket = {"type": "BoxCollider", "center": [0, 0.45, 0], "size": [0.5, 0.3, 0.8]}
    return {"id": "cart", "name": "Cart", "position": [0.3, 0, 0.7],
            "components": [basket, {"type": "ItemVault", "bounce": "cartBasket"}],
            "children": [
                # meshes are centred on their object: the cart stands on its wheels;
                # the basket's mesh springs when a product lands in it
                {"id": "cartBasket", "name": "Basket", "position": [0, 0.47, 0],
                 "components": [mesh("Cart", [0.55, 0.94, 0.85], "#9aa5ad"), {"type": "CartBounce"}]},
                {"name": "Handle", "position": [0, 1.0, -0.47], "rotation": [0, 0, 90],
                 "components": [mesh("Cylinder", [0.035, 0.6, 0.035], "#d62828")]}]}


def hand_entry():
    """The first-person hand, low on the right of the view; it reaches for
    products and pushes closing racks."""
    # Tilted back a little at rest, so the fingers rise into the view rather
    # than point away from it; the size is the hand mesh's own in metres.
    return {"id": "hand", "name": "Hand", "position": [0.13, -0.23, 0.5], "rotation": [35, 0, 0],
            "components": [{"type": "Hand", "handAnimator": "hand"},
                           {"type": "Animator", "states": [{"name": "Hand", "length": 1, "loop": True},
                                                           {"name": "Action", "length": 0.5}],
                            "defaultState": "Hand"},
                           mesh("Hand", [0.109, 0.196, 0.048], "#f2c9a0")]}


def cash_box_entries(cash_x):
    """The counter stands across the far side of the aisle, in the middle of
    the view the shopper turns to at the cash box; its belt runs from the
    cart's side to the cashier's."""
    counter_x, counter_z = cash_x, -2.8
    belt_points = [{"id": "belt%d" % i, "name": "BeltPoint%d" % i, "position": [x, BELT_HEIGHT - 0.9 + 0.01, 0]}
                   for i, x in enumerate((0.95, 0.1, -0.75))]
    # A cart rung up over the budget (products off the list cost more than the
    # list's margin and discounts left) is declined at the card terminal: it
    # turns the view to itself showing DECLINED, and at the end of that
    # animation opens the fail menu, where the cashier slaps and the
    # policeman steps in before the result.
    checkout = {"id": "checkout", "name": "Checkout", "position": [counter_x, 0.9, counter_z],
                "components": [{"type": "Checkout", "points": [p["id"] for p in belt_points],
                                "itemFinishFX": "ItemFinishFX",
                                "onPaymentDeclined": [{"target": "terminal:PayTerminal", "method": "ActiveFail"}]}],
                "children": belt_points + [
                    {"name": "Counter", "position": [0, -0.45, 0],
                     "components": [mesh("Box", [2.3, 0.9, 0.8], "#5b6770")]},
                    # laid along its own z, turned to run along the counter, so the
                    # texture's bands lie across it and scroll along it
                    {"name": "Belt", "position": [0.1, 0.01, 0], "rotation": [0, 90, 0],
                     "components": [mesh("Box", [0.6, 0.02, 2.0], "#222222",
                                         materials=[{"color": "#222222", "texture": "belt"}]),
                                    {"type": "TextureScroller", "speed": [0, BELT_SCROLL]}]}]}
    cashier = {"id": "cashier", "name": "Cashier", "position": [counter_x - 0.2, 0.85, counter_z - 0.85],
               "components": [{"type": "Animator",
                               "states": [{"name": "Idle", "length": 1, "loop": True},
                                          {"name": "Siting", "length": 1, "loop": True},
                                          {"name": "Slap", "length": 0.8}],
                               "defaultState": "Idle"},
                              {"type": "Cashier", "animator": "cashier", "headPoint": "cashierHead",
                               "policeman": "policeman"},
                              {"type": "MeshRenderer", "shape": "Person", "size": [0.5, 1.7, 0.3],
                               "materials": [{"color": "#c0392b"}, {"color": "#f2c9a0"}, {"color": "#3b2a1a"}]}],
               "children": [{"id": "cashierHead", "name": "Head", "position": [0, 0.7, 0]}]}
    policeman = {"id": "policeman", "name": "Policeman", "active": False,
                 "position": [counter_x + 1.6, 0.925, counter_z - 0.9], "rotation": [0, -30, 0],
                 "components": [{"type": "MeshRenderer", "shape": "Person", "size": [0.55, 1.85, 0.32],
                                 "materials": [{"color": "#1f3a93"}, {"color": "#e0b088"},
                                               {"color": "#111111"}]}]}
    terminal = {"id": "terminal", "name": "PayTerminal", "position": [counter_x + 0.95, 0.9, counter_z + 0.3],
                "rotation": [-20, 0, 0],
                "components": [{"type": "Animator", "states": [{"name": "Idle", "length": 1, "loop": True},
                                                               {"name": "ToPlayer", "length": DECLINE_SECONDS,
                                                                "events": [{"time": DECLINE_SECONDS,
                                                                            "name": "ActiveFailUI"}]}],
                                "defaultState": "Idle"},
                               {"type": "PayTerminal", "payText": "payText", "animator": "terminal"},
                               mesh("Box", [0.09, 0.04, 0.16], "#2b2b2b")],
                "children": [{"id": "payText", "name": "PayText", "active": False, "position": [0, 0.05, 0],
                              "components": [mesh("Quad", [0.08, 0.04, 0.01], "#8fe08a", label="DECLINED")]}]}
    return [checkout, cashier, policeman, terminal]


# The thief's spot stands this far from the rack the shopping list picks:
# before the deep end of its shelves, where the shopper's view across the rack
# reaches. The spot is turned half round, so the thief's local -x (where it
# hides) points away from the line, into the rack.
THIEF_RACK_OFFSET = [0.0, 0, 0.45]
THIEF_SIZE = [0.45, 1.7, 0.3]
THIEF_HAIR_COLORS = ["#2b1a10", "#8a5a2b", "#c0392b"]


def thief_watch_entry():
    """The point of the shopper the thief keeps its distance from: where the
    camera stands in a line (1.2 deeper than the shopper), so the thief is out
    while its rack is in view rather than once the view has passed it."""
    return {"id": "thiefWatch", "name": "ThiefWatch", "position": [0, 0, 1.2]}


def thief_hand_marker():
    """A red arrow over the thief's hand, pointing down at it and bobbing, so
    the player sees whose hand is in the rack."""
    return {"name": "HandMarker", "position": [0, 0.14, 0], "rotation": [0, 0, 45],
            "components": [mesh("Box", [0.045, 0.045, 0.012], "#ff3b30"), {"type": "Attention"}]}


def thief_entries():
    """The thief beside the rack the list names, from level 6 on: a passer-by's
    figure whose jacket (material 5) gets a random hue, one of three hair
    pieces, and a hand that reaches for the rack's discount shelf."""
    body_materials = [{"color": "#2f2f2f"}, {"color": "#e0b088"}, {"color": "#111111"},
                      {"color": "#30343a"}, {"color": "#1a1a1a"}, {"color": "#7a2e8e"}]
    hairs = hair_styles(THIEF_SIZE, THIEF_HAIR_COLORS, mohawk=True)
    for h in hairs:
        h["id"] = "thief" + h["name"]
    body = {"id": "thiefBody", "name": "ThiefBody", "active": False, "position": [0, 0.85, 0], "rotation": [0, -90, 0],
            "components": [{"type": "MeshRenderer", "shape": "Walker", "size": THIEF_SIZE,
                            "materials": body_materials},
                           {"type": "Animator", "states": [{"name": "Idle", "length": 1, "loop": True},
                                                           {"name": "Take", "length": 0.5}],
                            "defaultState": "Idle"}],
            "children": hairs + [
                {"id": "thiefHead", "name": "HeadTarget", "position": [0, 0.63, -0.4]},
                {"id": "thiefHand", "name": "HandTarget", "position": [0.2, 0.25, -0.3],
                 "components": [mesh("Box", [0.07, 0.09, 0.05], "#e0b088")],
                 "children": [thief_hand_marker()]}]}
    thief = {"id": "thief", "name": "Thief", "position": [0.3, 0, 0],
             "components": [{"type": "StealingNPC", "animator": "thiefBody", "headTarget": "thiefHead",
                             "handTarget": "thiefHand", "meshRenderer": "thiefBody",
                             "hairs": [h["id"] for h in hairs], "thiefSpot": "thiefSpot",
                             "rackOffset": THIEF_RACK_OFFSET, "shopper": "thiefWatch"}],
             "children": [body]}
    return [{"id": "thiefSpot", "name": "ThiefSpot", "position": [0, 0, -20], "rotation": [0, 180, 0],
             "children": [thief]}]
