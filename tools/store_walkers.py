"""The store generator's walkers: other shoppers and a policeman on looping
waypoint paths, and the swinging doors across the aisle before the cash box
that open for them and for the player's cart. All scenery: nothing in the
store's logic reads them."""

from people_hair import hair_styles
from store_floor import mesh

# The doors stand across the aisle this far before the cash box's line, midway
# from the line before it. The shopper walks the aisle at z 0.3 with its cart
# beside it; the walkers keep to the wall side of that, z -0.75 and below, so
# nobody walks through the player's view.
DOORS_BEFORE_CASH = 3.0
DOOR_HALF_SPAN = 1.4   # hinge distance from the aisle's middle
DOOR_DEPTH = 2.4       # the trigger volume along the aisle: the cart, 0.7 ahead
DOOR_OPEN_SPEED = 3.0  # of the shopper, opens them before the view gets there
WALK_HEIGHT = 0.0
# A walker's collider is a small box at its feet: it only has to meet the
# doors' volume, and must never stand between a tap and a product.
FEET = {"type": "BoxCollider", "center": [0, 0.2, 0], "size": [0.3, 0.3, 0.3]}
WALK_STATES = [{"name": "Idle", "length": 1, "loop": True}, {"name": "Walking", "length": 1, "loop": True}]

SHOPPER_SIZE = [0.45, 1.7, 0.3]
# Each shopper's three hair styles, one shown: dark brown, black, auburn, blond.
SHOPPER_HAIRS = ["#3b2a1a", "#1c1c1c", "#a0522d", "#d9b25f"]
SHOPPER_LOOKS = [
    # (skin, shirt, trousers, shoes, jacket)
    ("#f2c9a0", "#ffffff", "#34495e", "#222222", "#2e86de"),
    ("#c68642", "#f7f1e3", "#5d4037", "#3e2723", "#e67e22"),
    ("#8d5524", "#ecf0f1", "#2c3e50", "#111111", "#27ae60"),
]


def waypoint(wid, x, z, state="WALK", delay=0, look=None):
    point = {"type": "NPCWayPoint", "npcState": state, "delay": delay}
    if look:
        point.update({"isApplyRotation": True, "lookDirection": list(look)})
    return {"id": wid, "name": wid, "position": [round(x, 3), WALK_HEIGHT, round(z, 3)], "components": [point]}


def path_entries(owner, points):
    """The loop as objects under one holder, and the ids in walking order."""
    objects = [waypoint("%sWp%d" % (owner, i), *p) for i, p in enumerate(points)]
    return {"name": owner + "Path", "children": objects}, [o["id"] for o in objects]


def shopper_entry(index, points):
    sid = "walker%d" % index
    skin, shirt, trousers, shoes, jacket = SHOPPER_LOOKS[index % len(SHOPPER_LOOKS)]
    # Slots as the Walker figure uses them; slot 2 (hair) is unused, 5 is the jacket each one re-tints.
    materials = [{"color": shirt}, {"color": skin}, {"color": "#3b2a1a"}, {"color": trousers},
                 {"color": shoes}, {"color": jacket}]
    hairs = hair_styles(SHOPPER_SIZE, [SHOPPER_HAIRS[(index + k) % len(SHOPPER_HAIRS)] for k in range(3)])
    for h in hairs:
        h["id"] = sid + h["name"]
    body = {"id": sid + "Body", "name": "Body", "position": [0, 0.85, 0],
            "components": [{"type": "MeshRenderer", "shape": "Walker", "size": SHOPPER_SIZE,
                            "materials": materials},
                           {"type": "Animator", "states": WALK_STATES, "defaultState": "Idle"}],
            "children": hairs}
    holder, ids = path_entries(sid, points)
    start = points[0]
    walker = {"id": sid, "name": "Shopper%d" % index, "position": [start[0] - 0.5, WALK_HEIGHT, start[1]],
              "components": [FEET, {"type": "NPC", "animator": body["id"], "meshRenderer": body["id"],
                                    "hairs": [h["id"] for h in hairs], "pathPoint": ids}],
              "children": [body]}
    return [holder, walker]


def policeman_entry(points):
    body = {"id": "patrolBody", "name": "Body", "position": [0, 0.925, 0],
            "components": [{"type": "MeshRenderer", "shape": "Person", "size": [0.55, 1.85, 0.32],
                            "materials": [{"color": "#1f3a93"}, {"color": "#e0b088"}, {"color": "#14213d"},
                                          {"color": "#111111"}]},
                           {"type": "Animator", "states": WALK_STATES, "defaultState": "Idle"}]}
    holder, ids = path_entries("patrol", points)
    start = points[0]
    walker = {"id": "patrol", "name": "PatrolPoliceman", "position": [start[0] + 0.5, WALK_HEIGHT, start[1]],
              "components": [FEET, {"type": "Policeman", "animator": body["id"], "pathPoint": ids}],
              "children": [body]}
    return [holder, walker]


def doors_entry(x):
    """Saloon doors: two leaves hung on posts at the aisle's sides. The doors
    face down the aisle (+x); seen from that side the left leaf hangs on the
    far (+local x) post, so both swing away from whoever comes in."""
    def leaf(lid, hinge_x, reach):
        return {"id": lid, "name": lid, "position": [hinge_x, 0, 0],
                "children": [{"name": "Panel", "position": [reach / 2, 1.05, 0],
                              "components": [mesh("Box", [abs(reach) - 0.04, 1.1, 0.05], "#b5835a")]}]}
    posts = [{"name": "Post%d" % i, "position": [side * (DOOR_HALF_SPAN + 0.06), 1.1, 0],
              "components": [mesh("Box", [0.1, 2.2, 0.1], "#6d4c41")]} for i, side in enumerate((-1, 1))]
    lintel = {"name": "Lintel", "position": [0, 2.2, 0],
              "components": [mesh("Box", [2 * DOOR_HALF_SPAN + 0.22, 0.12, 0.12], "#6d4c41")]}
    return {"id": "doors", "name": "Doors", "position": [x, 0, 0], "rotation": [0, 90, 0],
            "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 1.05, 0],
                            "size": [2 * DOOR_HALF_SPAN, 2.0, DOOR_DEPTH]},
                           {"type": "Doors", "partL": "doorLeafL", "partR": "doorLeafR",
                            "openSpeed": DOOR_OPEN_SPEED}],
            "children": [leaf("doorLeafL", DOOR_HALF_SPAN, -DOOR_HALF_SPAN),
                         leaf("doorLeafR", -DOOR_HALF_SPAN, DOOR_HALF_SPAN)] + posts + [lintel]}


def walker_entries(cash_x):
    """Four shoppers and a policeman, in the front half of the hall, clear of
    the lines where the player taps; two of them pass the doors both ways."""
    door_x = cash_x - DOORS_BEFORE_CASH
    objects = [doors_entry(door_x)]
    loops = [
        # to the cash box and back, waiting beside the counter
        [(door_x - 5, -0.75, "IDLE", 2.5, (0, 0, 1)), (cash_x + 2, -0.75), (cash_x + 2, -1.7, "IDLE", 3, (0, 0, -1)),
         (cash_x + 1, -0.75)],
        # along the front wall, looking into the lines
        [(2, -2.5, "IDLE", 2, (0, 0, 1)), (door_x - 8, -2.5, "IDLE", 1.5, (1, 0, 0)), (door_x - 8, -3.2),
         (2, -3.2)],
        # from the far side of the doors back up the aisle
        [(cash_x + 3, -1.1, "IDLE", 2, (0, 0, 1)), (door_x - 4, -1.1, "IDLE", 2, (0, 0, 1))],
        # along the front wall on both sides of the doors
        [(door_x + 1, -4.0, "IDLE", 2, (0, 0, 1)), (door_x - 6, -4.0, "IDLE", 2, (0, 0, 1))],
    ]
    for i, points in enumerate(loops):
        objects.extend(shopper_entry(i, points))
    objects.extend(policeman_entry([(door_x - 10, -3.8, "IDLE", 3, (0, 0, 1)), (door_x - 3, -0.75),
                                    (cash_x + 3, -0.75, "IDLE", 2, (-1, 0, 0)), (door_x - 10, -0.75)]))
    return objects
