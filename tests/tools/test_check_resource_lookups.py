"""The lookup check on planted sources: lookups through constants pass, and a
numeric id in the id position of each kind of lookup fails with file:line."""

import importlib.util
import tempfile
import unittest
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools" / "check-resource-lookups.py"
spec = importlib.util.spec_from_file_location("check_resource_lookups", TOOL)
check = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check)

CLEAN = """#include "res/ResourceLibrary.h"

// LoadResString(62775) in a comment is no call.
const char* text = "LoadResString(62775)";
CString a = LoadResString(IDS_TITLE);
CString b = LoadResString(IDS_BUTTON_KIND_FIRST + kind - 1);
CPage::CPage() : CDialog(IDD_PAGE) {}
bool CBitmapButton::LoadBitmaps(int up, int down = 0, int focus = 0, int disabled = 0);
void f() { button.LoadBitmaps(IDB_UP, 0, 0, 0); }
void g() { ShowErrorMessage(IDS_CAPTION, IDS_TEXT, mb::OK, owner, 51); }
void h() { auto row = std::make_unique<CPropertyValueItem>(IDS_CAPTION, std::move(value), 1, 1); }
void i() { wxString s = name.GetString(); int at = list.FindString(-1, prefix); }
void j() { const CPictureResource* p = library->FindPicture("bitmap", IDB_STRIP); }
"""


class ResourceLookupCheckTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.root = Path(self.scratch.name)

    def tearDown(self):
        self.scratch.cleanup()

    def write(self, name, text):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")

    def test_lookups_through_constants_pass(self):
        self.write("src/page/Page.cpp", CLEAN)
        self.assertEqual(check.check(self.root), [])

    def test_a_numeric_id_fails_with_file_and_line(self):
        cases = [
            ("CString t = LoadResString(62775);", "62775"),
            ("CString t = LoadUiString(0x1F4);", "0x1F4"),
            ("CString t = LoadResString(62461 + kind);", "62461 + kind"),
            ("CPage::CPage() : CDialog(164, parent) {}", "164"),
            ("auto* m = FindMenuTemplate(128);", "128"),
            ("auto p = library->FindPicture(\"gif\", 385);", "385"),
            ("auto d = GetResourceModule()->FindData(\"XML\", 388u);", "388u"),
            ("auto c = CCursor::Load(276);", "276"),
            ("button.LoadBitmaps(IDB_UP, 301, 0, 0);", "301"),
            ("ShowMessageBox(62777, IDS_TEXT, mb::OK);", "62777"),
            ("TaskModalMessageBoxIds(mb::OK, IDS_TEXT, 62848);", "62848"),
            ("auto row = MakeColorRow(IDS_COLOR, color, 62285);", "62285"),
            ("auto row = std::make_unique<CPropertyCategoryItem>(62256, true, true);", "62256"),
            ("picture.LoadFromResource(241, kind);", "241"),
            ("canvas.SetCursor(\n    263);", "263"),
        ]
        for code, literal in cases:
            with self.subTest(code=code):
                self.write("src/page/Page.cpp", "// first line\n" + code + "\n")
                findings = check.check(self.root)
                self.assertEqual(len(findings), 1, findings)
                self.assertTrue(findings[0].startswith("src/page/Page.cpp:2: resource id " + literal), findings[0])

    def test_the_tools_folder_is_read_and_tests_are_not(self):
        self.write("tools/maker/Maker.cpp", "CString t = LoadResString(62553);\n")
        self.write("tests/res/LibraryTest.cpp", "CString t = LoadResString(62553);\n")
        findings = check.check(self.root)
        self.assertEqual([f.split(":")[0] for f in findings], ["tools/maker/Maker.cpp"])
        self.assertEqual(check.main([str(self.root)]), 1)

    def test_the_list_names_every_lookup_function(self):
        self.assertIn("LoadResString", check.LOOKUPS)
        self.assertIn("CCursor::Load", check.LOOKUPS)
        self.assertEqual(check.main(["--list"]), 0)


if __name__ == "__main__":
    unittest.main()
