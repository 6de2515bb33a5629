#!/usr/bin/env python3
"""Writes the OFF files of the test polytopes in tests/data from their vertex
coordinates: the face lattice of a convex polytope is found by brute force
(facets are the supporting hyperplanes through d vertices, every other face an
intersection of facets), exactly, in rational arithmetic. Takes a few minutes:
    python3 tests/data/polytopes.py tests/data"""
import itertools, sys
from fractions import Fraction as Q

def rank(rows):
    m = [list(r) for r in rows]
    r = 0
    cols = len(m[0]) if m else 0
    for c in range(cols):
        p = next((i for i in range(r, len(m)) if m[i][c] != 0), None)
        if p is None: continue
        m[r], m[p] = m[p], m[r]
        for i in range(len(m)):
            if i != r and m[i][c] != 0:
                f = m[i][c] / m[r][c]
                m[i] = [a - f * b for a, b in zip(m[i], m[r])]
        r += 1
    return r

def affine_dim(points):
    if len(points) <= 1: return 0
    p0 = points[0]
    return rank([[a - b for a, b in zip(p, p0)] for p in points[1:]])

def nullspace_vector(rows, n):
    # A non-zero solution of rows . x = 0 when the nullspace is one-dimensional.
    m = [list(r) for r in rows]
    pivots = []
    r = 0
    for c in range(n):
        p = next((i for i in range(r, len(m)) if m[i][c] != 0), None)
        if p is None: continue
        m[r], m[p] = m[p], m[r]
        m[r] = [a / m[r][c] for a in m[r]]
        for i in range(len(m)):
            if i != r and m[i][c] != 0:
                f = m[i][c]
                m[i] = [a - f * b for a, b in zip(m[i], m[r])]
        pivots.append(c)
        r += 1
    free = [c for c in range(n) if c not in pivots]
    if len(free) != 1: return None
    x = [Q(0)] * n
    x[free[0]] = Q(1)
    for i, c in enumerate(pivots):
        x[c] = -m[i][free[0]]
    return x

def face_lattice(verts):
    d = len(verts[0])
    facets = set()
    for combo in itertools.combinations(range(len(verts)), d):
        rows = [list(verts[i]) + [Q(-1)] for i in combo]
        h = nullspace_vector(rows, d + 1)
        if h is None: continue
        n, c = h[:d], h[d]
        vals = [sum(a * b for a, b in zip(n, v)) - c for v in verts]
        if all(x >= 0 for x in vals) or all(x <= 0 for x in vals):
            facets.add(frozenset(i for i, x in enumerate(vals) if x == 0))
    faces = set(facets)
    while True:
        new = {a & b for a in faces for b in facets if a & b} - faces
        if not new: break
        faces |= new
    by_dim = {k: [] for k in range(d)}
    for f in faces:
        by_dim[affine_dim([verts[i] for i in f])].append(f)
    for k in by_dim: by_dim[k].sort(key=lambda f: sorted(f))
    return by_dim

def cycle(face, edges):
    es = [tuple(sorted(e)) for e in edges if e <= face]
    order = [min(es)[0], min(es)[1]]
    while len(order) < len(es):
        last, prev = order[-1], order[-2]
        nxt = next(b if a == last else a for a, b in es if last in (a, b) and prev not in (a, b))
        order.append(nxt)
    return order

def fmt(x):
    # Integers without a point, other values in their shortest round-trip form.
    return str(int(x)) if x == int(x) else repr(float(x))

def write(path, title, header, verts, coords, by_dim, top, skeleton=False):
    d = len(verts[0])
    edges = by_dim[1]
    faces = by_dim[2] if d >= 3 or skeleton else [frozenset(range(len(verts)))]
    out = [header, "# " + title]
    if skeleton:
        counts = [len(verts), len(faces), len(edges)]
        out.append("# Vertices, faces, edges")
    elif d == 2:
        counts = [len(verts), len(faces)]
        out.append("# Vertices, polygons")
    else:
        counts = [len(verts), len(faces), len(edges)] + [len(by_dim[r]) for r in range(3, d)]
        out.append("# Vertices, faces, edges" + "".join(", %d-elements" % r for r in range(3, d)))
    out.append(" ".join(map(str, counts)))
    out.append("")
    out.append("# Vertices")
    out += [" ".join(fmt(x) for x in c) for c in coords]
    out.append("")
    out.append("# Faces")
    for f in faces:
        cyc = cycle(f, edges)
        out.append("%d %s" % (len(cyc), " ".join(map(str, cyc))))
    if not skeleton:
        for r in range(3, d):
            out.append("")
            out.append("# %d-elements" % r)
            below = by_dim[r - 1]
            for e in by_dim[r]:
                subs = [i for i, b in enumerate(below) if b <= e]
                out.append("%d %s" % (len(subs), " ".join(map(str, subs))))
    open(path, "w").write("\n".join(out) + "\n")
    print(path, counts, [len(by_dim[k]) for k in range(d)])

def signs(d):
    return [tuple(Q(s) for s in v) for v in itertools.product((-1, 1), repeat=d)]

outdir = sys.argv[1]
# The tesseract and the 3- and 5-cubes.
cube3 = signs(3); write(outdir + "/cube.off", "The cube of edge 2 about the origin", "OFF", cube3, cube3, face_lattice(cube3), True)
cube4 = signs(4); write(outdir + "/tesseract.off", "The tesseract of edge 2 about the origin", "4OFF", cube4, cube4, face_lattice(cube4), True)
cube5 = signs(5); lat5 = face_lattice(cube5)
write(outdir + "/penteract.off", "The 5-cube of edge 2 about the origin", "5OFF", cube5, cube5, lat5, True)
write(outdir + "/penteract-skeleton.off", "The 2-skeleton of the 5-cube of edge 2 about the origin", "nOFF\n5", cube5, cube5, lat5, False, skeleton=True)
# The 4-simplex: the lattice of the simplex at the origin and the unit points,
# written at the regular coordinates 2e_i and (t, t, t, t), t the golden ratio.
simplex = [tuple(Q(0) for _ in range(4))] + [tuple(Q(int(i == j)) for j in range(4)) for i in range(4)]
t = (1 + 5 ** 0.5) / 2
regular = [(t, t, t, t)] + [tuple(2 * int(i == j) for j in range(4)) for i in range(4)]
write(outdir + "/pentachoron.off", "The regular 4-simplex: 2e_i and (t, t, t, t), t the golden ratio", "4OFF", simplex, regular, face_lattice(simplex), True)
# The 16-cell: the unit points and their opposites.
cross = []
for i in range(4):
    for s in (1, -1):
        cross.append(tuple(Q(s * int(i == j)) for j in range(4)))
write(outdir + "/hexadecachoron.off", "The 16-cell: the points +-e_i", "4OFF", cross, cross, face_lattice(cross), True)
# The 24-cell: every permutation of (+-1, +-1, 0, 0).
icosi = sorted({p for s in itertools.product((-1, 1), repeat=2) for p in itertools.permutations((Q(s[0]), Q(s[1]), Q(0), Q(0)))})
write(outdir + "/icositetrachoron.off", "The 24-cell: the permutations of (+-1, +-1, 0, 0)", "4OFF", icosi, icosi, face_lattice(icosi), True)
