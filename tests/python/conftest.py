"""Shared helpers of the module's tests: the real tessarim-cli beside the
module, and a reader of the PNG pictures it writes."""

import os
import pathlib
import struct
import subprocess
import zlib

import numpy as np
import pytest

ROOT = pathlib.Path(__file__).resolve().parents[2]
CLI = os.path.abspath(os.environ.get("TESSARIM_CLI", str(ROOT / "build" / "tessarim-cli")))


class Cli:
    """Runs tessarim-cli in a folder of its own."""

    def __init__(self, folder):
        self.folder = folder

    def run(self, *args, check=True):
        done = subprocess.run([CLI, *map(str, args)], cwd=self.folder, capture_output=True, text=True)
        if check and done.returncode != 0:
            raise AssertionError(f"tessarim-cli {' '.join(map(str, args))}: {done.stderr}")
        return done

    def refusal(self, *args):
        """The sentence that a failing command prints, without the program's name."""
        done = self.run(*args, check=False)
        assert done.returncode != 0, f"tessarim-cli {' '.join(map(str, args))} did not fail"
        line = done.stderr.strip()
        return line.removeprefix("tessarim-cli: "), done.returncode

    def bytes(self, name):
        return (self.folder / name).read_bytes()


@pytest.fixture
def cli(tmp_path):
    return Cli(tmp_path)


def read_png(path):
    """The pixels of an 8-bit RGB PNG (as tessarim-cli writes them) as an
    (h, w, 3) uint8 array."""
    data = pathlib.Path(path).read_bytes()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", chunk)
        elif kind == b"IDAT":
            idat += chunk
    width, height, depth, colour, _, _, interlace = header
    assert (depth, colour, interlace) == (8, 2, 0), "an 8-bit RGB picture without interlacing"
    raw = zlib.decompress(idat)
    stride = width * 3
    rows = np.zeros((height, stride), dtype=np.int32)
    previous = np.zeros(stride, dtype=np.int32)
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        line = np.frombuffer(raw[start + 1:start + 1 + stride], dtype=np.uint8).astype(np.int32)
        if kind == 0:
            out = line
        elif kind == 2:
            out = (line + previous) & 0xFF
        else:
            out = np.zeros(stride, dtype=np.int32)
            for x in range(stride):
                left = out[x - 3] if x >= 3 else 0
                up = previous[x]
                corner = previous[x - 3] if x >= 3 else 0
                if kind == 1:
                    guess = left
                elif kind == 3:
                    guess = (left + up) // 2
                else:
                    p = left + up - corner
                    pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                    guess = left if pa <= pb and pa <= pc else (up if pb <= pc else corner)
                out[x] = (line[x] + guess) & 0xFF
        rows[y] = out
        previous = out
    return rows.astype(np.uint8).reshape(height, width, 3)
