"""The layer check on small planted trees: a clean one passes, and each kind
of violation fails with a message that names what is wrong."""

import importlib.util
import tempfile
import unittest
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools" / "check-layers.py"
spec = importlib.util.spec_from_file_location("check_layers", TOOL)
check_layers = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_layers)

README = """# Tree
| folder | level | uses | holds |
|---|---|---|---|
| `src/low/` | 0 | none | the lowest |
| `src/mid/` | 1 | low | the middle |
| `src/top/` | 2 | mid | the top |
| `src/app/` | 3 | top | main() |
"""


class LayerCheckTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.root = Path(self.scratch.name)
        self.write("src/low/CMakeLists.txt", "qm_library(low LEVEL 0\n  DEPS Threads::Threads)\n")
        self.write("src/mid/CMakeLists.txt", "# the middle\nqm_library(mid LEVEL 1\n  DEPS qm_low)\n")
        self.write("src/top/CMakeLists.txt", "qm_library(top LEVEL 2 WX\n  DEPS qm_mid)\n")
        self.write(
            "src/app/CMakeLists.txt", "add_executable(app main.cpp)\ntarget_link_libraries(app PRIVATE qm_top)\n"
        )
        self.write("src/low/Low.h", "#pragma once\n#include <vector>\n")
        self.write("src/mid/Mid.h", '#pragma once\n#include "low/Low.h"\n')
        self.write("src/top/sub/Top.cpp", '#include "mid/Mid.h"\n#include "low/Low.h"\n#include "Local.h"\n')
        self.write("src/app/main.cpp", '#include "top/sub/Top.h"\n')
        self.write("README.md", README)

    def tearDown(self):
        self.scratch.cleanup()

    def write(self, name, text):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")

    def test_a_clean_tree_passes(self):
        self.assertEqual(check_layers.check(self.root), [])

    def test_violations_are_named(self):
        cases = [
            # (what is planted, a text the message must hold)
            (("src/low/Low.cpp", '\n\n#include "top/sub/Top.h"\n'),
             'src/low/Low.cpp:3: includes "top/sub/Top.h": low (level 0) may not use top (level 2)'),
            (("src/mid/Mid.cpp", '#include "mid/Mid.h"\n#include "app/Main.h"\n'),
             "mid (level 1) may not use app (level 3)"),
            (("src/mid/CMakeLists.txt", "qm_library(mid LEVEL 0\n  DEPS qm_low)\n"),
             "src/mid (level 0) must not use low (level 0)"),
            (("src/top/CMakeLists.txt", "qm_library(top LEVEL 2 DEPS qm_mid qm_low)\n"),
             "src/top/ uses mid in the table, low, mid in CMake"),
            (("README.md", README.replace("| `src/mid/` | 1 |", "| `src/mid/` | 4 |")),
             "src/mid/ is level 4 in the table, 1 in CMake"),
            (("README.md", README.replace("| `src/top/` | 2 | mid | the top |\n", "")),
             "the level table has no row for src/top/"),
            (("src/odd/CMakeLists.txt", "qm_library(other LEVEL 1 DEPS qm_low)\n"),
             "library qm_other lives in src/odd/"),
            (("pages/Page.cpp", "int x;\n"), "pages/: holds code outside src/"),
        ]
        for (name, text), expected in cases:
            with self.subTest(planted=name):
                self.setUp()
                self.write(name, text)
                errors = check_layers.check(self.root)
                self.assertTrue(any(expected in e for e in errors), f"{expected!r} not in {errors}")
                self.tearDown()

    def test_the_check_passes_on_this_repository(self):
        self.assertEqual(check_layers.check(TOOL.parent.parent), [])


if __name__ == "__main__":
    unittest.main()
