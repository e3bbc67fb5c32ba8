"""The resource-id table on small planted headers: each prefix gives its kind,
ranges and bitmap-button stems expand, commands and controls are left out,
and what the table cannot place is refused with the header and line."""

import importlib.util
import tempfile
import unittest
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools" / "resource-id-table.py"
spec = importlib.util.spec_from_file_location("resource_id_table", TOOL)
table = importlib.util.module_from_spec(spec)
spec.loader.exec_module(table)

HEADER = """#pragma once

// Every kind.
constexpr int IDS_TITLE = 62775; // the title
constexpr int IDD_PAGE = 132;
constexpr int IDR_MAINFRAME = 128;
constexpr int IDB_SPLASH = 221;
constexpr const char* IDB_OPEN_BUTTON = "OPENFILE";
constexpr int IDI_SMALL = 0xE0;
constexpr int IDCUR_MOVE = 276;
constexpr int IDG_COMPASS = 385;
constexpr int IDX_TEMPLATE = 388;
constexpr const char* IDX_TEMPLATE_TYPE = "XML";
constexpr int IDS_KIND_FIRST = 62461;
constexpr int IDS_KIND_LAST = IDS_KIND_FIRST + 2;
constexpr int IDS_SAME = IDS_TITLE;

// Not resources.
constexpr int ID_FILE_NEW = 32810;
constexpr int ID_RANGE_FIRST = 2048;
constexpr int IDC_PAGE_AREA = 1001;
"""


class ResourceIdTableTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.root = Path(self.scratch.name)

    def tearDown(self):
        self.scratch.cleanup()

    def header(self, name, text):
        path = self.root / "src" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
        return str(path)

    def refused(self, text):
        path = self.header("bad/BadIds.h", text)
        with self.assertRaises(table.TableError) as caught:
            table.build_table([path], str(self.root))
        return str(caught.exception)

    def test_each_prefix_gives_its_kind_and_ranges_and_stems_expand(self):
        path = self.header("shell/ShellIds.h", HEADER)
        rows = table.build_table([path], str(self.root))
        self.assertEqual([(kind, id, name) for kind, id, name, _ in rows], [
            ("bitmap", "OPENFILEU", "IDB_OPEN_BUTTON"),
            ("bitmap", "OPENFILED", "IDB_OPEN_BUTTON"),
            ("bitmap", "OPENFILEF", "IDB_OPEN_BUTTON"),
            ("bitmap", "OPENFILEX", "IDB_OPEN_BUTTON"),
            ("string", "62775", "IDS_TITLE"),
            ("dialog", "132", "IDD_PAGE"),
            ("menu-or-toolbar", "128", "IDR_MAINFRAME"),
            ("bitmap", "221", "IDB_SPLASH"),
            ("icon", "224", "IDI_SMALL"),
            ("cursor", "276", "IDCUR_MOVE"),
            ("gif", "385", "IDG_COMPASS"),
            ("data:XML", "388", "IDX_TEMPLATE"),
            ("string", "62461", "IDS_KIND"),
            ("string", "62462", "IDS_KIND"),
            ("string", "62463", "IDS_KIND"),
            ("string", "62775", "IDS_SAME"),
        ])
        self.assertEqual(rows[4][3], "src/shell/ShellIds.h:4")

    def test_the_script_writes_the_table_and_fails_on_a_refused_header(self):
        good = self.header("shell/ShellIds.h", HEADER)
        output = self.root / "ids.tsv"
        self.assertEqual(table.main(["--root", str(self.root), "--output", str(output), good]), 0)
        lines = output.read_text(encoding="utf-8").splitlines()
        self.assertEqual(len(lines), 16)
        self.assertEqual(lines[4], "string\t62775\tIDS_TITLE\tsrc/shell/ShellIds.h:4")
        bad = self.header("bad/BadIds.h", "constexpr int IDM_MENU = 1;\n")
        self.assertEqual(table.main(["--output", str(output), good, bad]), 1)

    def test_what_the_table_cannot_place_is_refused_with_header_and_line(self):
        cases = [
            ("constexpr int IDS_A = 1;\nconstexpr int IDM_MENU = 128;\n", "BadIds.h:2", "IDM_MENU has no prefix"),
            ("constexpr int kDialogId = 130;\n", "BadIds.h:1", "kDialogId has no prefix"),
            ("constexpr int IDS_TEXT_FIRST = 1;\n", "BadIds.h:1", "has no IDS_TEXT_LAST"),
            ("constexpr int IDS_TEXT_LAST = 1;\n", "BadIds.h:1", "has no IDS_TEXT_FIRST"),
            ("constexpr int IDS_T_FIRST = 5;\nconstexpr int IDS_T_LAST = 4;\n", "BadIds.h:1", "ends before"),
            ('constexpr const char* IDS_NAME = "X";\n', "BadIds.h:1", "looked up by number"),
            ("constexpr int IDX_DATA = 388;\n", "BadIds.h:1", "no IDX_DATA_TYPE"),
            ("constexpr int IDS_A = IDS_B;\n", "BadIds.h:1", "names no constant"),
            ("constexpr int IDS_A = 2 * 3;\n", "BadIds.h:1", "no number"),
            ("constexpr auto IDS_A = 1;\n", "BadIds.h:1", "cannot read"),
        ]
        for text, where, message in cases:
            with self.subTest(text=text):
                error = self.refused(text)
                self.assertIn("src/bad/" + where, error)
                self.assertIn(message, error)


if __name__ == "__main__":
    unittest.main()
