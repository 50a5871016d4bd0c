"""The module's weighing-parameter set: block layout, default profile, dump order."""

import struct

# ident -> width (simple), (count, width) for 1D arrays, (i0, i1, width) for 2D.
# Block order of the terminal's parameter block.
LAYOUT = [
    (315, 8), (317, 1), (320, 8), (321, 8), (323, 2), (324, 12), (325, 4), (326, 12),
    (327, (4, 8)), (329, (3, 4)), (330, 12), (331, (3, 8)), (333, 2), (334, 8), (335, 2),
    (337, 8), (338, (2, 8)), (339, 16), (340, (2, 2)), (344, 2), (348, 2), (354, (3, 4)),
    (355, 8), (360, 21), (361, 21), (368, 4), (369, (4, 8)), (370, 8), (371, 4), (372, 4),
    (373, 2), (374, 2), (389, 10), (397, 1), (398, 1), (502, 4), (610, 1), (620, 2),
    (630, (9, 1)), (9630, (9, 1)), (631, (9, 4)), (9631, (9, 4)), (901, 8), (902, 8),
    (903, 4), (904, 8), (907, 1), (909, (3, 4)), (910, 4), (911, (3, 1)), (912, 2),
    (913, 12), (914, 2), (915, 8), (916, 1), (918, 1), (919, (3, 8)), (920, 4), (921, 4),
    (922, (3, 4)), (928, 1), (929, 1), (931, 2), (932, 2), (933, 1), (935, 4), (937, 2),
    (938, 4), (940, (3, 4)), (941, 1), (943, 4), (947, 4), (948, 4), (949, (10, 32)),
    (955, 2), (956, 4), (959, 8), (962, 4), (965, 1), (974, 1), (11004, (5, 40)),
    (11005, (5, 3, 8)), (11006, (5, 4, 2)), (11007, 4), (11032, 1), (11033, 8), (12107, 12),
    (41001, 1), (41002, 1), (41003, 1), (41017, (3, 4)), (41018, 1), (41019, 8), (41020, 8),
    (41021, (4, 1)), (41022, (4, 40)), (41023, 1), (41029, 1), (41034, 2), (41035, 4),
    (41060, 2), (41061, 12), (41062, 2), (41063, 8), (41065, 1), (41067, 2), (41082, 4),
    (41093, 2), (41110, 1), (40011, 2), (40020, 2), (40035, 16), (11030, 2), (11031, 4),
    (11008, 2), (308, 8), (50499, 21), (50498, 8), (50500, 1), (50501, 1), (50502, 1),
]
SHAPES = dict(LAYOUT)

SIMPLE, ONE_D, TWO_D = "simple", "1d", "2d"


def kind_of(ident):
    shape = SHAPES.get(ident)
    if shape is None:
        return None
    if isinstance(shape, int):
        return SIMPLE
    return ONE_D if len(shape) == 2 else TWO_D


def width_of(ident):
    shape = SHAPES.get(ident)
    if shape is None:
        return None
    return shape if isinstance(shape, int) else shape[-1]


def elements():
    """Every (ident, i0, i1) in dump order; i0/i1 are None where unused."""
    out = []
    for ident, shape in LAYOUT:
        if isinstance(shape, int):
            out.append((ident, None, None))
        elif len(shape) == 2:
            out.extend((ident, i, None) for i in range(shape[0]))
        else:
            out.extend((ident, i, j) for i in range(shape[0]) for j in range(shape[1]))
    return out


def valid_key(ident, i0=None, i1=None):
    kind = kind_of(ident)
    if kind is None:
        return False
    shape = SHAPES[ident]
    if kind == SIMPLE:
        return i0 is None and i1 is None
    if kind == ONE_D:
        return i0 is not None and 0 <= i0 < shape[0] and i1 is None
    return i0 is not None and i1 is not None and 0 <= i0 < shape[0] and 0 <= i1 < shape[1]


def decimals_of(readability):
    """The decimal places of a readability in grams (0.01 -> 2, 5 -> 0)."""
    places = 0
    step = float(readability)
    while places < 7 and abs(step - round(step)) > 1e-9:
        step *= 10
        places += 1
    return places


# Every unit the terminal's unit menus offer: g, kg, mg, ct, lb, oz, ozt, GN, dwt, mom,
# tlh, tls, tlt, tcl, tola and baht.
UNIT_MASK = 0xDFFAB


def default_values(opmode=0, capacity=220.0, readability=0.01, version="1.2.3.4", leveling=0):
    """The default profile: a production module of one range, g, user mode, not approved.

    0.01 g x 220 g unless told otherwise; both adjustments, every unit, weighing mode,
    environment and value release selectable, automatic zero selectable, the pan-empty
    limits of the routine tests, the module's own and the levelling module's software
    versions. Everything not listed is zero.
    """
    v = {key: bytes(width_of(key[0])) for key in elements()}
    v[(317, None, None)] = bytes([0])
    v[(339, None, None)] = struct.pack("<iffHH", decimals_of(readability), -0.0, capacity, 1, 0)
    v[(320, None, None)] = struct.pack("<II", UNIT_MASK, 0)
    v[(321, None, None)] = struct.pack("<II", UNIT_MASK, 0)
    # External adjustment weights from a tenth of the capacity up to the capacity.
    v[(324, None, None)] = struct.pack("<fff", capacity / 10.0, capacity, 0.0)
    # Automatic zero selectable.
    v[(330, None, None)] = struct.pack("<III", 0, 0, 2)
    v[(340, 0, None)] = struct.pack("<H", 30)
    v[(340, 1, None)] = struct.pack("<H", 60)
    # External adjustment selectable, internal adjustment fitted.
    v[(344, None, None)] = struct.pack("<H", 0x0003)
    # Weighing modes 0 to 6, environments 0 to 5, value releases 0 to 4.
    v[(348, None, None)] = struct.pack("<H", 0x007F)
    # The pan counts as empty for a routine test while the signal is not below the first
    # and the gross not above the second, a hundredth of the capacity either side.
    v[(370, None, None)] = struct.pack("<ff", -capacity / 100.0, capacity / 100.0)
    v[(371, None, None)] = struct.pack("<I", 0x003F)
    v[(372, None, None)] = struct.pack("<I", 0x001F)
    # A preset tare from 0 to the capacity.
    v[(902, None, None)] = struct.pack("<ff", 0.0, capacity)
    # The internal adjustment runs with at most a tenth of the capacity on the pan.
    v[(943, None, None)] = struct.pack("<f", capacity / 10.0)
    v[(41067, None, None)] = struct.pack("<H", 40)
    v[(11008, None, None)] = struct.pack("<H", opmode)
    v[(50499, None, None)] = version.encode("ascii", "replace")[:20].ljust(21, b"\0")
    v[(50500, None, None)] = bytes([leveling & 0xFF])
    return v


def default_valid(leveling=0):
    """Validity that differs from "valid": without a levelling module it reports no
    levelling version."""
    return {} if leveling else {(50500, None, None): False}


def write_profile(path, values, valid):
    """Writes every parameter as a profile file that load_profile reads back: one line
    "ident [i0 [i1]] hexvalue valid", in dump order."""
    with open(path, "w", encoding="ascii") as f:
        f.write("# ident [i0 [i1]] hexvalue valid\n")
        for key in elements():
            words = [str(part) for part in key if part is not None]
            words += [values[key].hex(), "1" if valid.get(key, True) else "0"]
            f.write(" ".join(words) + "\n")


def load_profile(path):
    """Reads a profile file: one parameter per line,
    "ident [i0 [i1]] hexvalue [valid]", '#' starts a comment.

    Returns (values, valid) dicts keyed by (ident, i0, i1)."""
    values, valid = {}, {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            try:
                ident = int(words[0])
                kind = kind_of(ident)
                if kind is None:
                    raise ValueError("unknown ident %d" % ident)
                nidx = {SIMPLE: 0, ONE_D: 1, TWO_D: 2}[kind]
                idx = [int(w) for w in words[1 : 1 + nidx]]
                rest = words[1 + nidx :]
                if not rest:
                    raise ValueError("value missing")
                key = (ident, idx[0] if nidx > 0 else None, idx[1] if nidx > 1 else None)
                if not valid_key(*key):
                    raise ValueError("index out of range")
                value = bytes.fromhex(rest[0])
                if len(value) > 100:
                    raise ValueError("value longer than 100 bytes")
                values[key] = value.ljust(width_of(ident), b"\0")
                if len(rest) > 1:
                    valid[key] = rest[1].lower() in ("1", "true", "yes", "valid")
            except ValueError as exc:
                raise ValueError("%s:%d: %s" % (path, number, exc)) from None
    return values, valid
