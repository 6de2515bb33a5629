#!/usr/bin/python3
"""The speed figures of the Python module, against tessarim-cli.

1. Reading Body.vertices of the 6-sphere of detail 16 (2.7 million elements,
   105,000 vertices): the first read after a change makes the array, every
   later one is a view of it; a copy of the array for comparison.
2. Body.render against `tessarim-cli render` on the same body file and
   options: the module's render alone, the module's load and render, and
   the command line's whole run (start, read, draw, PNG).

Usage (from the source folder, after the build):
  PYTHONPATH=build/python taskset -c 1 /usr/bin/python3 python/bench/speed.py [--cli build/tessarim-cli]
Each figure is the best of several runs.
"""

import argparse
import os
import subprocess
import tempfile
import time

import numpy as np

import tessarim


def best(work, runs):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        work()
        times.append(time.perf_counter() - start)
    return min(times)


def show(label, seconds):
    unit, factor = ("µs", 1e6) if seconds < 1e-3 else ("ms", 1e3)
    print(f"{label:58s} {seconds * factor:10.2f} {unit}")


def vertices_figures():
    body = tessarim.generate("sphere", dim=6, detail=16)
    print(f"6-sphere of detail 16: {sum(body.f_vector):,} elements, {body.f_vector[0]:,} vertices")
    firsts = []
    for _ in range(5):
        body.scale(100)  # A change: the next read makes the array anew.
        start = time.perf_counter()
        body.vertices
        firsts.append(time.perf_counter() - start)
    show("vertices, first read after a change", min(firsts))
    reads = 10000
    show("vertices, every later read (a view)", best(lambda: [body.vertices for _ in range(reads)], 5) / reads)
    show("for comparison: a copy of the array (np.array)", best(lambda: np.array(body.vertices), 20))
    assert np.shares_memory(body.vertices, body.vertices)


def render_figures(cli):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "sphere.body")
        tessarim.generate("sphere", dim=4, detail=32).rotate(0, 3, 20).save(path)
        args = [cli, "render", path, "-o", os.path.join(folder, "a.png"), "--section", "3"]
        body = tessarim.load(path)
        print(f"4-sphere of detail 32 with its 3-section: {sum(body.f_vector):,} elements, 800x600")
        module = best(lambda: body.render(sections=3), 7)
        loaded = best(lambda: tessarim.load(path).render(sections=3), 7)
        program = best(lambda: subprocess.run(args, check=True), 7)
        show("Body.render", module)
        show("tessarim.load + Body.render", loaded)
        show("tessarim-cli render (the whole run)", program)
        print(f"Body.render / tessarim-cli render: {module / program:.2f}; "
              f"with the load: {loaded / program:.2f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", default="build/tessarim-cli")
    args = parser.parse_args()
    vertices_figures()
    render_figures(args.cli)


if __name__ == "__main__":
    main()
