"""What a product looks like, by kind.

A store description names each product's `kind` (what it is packed as) and its
`art` (the picture on its front and in the shopping list, a Twemoji code point
such as "1f34e", drawn from the atlas tools/artgen.py makes). This table turns
a kind into the template its shelf copies and the mesh shape it is drawn with,
so every store shares one silhouette per kind and a new kind is one line here.
"""

# kind -> (template, mesh shape)
KINDS = {
    "fruit": ("ProductRound", "Fruit"),      # apples, oranges, tomatoes, lemons: stalk and leaf
    "long": ("ProductLong", "LongFruit"),    # bananas, cucumbers, carrots: long, a stalk on top
    "carton": ("ProductCarton", "Carton"),   # milk, juice, cream: gabled top
    "bottle": ("ProductBottle", "Bottle"),   # wine, oil, soap, soda: shoulders and a neck
    "jar": ("ProductJar", "Jar"),            # jam, honey, sauce, pickles: glass under a lid
    "can": ("ProductCan", "Can"),            # beans, soup, tuna, cola: metal rims
    "tub": ("ProductTub", "Tub"),            # yogurt, ice cream, margarine: wider at the top
    "box": ("ProductBox", "Pack"),           # cereal tall, pizza flat: by the product's size
    "bag": ("ProductBag", "Bag"),            # rice, flour, crisps, coffee beans: sealed pouch
    "block": ("ProductBlock", "Block"),      # butter, cheese, chocolate: bevelled slab
    "tray": ("ProductTray", "Tray"),         # chicken, sausages, eggs: dark tray, domed film
    "loaf": ("ProductLoaf", "Loaf"),         # bread: a rounded crust
    "roll": ("ProductRollPack", "RollPack"),  # toilet paper, kitchen towels: rolls three by two
    "tube": ("ProductTube", "Tube"),         # toothpaste, mustard: lying, crimped and capped
    "pack": ("ProductBox", "Pack"),          # anything else in a box
    "egg": ("ProductEgg", "Egg"),            # a hidden easter egg: painted, banded, on a stand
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
