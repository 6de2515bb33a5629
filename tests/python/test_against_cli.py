"""The module and tessarim-cli on the same bodies: the same files byte for
byte, the same counts, the same pictures pixel for pixel."""

import json

import numpy as np
import pytest

import tessarim
from conftest import read_png

GENERATED = [
    ("cube", dict(dim=4)),
    ("sphere", dict(dim=3, detail=8, size=50)),
    ("simplex", dict(dim=5)),
    ("24-cell", {}),
    ("toroid", dict(detail=8)),
    ("wythoff", dict(diagram="x3o x5o", size=60)),
]


def generate_args(kind, options):
    args = ["generate", kind]
    for name, value in options.items():
        args += [f"--{name}", value]
    return args


@pytest.mark.parametrize("kind,options", GENERATED, ids=[k for k, _ in GENERATED])
def test_generated_bodies_are_the_cli_files_byte_for_byte(cli, kind, options):
    cli.run(*generate_args(kind, options), "-o", "cli.body")
    body = tessarim.generate(kind, **options)
    body.save(cli.folder / "module.body")
    assert cli.bytes("module.body") == cli.bytes("cli.body")
    info = json.loads(cli.run("info", "cli.body", "--json").stdout)
    assert body.dim == info["dimension"]
    assert body.f_vector == info["counts"]


# Each step as the module calls it and as the command line spells it.
STEPS = {
    "rotate": (lambda b: b.rotate(0, 3, 30), ["rotate", "--plane", "0,3", "--degrees", "30"]),
    "scale": (lambda b: b.scale(37.5), ["scale", "--percent", "37.5"]),
    "centre": (lambda b: b.centre(), ["centre"]),
    "prism": (lambda b: b.prism(40), ["prism", "--depth", "40"]),
    "pyramid": (lambda b: b.pyramid(70), ["pyramid", "--height", "70"]),
    "revolve": (lambda b: b.revolve(1, 12, 0.5), ["revolve", "--axis", "1", "--detail", "12", "--ratio", "0.5"]),
    "simplify": (lambda b: b.simplify(), ["simplify"]),
    "section": (lambda b: b.section(2, position=[0, 0, 0, 10]), ["section", "--dim", "2", "--position", "0,0,0,10"]),
}


@pytest.mark.parametrize("chain", [["rotate", "scale", "section"], ["centre", "prism", "simplify"],
                                   ["rotate", "pyramid"], ["section", "revolve"]], ids="-".join)
def test_changes_give_the_cli_files_byte_for_byte(cli, chain):
    # Each step starts from the file of the step before, as the command line
    # does (a file rounds the coordinates to 15 digits).
    cli.run("generate", "cube", "--dim", "4", "--size", "60", "-o", "step0.body")
    for i, name in enumerate(chain):
        change, args = STEPS[name]
        cli.run(args[0], f"step{i}.body", *args[1:], "-o", f"step{i + 1}.body")
        body = tessarim.load(cli.folder / f"step{i}.body")
        result = change(body)
        assert (result is body) == (name != "section")
        result.save(cli.folder / "module.body")
        assert cli.bytes("module.body") == cli.bytes(f"step{i + 1}.body"), name


def test_hull_of_an_array_is_the_hull_of_the_points_file(cli):
    points = np.random.default_rng(7).normal(size=(60, 4))
    (cli.folder / "points.txt").write_text("\n".join(" ".join(repr(float(x)) for x in row) for row in points))
    cli.run("hull", "points.txt", "-o", "cli.body")
    tessarim.hull(points).save(cli.folder / "module.body")
    assert cli.bytes("module.body") == cli.bytes("cli.body")


@pytest.mark.parametrize("verb,make", [
    ("product", lambda a, b: tessarim.product(a, b)),
    ("join", lambda a, b: tessarim.join(a, b)),
    ("tegum", lambda a, b: tessarim.tegum(a, b)),
])
def test_constructions_of_two_bodies_are_the_cli_files(cli, verb, make):
    cli.run("generate", "cube", "--dim", "2", "-o", "a.body")
    cli.run("generate", "orthoplex", "--dim", "2", "--size", "50", "-o", "b.body")
    cli.run(verb, "a.body", "b.body", "-o", "cli.body")
    make(tessarim.generate("cube", dim=2), tessarim.generate("orthoplex", dim=2, size=50)).save(
        cli.folder / "module.body")
    assert cli.bytes("module.body") == cli.bytes("cli.body")


def test_dual_is_the_cli_file_and_the_dual_of_the_dual_has_the_counts_back(cli):
    cli.run("generate", "wythoff", "--diagram", "x3x3o3o", "-o", "a.body")
    cli.run("dual", "a.body", "-o", "cli.body")
    body = tessarim.load(cli.folder / "a.body")
    dual = tessarim.dual(body)
    dual.save(cli.folder / "module.body")
    assert cli.bytes("module.body") == cli.bytes("cli.body")
    assert dual.f_vector == body.f_vector[-2::-1] + [1]
    assert tessarim.dual(dual).f_vector == body.f_vector


@pytest.mark.parametrize("name", ["body", "off"])
def test_load_reads_what_the_cli_wrote_and_save_writes_it_back(cli, name):
    cli.run("generate", "600-cell", "--size", "80", "-o", f"a.{name}")
    body = tessarim.load(str(cli.folder / f"a.{name}"))
    body.save(cli.folder / f"b.{name}")
    assert cli.bytes(f"b.{name}") == cli.bytes(f"a.{name}")
    assert body.f_vector == [120, 720, 1200, 600, 1]


PICTURES = [
    (dict(), []),
    (dict(width=200, height=150, sections=(3, 2)), ["--size", "200x150", "--section", "3", "--section", "2"]),
    (dict(width=160, height=120, fit=True, axes=True, depth_cue=True),
     ["--size", "160x120", "--fit", "--axes", "--depth-cue"]),
    (dict(width=120, height=90, position=[0, 0, 0, 15], zoom=0.5, sections=3),
     ["--size", "120x90", "--position", "0,0,0,15", "--zoom", "0.5", "--section", "3"]),
    (dict(width=160, height=120, faces="opaque", sections=3),
     ["--size", "160x120", "--faces", "opaque", "--section", "3"]),
]


@pytest.mark.parametrize("options,args", PICTURES, ids=["default", "sections", "aids", "position-zoom", "faces"])
def test_render_is_the_cli_png_pixel_for_pixel(cli, options, args):
    cli.run("generate", "24-cell", "-o", "a.body")
    cli.run("rotate", "a.body", "--plane", "0,3", "--degrees", "20", "-o", "b.body")
    cli.run("render", "b.body", "-o", "cli.png", *args)
    body = tessarim.load(cli.folder / "b.body")
    picture = body.render(**options)
    expected = read_png(cli.folder / "cli.png")
    assert picture.shape == expected.shape and picture.dtype == np.uint8
    assert np.array_equal(picture, expected)
    # The picture shows something: the body's edges and, with sections, red.
    assert (picture != 255).any()
    if "sections" in options:
        assert ((picture[..., 0] == 255) & (picture[..., 1] == 0)).any()
