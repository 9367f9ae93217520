"""The exercise figure: a body built from the pose table (tools/poses.tsv) and drawn as SVG.

A pose gives joint angles; the skeleton has fixed bone lengths. The figure stands on the floor
line: the pose's supports (hands, knees, feet ...) say what touches the floor, the hands and
feet that support it are reached down to the floor (two-bone reach), and the lowest of the
other supports rests on it. Every frame's skeleton is also written out (FIGURES.tsv beside the
pictures) so the tests can check it: bone lengths, floor, supports, joint ranges.
"""
import csv
import math

SEGMENT = dict(torso=72, neck=9, head=15, upper_arm=40, forearm=38, thigh=50, shin=50, foot=13)
FLOOR = 128

ANGLES = ["torso", "head", "ua_n", "fa_n", "ua_f", "fa_f", "th_n", "sh_n", "th_f", "sh_f"]
# Extras a pose may set (key=value): lift = height above the floor (a jump), shift = hip moved
# across, foot = foot angle to the shin, arch = bow of the back (+ rounds it up), out_n/out_f =
# the thigh turned out toward the viewer (side view: a leg lifted sideways), flip = 1 when the
# body's front faces the other way (lying on the back with the head to the right).
NUMERIC = {"lift": 0, "shift": 0, "foot": 90, "arch": 0, "out_n": 0, "out_f": 0, "flip": 0}
SUPPORTS = {"hands", "hand_n", "hand_f", "knees", "knee_n", "knee_f", "feet", "foot_n", "foot_f",
            "toes", "toe_n", "toe_f", "forearms", "forearm_n", "forearm_f", "torso", "hips", "shoulders"}

# What each support puts on the floor, one part a side: a flat foot also has its toe down, the
# torso is the hips and the shoulders.
PARTS = {"hands": ("hand_n", "hand_f"), "knees": ("knee_n", "knee_f"), "feet": ("foot_n", "toe_n", "foot_f", "toe_f"),
         "foot_n": ("foot_n", "toe_n"), "foot_f": ("foot_f", "toe_f"), "toes": ("toe_n", "toe_f"),
         "forearms": ("forearm_n", "forearm_f"), "torso": ("hips", "shoulders")}
for _name in SUPPORTS:
    PARTS.setdefault(_name, (_name,))

# Drawn thickness (radius) of the body at each joint.
RADIUS = dict(head=15, neck=5, hip=14, shoulder=15, elbow=5.5, wrist=4.5, hand=5, knee=8, ankle=5.5, toe=4.5,
              hip_limb=11, shoulder_limb=7)
SHOULDER_HALF = 15   # front view: half the shoulders' width
HIP_HALF = 8         # front view: half the hips' width

SKIN, SKIN_FAR = "#f2c9a5", "#dcae8a"
HAIR = "#5a3a2a"
SHIRT_FAR_SHADE = 0.78
LEGGINGS, LEGGINGS_FAR = "#3b4160", "#2a2f48"
SHOE, SHOE_FAR, SOLE = "#58c1b6", "#3f9c92", "#ffffff"
EYE = "#404040"
SHADOW = "#000000"


def fmt(v):
    r = round(v, 1)
    return str(int(r)) if r == int(r) else str(r)


def shade(colour, k):
    c = colour.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(v * k))) for v in (r, g, b))


# ---------------------------------------------------------------- the pose table

def load_poses(path):
    """poses.tsv: name, view (side or front), ten angles in degrees, then key=value extras.

    Angles are absolute: 0 points down, 90 forward (right on the picture), 180 up, -90 back.
    n = the near (right) limb, f = the far one; in a front view the right limb is the one on
    the picture's left. support=a,b names what touches the floor.
    """
    poses = {}
    with open(path, encoding="utf-8") as f:
        for row in csv.reader(f, delimiter="\t"):
            if not row or row[0].startswith("#") or row[0] == "name":
                continue
            name, view = row[0], row[1]
            if view not in ("side", "front") or len(row) not in (12, 13):
                raise SystemExit(f"make_sprites: pose {name} is malformed")
            pose = {"view": view, "support": frozenset(), **NUMERIC}
            for key, v in zip(ANGLES, row[2:12]):
                pose[key] = None if (key == "head" and v.strip() == "-") else float(v)
            for item in (row[12].split() if len(row) == 13 else []):
                key, _, v = item.partition("=")
                if key == "support":
                    names = frozenset(s for s in v.split(",") if s)
                    if not names <= SUPPORTS:
                        raise SystemExit(f"make_sprites: pose {name}: unknown support {sorted(names - SUPPORTS)}")
                    pose["support"] = frozenset(part for n in names for part in PARTS[n])
                elif key in NUMERIC:
                    pose[key] = float(v)
                else:
                    raise SystemExit(f"make_sprites: pose {name}: unknown field {key}")
            poses[name] = pose
    return poses


# Each limb's angle is kept against the part it hangs from, so that a limb moving with the
# body (arms along a folding torso, a leg swinging up) turns the short way round with it.
PARENT = {"head": "torso", "ua_n": "torso", "ua_f": "torso", "th_n": "torso", "th_f": "torso",
          "fa_n": "ua_n", "fa_f": "ua_f", "sh_n": "th_n", "sh_f": "th_f"}


def relative(p):
    absolute = {k: (p["torso"] if p[k] is None else p[k]) for k in ANGLES}
    return {k: absolute[k] - (absolute[PARENT[k]] if k in PARENT else 0) for k in ANGLES}


def blend(a, b, t):
    """The pose a share t of the way from a to b; in between it keeps only the supports both have."""
    if a["view"] != b["view"]:
        raise SystemExit("make_sprites: a strip mixes side and front poses")
    both = a["support"] & b["support"]
    out = {"view": a["view"], "support": a["support"] if t <= 0 else b["support"] if t >= 1 else both}
    for k in NUMERIC:
        out[k] = a[k] + (b[k] - a[k]) * t
    out["flip"] = a["flip"]
    ra, rb = relative(a), relative(b)
    for k in ANGLES:  # ANGLES lists every parent before its children
        d = (rb[k] - ra[k] + 180) % 360 - 180
        out[k] = ra[k] + d * t + (out[PARENT[k]] if k in PARENT else 0)
    if a["head"] is None and b["head"] is None:
        out["head"] = None
    return out


def ease(t):
    return (1 - math.cos(math.pi * t)) / 2


def strip_poses(keys, count, loop):
    """Poses of a strip: eased from the first key pose to the last (or round a loop)."""
    frames = []
    if loop:
        n = len(keys)
        for i in range(count):
            u = i / count * n
            k = int(u)
            frames.append(blend(keys[k % n], keys[(k + 1) % n], ease(u - k)))
    else:
        segs = len(keys) - 1
        for i in range(count):
            u = ease(i / (count - 1)) * segs
            k = min(int(u), segs - 1)
            frames.append(blend(keys[k], keys[k + 1], u - k))
    return frames


# ---------------------------------------------------------------- the skeleton

def unit(a):
    t = math.radians(a)
    return math.sin(t), math.cos(t)


def add(p, v, k=1.0):
    return (p[0] + v[0] * k, p[1] + v[1] * k, p[2] + (v[2] if len(v) > 2 else 0) * k)


def dist(a, b):
    return math.sqrt(sum((a[i] - b[i]) ** 2 for i in range(3)))


def skeleton(p):
    """Joint positions (x, y, z) of a pose with the hip at (shift, 0, 0); y grows downwards."""
    hip = (p["shift"], 0.0, 0.0)
    tdir = unit(p["torso"])
    neck = add(hip, tdir, SEGMENT["torso"])
    head_angle = p["torso"] if p["head"] is None else p["head"]
    head = add(neck, unit(head_angle), SEGMENT["neck"] + SEGMENT["head"])
    shoulder = add(hip, tdir, SEGMENT["torso"] - 6)
    j = {"hip": hip, "neck": neck, "head": head, "shoulder": shoulder}
    across = (-tdir[1], tdir[0]) if p["view"] == "front" else (0.0, 0.0)  # to the figure's left side
    # Standing, the pelvis stays level while the back bends; lying, it turns with the body.
    pelvis = across
    if p["view"] == "front" and abs(p["torso"] - 180) < 45:
        pelvis = (1.0, 0.0)
    for side, sign in (("n", -1), ("f", 1)):
        s = add(shoulder, across, sign * SHOULDER_HALF)
        h = add(hip, pelvis, sign * HIP_HALF)
        j["shoulder_" + side], j["hip_" + side] = s, h
        elbow = add(s, unit(p["ua_" + side]), SEGMENT["upper_arm"])
        j["elbow_" + side] = elbow
        j["wrist_" + side] = add(elbow, unit(p["fa_" + side]), SEGMENT["forearm"])
        out = math.radians(p["out_" + side])
        tx, ty = unit(p["th_" + side])
        knee = add(h, (tx * math.cos(out), ty * math.cos(out), math.sin(out)), SEGMENT["thigh"])
        ankle = add(knee, unit(p["sh_" + side]), SEGMENT["shin"])
        j["knee_" + side], j["ankle_" + side] = knee, ankle
        # Feet point forward in a side view and outwards in a front view.
        foot = -p["foot"] if (p["view"] == "front" and side == "n") else p["foot"]
        if p["flip"]:
            foot = -foot
        j["toe_" + side] = add(ankle, unit(p["sh_" + side] + foot), SEGMENT["foot"])
    return j


def reach(root, mid, end, l1, l2, target, natural):
    """Two-bone reach from root to target. The middle joint bends the natural way (the sign a
    knee or elbow bends with seen from the side), or, with natural 0, the way it bends now."""
    bend = (mid[0] - root[0]) * (end[1] - mid[1]) - (mid[1] - root[1]) * (end[0] - mid[0])
    if natural or abs(bend) < 0.02 * l1 * l2:
        bend = natural or 1
    dx, dy = target[0] - root[0], target[1] - root[1]
    full = math.hypot(dx, dy) or 1
    ux, uy = dx / full, dy / full
    d = max(min(full, l1 + l2 - 1e-6), abs(l1 - l2) + 1e-6)
    along = (l1 * l1 + d * d - l2 * l2) / (2 * d)      # from the root to the foot of the bend
    h = math.sqrt(max(0.0, l1 * l1 - along * along))
    sign = 1 if bend >= 0 else -1
    new_mid = (root[0] + ux * along + uy * h * sign, root[1] + uy * along - ux * h * sign, root[2])
    new_end = (root[0] + ux * d, root[1] + uy * d, root[2])
    return new_mid, new_end


def supported(p, part):
    return part in p["support"]


def place(p):
    """The skeleton of pose p standing on the floor line: a dict of joints (x, y, z)."""
    j = skeleton(p)
    sides = ("n", "f")
    flat = [s for s in sides if supported(p, "foot_" + s)]
    hands = [s for s in sides if supported(p, "hand_" + s)]
    fore = [s for s in sides if supported(p, "forearm_" + s)]
    radius = dict(contacts(j, p["view"]))
    # A flat foot lies along the floor, its toe where it pointed.
    for s in flat:
        a, t = j["ankle_" + s], j["toe_" + s]
        direction = 1 if t[0] >= a[0] else -1
        j["toe_" + s] = (a[0] + direction * math.sqrt(SEGMENT["foot"] ** 2 - 1), a[1] + 1, a[2])
    # What rests on the floor as it is: knees, toes, the body.
    resting = [("knee_" + s, RADIUS["knee"]) for s in sides if supported(p, "knee_" + s)]
    resting += [("toe_" + s, RADIUS["toe"]) for s in sides if supported(p, "toe_" + s) and s not in flat]
    if supported(p, "hips"):
        resting.append(("hip", radius["hip"]))
    if supported(p, "shoulders"):
        resting.append(("shoulder", radius["shoulder"]))
    if resting:
        bottom = max(j[k][1] + r for k, r in resting)
    elif flat:
        # Standing, the lower foot is on the floor.
        bottom = max(j["ankle_" + s][1] + RADIUS["ankle"] for s in flat)
    elif hands or fore:
        # On the hands alone (a jump back or forward), they are on the floor and the legs in the air.
        ends = [("wrist_" + s, RADIUS["hand"]) for s in hands] + [("elbow_" + s, RADIUS["elbow"]) for s in fore]
        bottom = max(j[k][1] + r for k, r in ends)
    else:
        # On nothing (a jump), the lowest part of the body is down.
        bottom = max(j[k][1] + r for k, r in contacts(j, p["view"]))
    dy = FLOOR - bottom - p["lift"]
    j = {k: (x, y + dy, z) for k, (x, y, z) in j.items()}
    # The supporting hands, forearms and feet reach down to the floor where they are. Seen from
    # the side a knee bends forward and an elbow backward (the other way round for a flipped body).
    facing = -1 if p["flip"] else 1
    knee_bend, elbow_bend = (facing, -facing) if p["view"] == "side" else (0, 0)
    for s in hands:
        mid, end = reach(j["shoulder_" + s], j["elbow_" + s], j["wrist_" + s], SEGMENT["upper_arm"],
                         SEGMENT["forearm"], (j["wrist_" + s][0], FLOOR - RADIUS["hand"]), elbow_bend)
        j["elbow_" + s], j["wrist_" + s] = mid, end
    for s in fore:
        # The upper arm swings to put the elbow down; the forearm lies along the floor.
        sh, el, wr = j["shoulder_" + s], j["elbow_" + s], j["wrist_" + s]
        down = min(FLOOR - RADIUS["elbow"] - sh[1], SEGMENT["upper_arm"])
        across = math.sqrt(max(0.0, SEGMENT["upper_arm"] ** 2 - down ** 2)) * (1 if el[0] >= sh[0] else -1)
        el2 = (sh[0] + across, sh[1] + down, sh[2])
        direction = 1 if wr[0] >= el[0] else -1
        j["elbow_" + s] = el2
        j["wrist_" + s] = (el2[0] + direction * math.sqrt(SEGMENT["forearm"] ** 2 - 0.25), el2[1] + 0.5, el2[2])
    for s in flat:
        plant(j, s, knee_bend)
    # A free hand or foot that would pass through the floor brushes along it instead.
    for s in sides:
        if s not in hands and s not in fore and j["wrist_" + s][1] + RADIUS["hand"] > FLOOR:
            mid, end = reach(j["shoulder_" + s], j["elbow_" + s], j["wrist_" + s], SEGMENT["upper_arm"],
                             SEGMENT["forearm"], (j["wrist_" + s][0], FLOOR - RADIUS["hand"]), elbow_bend)
            j["elbow_" + s], j["wrist_" + s] = mid, end
        if s not in flat and j["ankle_" + s][1] + RADIUS["ankle"] > FLOOR:
            plant(j, s, knee_bend)
        a, t = j["ankle_" + s], j["toe_" + s]
        if t[1] + RADIUS["toe"] > FLOOR:
            rise = min(1.0, (FLOOR - RADIUS["toe"] - a[1]) / SEGMENT["foot"])
            across = math.sqrt(max(0.0, 1 - rise * rise)) * (1 if t[0] >= a[0] else -1)
            j["toe_" + s] = (a[0] + across * SEGMENT["foot"], a[1] + rise * SEGMENT["foot"], t[2])
    return j


def plant(j, s, knee_bend):
    """Puts the ankle of leg s on the floor where it is, the foot moving with it."""
    a0 = j["ankle_" + s]
    mid, end = reach(j["hip_" + s], j["knee_" + s], a0, SEGMENT["thigh"], SEGMENT["shin"],
                     (a0[0], FLOOR - RADIUS["ankle"]), knee_bend)
    toe = j["toe_" + s]
    j["knee_" + s], j["ankle_" + s] = mid, end
    j["toe_" + s] = (toe[0] + end[0] - a0[0], toe[1] + end[1] - a0[1], toe[2])


def contacts(j, view="side"):
    """Every joint with the body's thickness there (what can touch the floor)."""
    wide = 3 if view == "front" else 0  # seen from the front the body is broader
    out = [("head", RADIUS["head"]), ("hip", RADIUS["hip"] + wide), ("shoulder", RADIUS["shoulder"] + wide)]
    for s in ("n", "f"):
        out += [("elbow_" + s, RADIUS["elbow"]), ("wrist_" + s, RADIUS["hand"]), ("knee_" + s, RADIUS["knee"]),
                ("ankle_" + s, RADIUS["ankle"]), ("toe_" + s, RADIUS["toe"])]
    return out


def top(j):
    """The highest point of the drawn figure (y grows downwards)."""
    return min(j[k][1] - r for k, r in contacts(j)) - 6  # the bun over the head


def extent(j):
    """Left and right of the drawn figure."""
    xs = [j[k][0] - r for k, r in contacts(j)] + [j[k][0] + r for k, r in contacts(j)]
    return min(xs), max(xs)


# ---------------------------------------------------------------- drawing

def capsule(a, b, ra, rb, fill):
    """A limb from a to b, ra thick at a and rb at b, with rounded ends."""
    ax, ay, bx, by = a[0], a[1], b[0], b[1]
    dx, dy = bx - ax, by - ay
    d = math.hypot(dx, dy)
    if d < 0.5:
        return f'<circle cx="{fmt(ax)}" cy="{fmt(ay)}" r="{fmt(max(ra, rb))}" fill="{fill}"/>'
    ux, uy = dx / d, dy / d
    nx, ny = -uy, ux
    pts = [(ax + nx * ra, ay + ny * ra), (bx + nx * rb, by + ny * rb), (bx - nx * rb, by - ny * rb),
           (ax - nx * ra, ay - ny * ra)]
    poly = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
    return (f'<polygon points="{poly}" fill="{fill}"/><circle cx="{fmt(ax)}" cy="{fmt(ay)}" r="{fmt(ra)}" '
            f'fill="{fill}"/><circle cx="{fmt(bx)}" cy="{fmt(by)}" r="{fmt(rb)}" fill="{fill}"/>')


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2])


def arm(j, s, shirt, skin):
    sh, el, wr = j["shoulder_" + s], j["elbow_" + s], j["wrist_" + s]
    return (capsule(sh, el, RADIUS["shoulder_limb"], RADIUS["elbow"], skin)
            + capsule(el, wr, RADIUS["elbow"], RADIUS["wrist"], skin)
            + capsule(sh, lerp(sh, el, 0.45), RADIUS["shoulder_limb"] + 1.5, RADIUS["shoulder_limb"], shirt)
            + f'<circle cx="{fmt(wr[0])}" cy="{fmt(wr[1])}" r="{fmt(RADIUS["hand"])}" fill="{skin}"/>')


def leg(j, s, legs, shoe):
    hp, kn, an, to = j["hip_" + s], j["knee_" + s], j["ankle_" + s], j["toe_" + s]
    return (capsule(hp, kn, RADIUS["hip_limb"], RADIUS["knee"], legs)
            + capsule(kn, an, RADIUS["knee"], RADIUS["ankle"], legs)
            + capsule(an, to, RADIUS["ankle"], RADIUS["toe"], shoe))


def head(j, p, skin):
    """The head with hair, facing the way the body faces (a front view faces the viewer)."""
    hx, hy, _ = j["head"]
    nx, ny, _ = j["neck"]
    r = RADIUS["head"]
    d = math.hypot(hx - nx, hy - ny) or 1
    ux, uy = (hx - nx) / d, (hy - ny) / d          # neck to crown
    out = []
    if p["view"] == "front":
        out.append(f'<circle cx="{fmt(hx)}" cy="{fmt(hy)}" r="{fmt(r)}" fill="{HAIR}"/>')
        out.append(f'<circle cx="{fmt(hx - ux * 3)}" cy="{fmt(hy - uy * 3)}" r="{fmt(r - 2.5)}" fill="{skin}"/>')
        out.append(f'<circle cx="{fmt(hx + ux * (r + 1))}" cy="{fmt(hy + uy * (r + 1))}" r="6" fill="{HAIR}"/>')
        px, py = -uy, ux
        for k in (-1, 1):
            ex, ey = hx - ux * 2 + px * 5 * k, hy - uy * 2 + py * 5 * k
            out.append(f'<circle cx="{fmt(ex)}" cy="{fmt(ey)}" r="1.7" fill="{EYE}"/>')
        return "".join(out)
    # Upright and facing right, the face looks along +x; a flipped body looks the other way.
    fx, fy = -uy, ux
    if p["flip"]:
        fx, fy = -fx, -fy
    tail = (hx - fx * (r + 3) + ux * 2, hy - fy * (r + 3) + uy * 2)
    out.append(f'<ellipse cx="{fmt(tail[0])}" cy="{fmt(tail[1])}" rx="7" ry="4.5" fill="{HAIR}" '
               f'transform="rotate({fmt(math.degrees(math.atan2(fy, fx)) + 25)} {fmt(tail[0])} {fmt(tail[1])})"/>')
    out.append(f'<circle cx="{fmt(hx - fx * 2 + ux * 1.5)}" cy="{fmt(hy - fy * 2 + uy * 1.5)}" r="{fmt(r + 0.5)}" '
               f'fill="{HAIR}"/>')
    out.append(f'<circle cx="{fmt(hx + fx * 2 - ux * 2)}" cy="{fmt(hy + fy * 2 - uy * 2)}" r="{fmt(r - 1.5)}" '
               f'fill="{skin}"/>')
    ex, ey = hx + fx * r * 0.5 + ux * 1, hy + fy * r * 0.5 + uy * 1
    out.append(f'<circle cx="{fmt(ex)}" cy="{fmt(ey)}" r="1.8" fill="{EYE}"/>')
    return "".join(out)


def torso(j, p, shirt, legs):
    hip, sh, neck = j["hip"], j["shoulder"], j["neck"]
    body = []
    # A bent back bows the torso through a middle point.
    hx, hy, nx, ny = hip[0], hip[1], sh[0], sh[1]
    length = math.hypot(nx - hx, ny - hy) or 1
    mid = ((hx + nx) / 2 + p["arch"] * (ny - hy) / length, (hy + ny) / 2 - p["arch"] * (nx - hx) / length, 0)
    body.append(capsule(neck, sh, RADIUS["neck"], RADIUS["neck"], SKIN))
    if p["view"] == "front":
        # Seen from the front: a waist between broad shoulders, shorts across both hips.
        rs = RADIUS["shoulder"] + 3
        body.append(capsule(hip, mid, RADIUS["hip"], RADIUS["hip"] + 1, shirt) + capsule(mid, sh, RADIUS["hip"] + 1, rs, shirt))
        body.append(capsule(j["hip_n"], j["hip_f"], RADIUS["hip_limb"] - 1, RADIUS["hip_limb"] - 1, legs))
        body.append(capsule(hip, lerp(hip, mid, 0.28), RADIUS["hip"], RADIUS["hip"], legs))
        return "".join(body)
    rh, rs = RADIUS["hip"], RADIUS["shoulder"]
    body.append(capsule(hip, mid, rh, (rh + rs) / 2, shirt) + capsule(mid, sh, (rh + rs) / 2, rs, shirt))
    # Shorts over the hips.
    body.append(capsule(hip, lerp(hip, mid, 0.35), rh + 0.5, rh + 0.2, legs))
    return "".join(body)


def figure_svg(j, p, dx, shirt="#eb3f79"):
    """The figure of placed skeleton j (pose p), shifted by dx across."""
    jj = {k: (x + dx, y, z) for k, (x, y, z) in j.items()}
    far_shirt = shade(shirt, SHIRT_FAR_SHADE)
    # The floor shadow, under what is near the floor.
    lo, hi = extent(jj)
    low = [jj[k][0] for k, r in contacts(jj) if jj[k][1] + r > FLOOR - 30]
    if low:
        lo, hi = min(low) - 10, max(low) + 10
    parts = [f'<ellipse cx="{fmt((lo + hi) / 2)}" cy="{fmt(FLOOR + 1)}" rx="{fmt((hi - lo) / 2 + 6)}" ry="5" '
             f'fill="{SHADOW}" fill-opacity="0.12"/>']
    near_first = p["view"] == "front"
    # Side view: the far limbs behind the body; front view: both in front of the hips.
    parts.append(leg(jj, "f", LEGGINGS_FAR, SHOE_FAR))
    parts.append(arm(jj, "f", far_shirt, SKIN_FAR))
    if near_first:
        parts.append(leg(jj, "n", LEGGINGS, SHOE))
    parts.append(torso(jj, p, shirt, LEGGINGS))
    parts.append(head(jj, p, SKIN))
    if not near_first:
        parts.append(leg(jj, "n", LEGGINGS, SHOE))
    parts.append(arm(jj, "n", shirt, SKIN))
    return "".join(parts)


# ---------------------------------------------------------------- the skeleton table

BONES = [("hip", "neck"), ("neck", "head")] + [
    pair for s in ("n", "f") for pair in (("shoulder_" + s, "elbow_" + s), ("elbow_" + s, "wrist_" + s),
                                          ("hip_" + s, "knee_" + s), ("knee_" + s, "ankle_" + s),
                                          ("ankle_" + s, "toe_" + s))]


def skeleton_row(name, frame, p, j):
    radius = dict(contacts(j, p["view"]))
    cells = [name, str(frame), p["view"], str(int(p["flip"])), ",".join(sorted(p["support"])) or "-",
             fmt(p["lift"])]
    for k in sorted(j):
        x, y, z = j[k]
        cells.append(f"{k}={x:.2f},{y:.2f},{z:.2f},{radius.get(k, 0):g}")
    return "\t".join(cells)


def skeleton_table(rows):
    head_ = ["# Skeleton of every exercise animation frame, written by tools/make_sprites.py.",
             f"# floor\t{FLOOR}",
             "# strip\tframe\tview\tflip\tsupports\tlift\tjoint=x,y,z,radius ..."]
    return "\n".join(head_ + rows) + "\n"
