"""The arrays of a body, their lifetimes, and the module under threads."""

import gc
import pathlib
import re
import sys
import threading
import types

import numpy as np
import pytest

import tessarim

ROOT = pathlib.Path(__file__).resolve().parents[2]


def body_file(path):
    """The elements (1-based bounds per dimension) and the vertices of a body file."""
    lines = pathlib.Path(path).read_bytes().decode().split("\r\n")
    dim = int(lines[0])
    pos, elements = 1, {}
    for k in range(dim, 0, -1):
        assert lines[pos] == ""
        count = int(lines[pos + 1])
        elements[k] = [[int(i) for i in line.split()] for line in lines[pos + 2:pos + 2 + count]]
        pos += 2 + count
    count = int(lines[pos + 1])
    vertices = np.array([[float(x) for x in line.split()] for line in lines[pos + 2:pos + 2 + count]])
    return elements, vertices.reshape(count, dim)


@pytest.mark.parametrize("make", [
    lambda: tessarim.generate("cube", dim=4, size=70).rotate(1, 3, 17),
    lambda: tessarim.generate("sphere", dim=3, detail=8),
    lambda: tessarim.wythoff("x3x4o3o").section(3, position=[0, 0, 0, 5]),
    lambda: tessarim.generate("cone", detail=8),
], ids=["turned tesseract", "sphere", "section of a truncated 24-cell", "cone"])
def test_vertices_and_faces_are_what_the_body_file_holds(tmp_path, make):
    body = make()
    body.save(tmp_path / "a.body")
    elements, vertices = body_file(tmp_path / "a.body")
    assert body.vertices.shape == (len(vertices), body.dim)
    # The file rounds to 15 digits.
    np.testing.assert_allclose(body.vertices, vertices, rtol=1e-14, atol=1e-12)
    for k in range(1, body.dim + 1):
        offsets, indices = body.faces(k)
        assert offsets.dtype == indices.dtype == np.uint32
        assert len(offsets) == len(elements[k]) + 1 == body.f_vector[k] + 1
        listed = [list(indices[offsets[e]:offsets[e + 1]] + 1) for e in range(len(elements[k]))]
        assert listed == elements[k]


def test_vertices_are_a_read_only_view_shared_until_the_body_changes():
    body = tessarim.generate("cube", dim=4)
    first = body.vertices
    assert not first.flags.writeable and first.dtype == np.float64 and first.flags.c_contiguous
    with pytest.raises(ValueError):
        first[0, 0] = 1
    assert np.shares_memory(first, body.vertices)
    kept = first.copy()
    body.scale(200)
    # The array handed out keeps what it showed; the new one shows the change.
    assert np.array_equal(first, kept)
    assert np.array_equal(body.vertices, 2 * kept)
    assert not np.shares_memory(first, body.vertices)


def test_arrays_and_sections_outlive_the_bodies_they_came_from():
    section = tessarim.generate("cube", dim=4).rotate(0, 3, 30).section(3)
    vertices = tessarim.generate("simplex", dim=6).vertices
    offsets, indices = tessarim.generate("orthoplex", dim=5).faces(4)
    gc.collect()
    assert section.f_vector == [8, 12, 6, 1] and section.check() is None
    assert vertices.shape == (7, 6) and np.isfinite(vertices).all()
    assert len(offsets) == 33 and len(indices) == 32 * 5 and indices.max() < 80


def test_a_body_of_no_dimensions_and_an_empty_dimension():
    point = tessarim.generate("point")
    assert point.dim == 0 and point.f_vector == [1] and point.vertices.shape == (1, 0)
    with pytest.raises(tessarim.Error):
        point.faces(1)
    # A cylinder of 2 dimensions is empty (as the command line writes it).
    empty = tessarim.generate("cylinder", dim=2)
    offsets, indices = empty.faces(2)
    assert set(empty.f_vector) == {0} and empty.vertices.shape == (0, empty.dim)
    assert list(offsets) == [0] and len(indices) == 0


def test_copies_are_independent():
    body = tessarim.generate("cube")
    copy = body.copy()
    body.prism(10)
    assert copy.f_vector == [8, 12, 6, 1] and body.f_vector == [16, 32, 24, 8, 1]


def test_long_operations_let_other_threads_run():
    ticks = []
    done = threading.Event()

    def work():
        tessarim.generate("sphere", dim=5, detail=12).render(width=64, height=48)
        done.set()

    worker = threading.Thread(target=work)
    worker.start()
    while not done.is_set():
        ticks.append(1)
    worker.join()
    # With the GIL held through the generator this thread would not run at all.
    assert len(ticks) > 1000


def test_threads_may_use_the_module_at_once():
    errors = []

    def work(seed):
        try:
            rng = np.random.default_rng(seed)
            for _ in range(15):
                body = tessarim.hull(rng.normal(size=(30, 3))).prism(5)
                body.section(3, position=[0, 0, 0, 1]).simplify()
                assert body.check() is None
                del body
        except Exception as error:  # noqa: BLE001 - reported below
            errors.append(error)

    threads = [threading.Thread(target=work, args=(seed,)) for seed in range(4)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert errors == []


def test_the_readme_example_runs_as_written(tmp_path, monkeypatch, capsys):
    readme = (ROOT / "README.md").read_text()
    example = re.search(r"```python\n(.*?)```", readme, re.S).group(1)
    shown = []
    try:
        import matplotlib  # noqa: F401
        matplotlib.use("Agg")
    except ImportError:
        # Without matplotlib a stand-in records what the example shows.
        pyplot = types.ModuleType("matplotlib.pyplot")
        pyplot.imshow = lambda picture, **_: shown.append(picture)
        pyplot.axis = pyplot.show = lambda *args, **kwargs: None
        package = types.ModuleType("matplotlib")
        package.pyplot = pyplot
        monkeypatch.setitem(sys.modules, "matplotlib", package)
        monkeypatch.setitem(sys.modules, "matplotlib.pyplot", pyplot)
    monkeypatch.chdir(tmp_path)
    exec(compile(example, "README.md", "exec"), {})
    printed = capsys.readouterr().out
    assert "[24, 96, 96, 24, 1]" in printed and "[20, 32, 14, 1] None" in printed
    for picture in shown:
        assert picture.shape == (480, 640, 3) and picture.dtype == np.uint8
