"""Hair for the figures that wear no hair in their mesh (the Walker shape:
store shoppers, the thief, the map's passers-by). Each figure carries every
style as a child and its component shows one of them.

The pieces are ellipsoids laid round the Walker's head, which sits at 0.36 of
the figure's height with radii of 0.28 of its width and depth and 0.115 of its
height (src/window/people_shapes.cpp). Each piece is a little larger than the
head and set back from it, so it covers the crown, the sides and the back
while the face stays clear in front.
"""


# A figure faces along its own +z, the way it walks, so the back of its head
# lies toward -z.
BACK = -1.0


def _sphere(size, color):
    return {"type": "MeshRenderer", "shape": "Sphere", "size": [round(v, 3) for v in size],
            "materials": [{"color": color}]}


def _piece(name, position, size, color, children=()):
    entry = {"name": name, "position": [round(v, 3) for v in position], "components": [_sphere(size, color)]}
    if children:
        entry["children"] = list(children)
    return entry


def hair_styles(figure_size, colors, mohawk=False):
    """The styles for a Walker figure of `figure_size` (width, height, depth),
    positions relative to the figure's centre: a short crop, a crop with a
    bun, and a bob down to the jaw (or a mohawk for the thief). `colors` gives
    each style its colour, in that order."""
    w, h, d = figure_size
    head_y, rx, ry, rz = 0.36 * h, 0.28 * w, 0.115 * h, 0.28 * d
    crop_at, crop = [0, head_y + 0.3 * ry, BACK * 0.42 * rz], [2.2 * rx, 1.7 * ry, 2.3 * rz]
    styles = [
        _piece("HairCrop", crop_at, crop, colors[0]),
        _piece("HairBun", crop_at, crop, colors[1],
               [_piece("Bun", [0, 0.75 * ry, BACK * 0.95 * rz], [0.9 * rx, 0.8 * ry, 0.9 * rx], colors[1])]),
    ]
    if mohawk:
        styles.append(_piece("HairMohawk", [0, head_y + 0.75 * ry, BACK * 0.1 * rz], [0.35 * rx, 0.9 * ry, 2.0 * rz],
                             colors[2]))
    else:
        styles.append(_piece("HairBob", [0, head_y - 0.1 * ry, BACK * 0.45 * rz], [2.3 * rx, 2.25 * ry, 2.36 * rz],
                             colors[2]))
    return styles
