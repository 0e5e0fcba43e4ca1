#!/usr/bin/env python3
"""Writes the layout file and the default model file of every model in resources/models/models.json.

The files are product data kept in the repository; run this again after changing the model table and
review the diff. The vendor id is left as a placeholder that the build fills in from the one build
constant. Geometry is in picture pixels; tools/tabletart draws the pictures from these layouts.
"""
import json
import math
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
VID = "@TL_FAMILY_VENDOR_ID_HEX@"

MARGIN = 10          # room for the drop shadow around the body
PAD = 26             # body edge to the controls
PAD_BOTTOM = 34      # room for the logo under the active area
PANEL_W = 98         # width of the control column
KEY_W, KEY_H, GAP = 46, 30, 6
DIAL_R = 34         # outer radius of a dial: its rectangle is 2 * DIAL_R square
DIAL_KEY_R = 19     # radius of the key in the middle of a dial (the layout's "r")
TOUCH_W, TOUCH_H = 98, 104
SOFT_H = 24


def display_diagonal(name):
    digits = "".join(ch for ch in name.split("-")[0] if ch.isdigit())
    return int(digits) / 10.0


def key_grid(x, y, first_id, count):
    """Two keys per row; an odd last key spans the row. Outer corners of the block are rounded
    more than the inner ones."""
    keys = []
    rows = (count + 1) // 2
    for i in range(count):
        row, col = divmod(i, 2)
        last_row = row == rows - 1
        span = last_row and count % 2 == 1
        kx = x + col * (KEY_W + GAP)
        ky = y + row * (KEY_H + GAP)
        w = PANEL_W if span else KEY_W
        tl = tr = br = bl = 0
        if row == 0:
            tl, tr = (1, 1) if span else ((1, 0) if col == 0 else (0, 1))
        if last_row:
            if span:
                bl = br = 1
            elif col == 0:
                bl = 1
            else:
                br = 1
        outer = tl or tr or br or bl
        radius = 10 if outer else 4
        shape = [1, 1, 1, 1] if not outer else [tl, tr, br, bl]
        keys.append(dict(id=first_id + i, rect=(kx, ky, w, KEY_H), radius=shape + [radius, radius]))
    return keys, rows * (KEY_H + GAP) - GAP if count else 0


def layout_for(m):
    hard = m["keyCount"] - m["dialKeyCount"]
    dials = m["dialKeyCount"]
    touch = m["info6"] != 0
    soft = m["info8"]
    display = int(m["productId"], 16) > 1000

    if display:
        aw = int(round(520 + 6 * (display_diagonal(m["name"]) - 11.6)))
    else:
        inches = m["maxX"] / m["infoWord1"]
        aw = int(round(340 + 14 * inches))
    ah = int(round(aw * m["maxY"] / m["maxX"]))

    # Control column, top to bottom: touch pad, first half of the keys, the dials, the other keys.
    has_panel = hard or dials or touch
    x0 = MARGIN + PAD
    items = []
    y = 0
    sections = []
    if touch:
        sections.append(("touch", TOUCH_H))
    first = (hard + 1) // 2 if dials else hard
    if first:
        sections.append(("keysA", first))
    for d in range(dials):
        sections.append(("dial", d + 1))
    if hard - first:
        sections.append(("keysB", hard - first))
    panel_parts = []
    for kind, arg in sections:
        if y:
            y += 16
        if kind == "touch":
            panel_parts.append(("touch", y))
            y += TOUCH_H
        elif kind in ("keysA", "keysB"):
            start = 1 if kind == "keysA" else first + 1
            keys, h = key_grid(0, y, start, arg)
            panel_parts.append(("keys", keys))
            y += h
        else:
            panel_parts.append(("dial", (arg, y)))
            y += 2 * DIAL_R
    panel_h = y

    surface_h = ah + (SOFT_H + 10 if soft else 0)
    content_h = max(panel_h, surface_h)
    top = MARGIN + PAD
    panel_y = top + (content_h - panel_h) // 2
    surface_y = top + (content_h - surface_h) // 2
    ax = x0 + (PANEL_W + 30 if has_panel else 0)
    ay = surface_y + (SOFT_H + 10 if soft else 0)

    out = {"keys": [], "dials": [], "touch": []}
    for kind, arg in panel_parts:
        if kind == "touch":
            tx, ty = x0, panel_y + arg
            bw, bh = TOUCH_W // 4, TOUCH_H // 4
            cw, ch = TOUCH_W - 2 * bw, TOUCH_H - 2 * bh
            out["touch"] = [
                (1, (tx, ty, TOUCH_W, bh)),
                (2, (tx, ty + TOUCH_H - bh, TOUCH_W, bh)),
                (3, (tx, ty + bh, bw, ch)),
                (4, (tx + TOUCH_W - bw, ty + bh, bw, ch)),
                (5, (tx + bw, ty + bh, cw, ch)),
            ]
        elif kind == "keys":
            for k in arg:
                kx, ky, w, h = k["rect"]
                out["keys"].append(dict(k, rect=(x0 + kx, panel_y + ky, w, h), virtual=False))
        else:
            did, dy = arg
            cx = x0 + PANEL_W // 2
            out["dials"].append((did, DIAL_KEY_R, (cx - DIAL_R, panel_y + dy, 2 * DIAL_R, 2 * DIAL_R)))
    if soft:
        sw = (aw - (soft - 1) * 4) / soft
        for i in range(soft):
            sx = ax + int(round(i * (sw + 4)))
            ex = ax + int(round(i * (sw + 4) + sw))
            out["keys"].append(dict(id=i + 1, rect=(sx, surface_y, ex - sx, SOFT_H),
                                    radius=[1, 1, 1, 1, 3, 3], virtual=True))

    body_w = (ax + aw) - x0 + 2 * PAD
    body_h = content_h + PAD + PAD_BOTTOM + (8 if display else 0)
    body = (MARGIN, MARGIN, body_w, body_h)
    size = (MARGIN * 2 + body_w, MARGIN * 2 + body_h + 4)
    return dict(work=(ax, ay, aw, ah), body=body, size=size, **out)


def rect(r):
    return ",".join(str(int(v)) for v in r)


def num(v):
    return str(int(v)) if float(v).is_integer() else ("%g" % v)


def write_layout(m, g, path):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<Layout>"]
    lines.append('    <Picture size="%d,%d" body="%s"/>' % (g["size"][0], g["size"][1], rect(g["body"])))
    lines.append('    <Tablet model="%s" vid="%s" pid="%s" workrect="%s">'
                 % (m["name"], VID, m["productId"].lower(), rect(g["work"])))
    for k in sorted(g["keys"], key=lambda k: (k["virtual"], k["id"])):
        lines.append('        <Key id="%d" rect="%s" radius="%s" virtual="%s"/>'
                     % (k["id"], rect(k["rect"]), ",".join(num(v) for v in k["radius"]),
                        "true" if k["virtual"] else "false"))
    for did, r, rc in g["dials"]:
        lines.append('        <Dial id="%d" r="%d" rect="%s"/>' % (did, r, rect(rc)))
    for ev, rc in g["touch"]:
        lines.append('        <Touch id="1" event="%d" rect="%s"/>' % (ev, rect(rc)))
    lines.append("    </Tablet>")
    lines.append('    <Pen model="%s"/>' % m["penModel"])
    lines.append("</Layout>")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


HARD_KEYS = ["Ctrl+Z", "Ctrl+Shift+Z", "B", "E", "[", "]", "Space", "Ctrl+S", "Shift", "Alt"]
SOFT_KEYS = ["Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+Z", "Ctrl+Y", "Ctrl+C", "Ctrl+V", "Ctrl+X",
             "Ctrl+A", "Del", "Ctrl+-", "Ctrl+="]
DIAL_PAIRS = [(("mouse", "5"), ("mouse", "6")), (("key", "Ctrl+-"), ("key", "Ctrl+=")),
              (("key", "["), ("key", "]"))]
TOUCHES = {1: ("mouse", "5"), 2: ("mouse", "6"), 3: ("mouse", "8"), 4: ("mouse", "7"), 5: ("mouse", "3")}


def action(t, text, indent):
    return '%s<Action type="%s">%s</Action>' % (" " * indent, t, text.replace("&", "&amp;").replace("<", "&lt;"))


def write_default(m, path):
    hard = m["keyCount"] - m["dialKeyCount"]
    enable = []
    if hard:
        enable.append("pkey")
    if m["info8"]:
        enable.append("vkey")
    if m["dialKeyCount"]:
        enable.append("dial")
    if m["info6"]:
        enable.append("touch")
    display = int(m["productId"], 16) > 1000
    L = ['<?xml version="1.0" encoding="utf-8"?>', "<Configure>"]
    L.append('    <Pen model="%s">' % m["penModel"])
    L += ['        <Button id="1">', action("mouse", "3", 12), "        </Button>"]
    L += ['        <Button id="2">', action("misc", "2", 12), "        </Button>"]
    L.append('        <Curve param="0.000,0.500,0.500,1.000"/>')
    L.append('        <WorkMode device="pen|ink" relative="false" step="5"/>')
    L.append("    </Pen>")
    L.append('    <Tablet model="%s" vid="%s" pid="%s" enable="%s">'
             % (m["name"], VID, m["productId"].lower(), ",".join(enable)))
    for i in range(1, hard + 1):
        L.append('        <Key id="%d" virtual="false">' % i)
        if display and i == hard:
            L.append(action("misc", "1", 12))  # last key switches the monitor on pen displays
        else:
            L.append(action("key", HARD_KEYS[(i - 1) % len(HARD_KEYS)], 12))
        L.append("        </Key>")
    for i in range(1, m["info8"] + 1):
        L.append('        <Key id="%d" virtual="true">' % i)
        L.append(action("key", SOFT_KEYS[(i - 1) % len(SOFT_KEYS)], 12))
        L.append("        </Key>")
    for d in range(1, m["dialKeyCount"] + 1):
        L.append('        <Dial id="%d" index="0">' % d)
        pairs = DIAL_PAIRS if d == 1 else DIAL_PAIRS[1:] + DIAL_PAIRS[:1]
        for first, second in pairs:
            L += ["            <ActionPair>", action(first[0], first[1], 16), action(second[0], second[1], 16),
                  "            </ActionPair>"]
        L.append("        </Dial>")
    if m["info6"]:
        for ev, (t, text) in TOUCHES.items():
            L += ['        <Touch id="1" event="%d">' % ev, action(t, text, 12), "        </Touch>"]
    L.append("    </Tablet>")
    L.append("    <Mapping>")
    L.append('        <Screen id="0" rect="0,0,0,0" identify="%s" kx="1.00000" ky="1.00000" kcx="1.00000"'
             ' kcy="1.00000"/>' % "-".join(["00"] * 12))
    L.append('        <Work rect="0,0,100,100" rotation="0"/>')
    L.append("    </Mapping>")
    L.append("</Configure>")
    with open(path, "w") as f:
        f.write("\n".join(L) + "\n")


def main():
    with open(os.path.join(ROOT, "resources", "models", "models.json")) as f:
        table = json.load(f)
    lay_dir = os.path.join(ROOT, "resources", "layout")
    conf_dir = os.path.join(ROOT, "resources", "conf", "default")
    os.makedirs(lay_dir, exist_ok=True)
    os.makedirs(conf_dir, exist_ok=True)
    for m in table["models"]:
        g = layout_for(m)
        write_layout(m, g, os.path.join(lay_dir, m["name"] + ".xml"))
        write_default(m, os.path.join(conf_dir, m["name"] + ".xml"))
    print("wrote %d layouts and default model files" % len(table["models"]))


if __name__ == "__main__":
    main()
