#!/usr/bin/env python3
"""Writes the picture files that the picture tests load; the tests read the
committed output. The GIF writer is the codec fixtures' one."""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "codecs"))
from make_fixtures import gif_file  # noqa: E402

GREEN, RED, BLUE = (0, 255, 0), (255, 0, 0), (0, 0, 255)

# 4 x 2, top row first; index 0 (green) is transparent, so any green in a
# drawing shows that transparency was not honoured.
TRANSPARENT = [
    [1, 1, 0, 0],
    [2, 0, 0, 2],
]

if __name__ == "__main__":
    (HERE / "transparent.gif").write_bytes(gif_file((4, 2), (0, 0, 4, 2), TRANSPARENT, [GREEN, RED, BLUE],
                                                    transparent=0))
