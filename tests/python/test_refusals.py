"""Refusals: every bad argument ends in tessarim.Error (a ValueError) or
MemoryError with the sentence that the programs print, and leaves the body
as it was."""

import os
import subprocess
import sys

import numpy as np
import pytest

import tessarim
from conftest import CLI

# A call of the module and the command line that must refuse it in the same words.
SAME_AS_CLI = [
    ("unknown kind", lambda: tessarim.generate("blob"), ["generate", "blob", "-o", "x.body"]),
    ("size between steps", lambda: tessarim.generate("cube", size=15), ["generate", "cube", "--size", "15", "-o", "x"]),
    ("eleven dimensions", lambda: tessarim.generate("cube", dim=11), ["generate", "cube", "--dim", "11", "-o", "x"]),
    ("no diagram", lambda: tessarim.wythoff("x3o3*a"), ["generate", "wythoff", "--diagram", "x3o3*a", "-o", "x"]),
    ("snub diagram", lambda: tessarim.wythoff("s3s4o"), ["generate", "wythoff", "--diagram", "s3s4o", "-o", "x"]),
    ("negative section", lambda: tessarim.generate("cube").section(-1),
     ["section", "cube.body", "--dim", "-1", "-o", "x"]),
    ("plane outside", lambda: tessarim.generate("cube").rotate(0, 3, 10),
     ["rotate", "cube.body", "--plane", "0,3", "--degrees", "10", "-o", "x"]),
    ("revolve axis outside", lambda: tessarim.generate("cube").revolve(5, 8, 1),
     ["revolve", "cube.body", "--axis", "5", "--detail", "8", "--ratio", "1", "-o", "x"]),
    ("prism above ten", lambda: tessarim.generate("simplex", dim=10).prism(10),
     ["prism", "simplex10.body", "--depth", "10", "-o", "x"]),
    ("missing file", lambda: tessarim.load("missing.body"), ["info", "missing.body"]),
    ("LF line ends", lambda: tessarim.load("lf.body"), ["info", "lf.body"]),
    ("check", lambda: tessarim.load("broken.body").check(), ["check", "broken.body"]),
    ("dual of a non-convex body", lambda: tessarim.dual(tessarim.generate("toroid", detail=8)),
     ["dual", "toroid.body", "-o", "x"]),
    ("too large", lambda: tessarim.generate("sphere", dim=10, detail=256),
     ["generate", "sphere", "--dim", "10", "--detail", "256", "-o", "x"]),
    ("hull of flat points", lambda: tessarim.hull(np.array([[0, 0, 0], [1, 0, 0], [0, 1, 0], [1, 1, 0]])),
     ["hull", "flat.txt", "-o", "x"]),
]


@pytest.fixture
def files(cli, monkeypatch):
    cli.run("generate", "cube", "-o", "cube.body")
    cli.run("generate", "simplex", "--dim", "10", "-o", "simplex10.body")
    cli.run("generate", "toroid", "--detail", "8", "-o", "toroid.body")
    (cli.folder / "lf.body").write_bytes(cli.bytes("cube.body").replace(b"\r\n", b"\n"))
    # An edge bounded by three vertices fails the check.
    broken = cli.bytes("cube.body").replace(b"\r\n 2 1\r\n", b"\r\n 2 1 3\r\n", 1)
    assert broken != cli.bytes("cube.body")
    (cli.folder / "broken.body").write_bytes(broken)
    (cli.folder / "flat.txt").write_text("0 0 0\n1 0 0\n0 1 0\n1 1 0\n")
    monkeypatch.chdir(cli.folder)
    return cli


@pytest.mark.parametrize("call,args", [(c, a) for _, c, a in SAME_AS_CLI], ids=[n for n, _, _ in SAME_AS_CLI])
def test_refusals_speak_as_the_cli(files, call, args):
    sentence, status = files.refusal(*args)
    if args[0] == "check":
        assert status == 1 and call() == sentence
        return
    with pytest.raises((tessarim.Error, MemoryError)) as refused:
        call()
    # The module names an argument as Python spells it: size, not --size.
    assert str(refused.value) == sentence.removeprefix("--")
    # The budget's refusal is a MemoryError, every other one an Error.
    assert isinstance(refused.value, MemoryError) == (refused.value.id == "TooManyElements")


def test_error_is_a_value_error_and_names_its_message():
    assert issubclass(tessarim.Error, ValueError)
    with pytest.raises(ValueError) as refused:
        tessarim.generate("cube", detail=5)
    assert refused.value.id == "CliOutOfRangeInSteps"


# Arguments of the module's own that the command line never sees.
OWN = [
    ("points of one dimension", lambda: tessarim.hull(np.zeros(4)), "PyArrayShape"),
    ("points of text", lambda: tessarim.hull(np.array([["a", "b"], ["c", "d"]])), "PyArrayType"),
    ("ragged points", lambda: tessarim.hull([[0, 0], [1]]), "PyArrayType"),
    ("points of booleans", lambda: tessarim.hull(np.ones((4, 3), dtype=bool)), "PyArrayType"),
    ("a point at infinity", lambda: tessarim.hull([[0, 0], [1, 0], [0, np.inf]]), "HullNotFinite"),
    ("points of eleven coordinates", lambda: tessarim.hull(np.eye(12, 11)), "HullCoordinateCount"),
    ("no points", lambda: tessarim.hull(np.zeros((0, 3))), "HullNoPoints"),
    ("faces of dimension 0", lambda: tessarim.generate("cube").faces(0), "PyFacesDimension"),
    ("faces above the body", lambda: tessarim.generate("cube").faces(4), "PyFacesDimension"),
    ("a picture without pixels", lambda: tessarim.generate("cube").render(width=0), "PictureSizeOutside"),
    ("a zoom out of range", lambda: tessarim.generate("cube").render(zoom=100), "PyZoomRange"),
    ("an unknown way of drawing faces", lambda: tessarim.generate("cube").render(faces="solid"), "CliNotAFacesMode"),
    ("a section of the body's dimension", lambda: tessarim.generate("cube").render(sections=3), "PySectionRange"),
    ("a position of eleven axes", lambda: tessarim.generate("cube").section(2, position=[0] * 11),
     "CliTooManyCoordinates"),
    ("a position at infinity", lambda: tessarim.generate("cube").render(position=[0, 0, np.nan]), "PyNotFinite"),
    ("a turn by NaN", lambda: tessarim.generate("cube").rotate(0, 1, np.nan), "PyNotFinite"),
    ("a prism of infinite depth", lambda: tessarim.generate("cube").prism(np.inf), "PyNotFinite"),
    ("a diagram for a cube", lambda: tessarim.generate("cube", diagram="x4o3o"), "PyDiagramOnlyForWythoff"),
    ("wythoff without a diagram", lambda: tessarim.generate("wythoff"), "PyWythoffNeedsDiagram"),
    ("a diagram of other dimensions", lambda: tessarim.generate("wythoff", dim=3, diagram="x3o3o3o"),
     "PyDiagramDimensions"),
    ("a 24-cell of 5 dimensions", lambda: tessarim.generate("24-cell", dim=5), "PyFixedDimensions"),
]


@pytest.mark.parametrize("call,message", [(c, m) for _, c, m in OWN], ids=[n for n, _, _ in OWN])
def test_bad_arguments_are_refused_with_their_message(call, message):
    with pytest.raises(tessarim.Error) as refused:
        call()
    assert refused.value.id == message
    assert str(refused.value) and "Py" not in str(refused.value)


@pytest.mark.parametrize("change", [
    lambda b: b.prism(10), lambda b: b.pyramid(10), lambda b: b.revolve(0, 8, 1), lambda b: b.rotate(0, 11, 5),
    lambda b: b.section(-2),
], ids=["prism", "pyramid", "revolve", "rotate", "section"])
def test_a_refusal_leaves_the_body_as_it_was(tmp_path, change):
    body = tessarim.generate("simplex", dim=10)
    body.save(tmp_path / "before.body")
    before = body.vertices
    with pytest.raises(tessarim.Error):
        change(body)
    body.save(tmp_path / "after.body")
    assert (tmp_path / "after.body").read_bytes() == (tmp_path / "before.body").read_bytes()
    assert np.shares_memory(before, body.vertices)


@pytest.mark.parametrize("language", ["en", "tr"])
def test_messages_follow_the_language_of_the_environment(tmp_path, language):
    environment = dict(os.environ, LANGUAGE=language, LC_ALL="", LANG="en_US.UTF-8")
    script = "import tessarim\ntry:\n    tessarim.generate('cube', size=15)\nexcept tessarim.Error as e:\n" \
             "    print(tessarim.language()); print(e)\n"
    module = subprocess.run([sys.executable, "-c", script], env=environment, capture_output=True, text=True,
                            check=True).stdout.splitlines()
    program = subprocess.run([CLI, "generate", "cube", "--size", "15", "-o", "x"], env=environment,
                             capture_output=True, text=True, cwd=tmp_path)
    assert module[0] == language
    assert module[1] == program.stderr.strip().removeprefix("tessarim-cli: ").removeprefix("--")
