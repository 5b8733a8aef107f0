"""What a product looks like, by kind.

A store description names each product's `kind` (what it is packed as) and its
`art` (the picture on its front and in the shopping list, a Twemoji code point
such as "1f34e"). This table turns a kind into the template its shelf copies
and the mesh shape it is drawn with, so every store shares one look per kind
and a new kind is one line here.
"""

# kind -> (template, mesh shape)
KINDS = {
    "fruit": ("ProductRound", "Sphere"),    # apples, oranges, tomatoes, lemons
    "long": ("ProductLong", "Capsule"),     # bananas, cucumbers, carrots, baguettes
    "carton": ("ProductBox", "Box"),        # milk, juice, cream: gabled top
    "bottle": ("ProductBottle", "Bottle"),  # wine, oil, soap, soda
    "jar": ("ProductCan", "Cylinder"),      # jam, honey, sauce, pickles
    "can": ("ProductCan", "Cylinder"),      # beans, soup, tuna, cola
    "tub": ("ProductCan", "Cylinder"),      # yogurt, ice cream, margarine
    "box": ("ProductBox", "Box"),           # cereal, pasta, tea, pizza
    "bag": ("ProductBox", "Box"),           # rice, flour, crisps, coffee beans
    "block": ("ProductBox", "Box"),         # butter, cheese, chocolate
    "tray": ("ProductBox", "Box"),          # chicken, sausages, eggs
    "loaf": ("ProductLong", "Capsule"),     # bread
    "roll": ("ProductCan", "Cylinder"),     # toilet paper, kitchen towels
    "tube": ("ProductLong", "Capsule"),     # toothpaste, mustard
    "pack": ("ProductBox", "Box"),          # anything else in a box
}


def product_look(p):
    """(template, shape) for a product description; an old-style `shape` still works."""
    if "kind" in p:
        if p["kind"] not in KINDS:
            raise SystemExit("unknown product kind %r (known: %s)" % (p["kind"], ", ".join(sorted(KINDS))))
        return KINDS[p["kind"]]
    shape = p.get("shape", "Box")
    legacy = {"Box": "ProductBox", "Bottle": "ProductBottle", "Cylinder": "ProductCan",
              "Sphere": "ProductRound", "Capsule": "ProductLong"}
    return legacy[shape], shape
