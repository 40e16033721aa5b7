"""The constant-table generators' refusals: a fault in a source fails the
build naming its line."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "constgen"))

import asset_groups  # noqa: E402
import buttons  # noqa: E402
import master_classes  # noqa: E402
import master_summary  # noqa: E402

FIELDS = """fields background
  backgroundKind Int
  downScale Float
fields content
  text String
  iconHFlip Bool
class a.Defaults
background common: backgroundKind=5
content base: text="x"
"""


class MasterSummaryRows(unittest.TestCase):
    def test_class_rule_and_order(self):
        rows = master_summary.read("/shop/recurit_medal_exchange\n/ability/ability_soul iosbundled\n", "t")
        self.assertEqual([r[0] for r in rows], ["vavuzav.master.generated.AbilitySoulTable",
                                                "vavuzav.master.generated.RecuritMedalExchangeTable"])
        self.assertEqual(rows[0][2:], (False, True))

    def test_refusals(self):
        cases = [
            ("/ability/ability2\n", "t:1: '/ability/ability2' is not a master path"),
            ("/a/b/c/d/e\n", "is not a master path"),
            ("/ability\n", "is not a master path"),
            ("/a/x\n/a/x\n", "t:2: /a/x is listed twice"),
            ("/a/x_y\n/b/x_y\n", "t:2: /b/x_y names the class of /a/x_y again"),
            ("/a/x packaged\n", "unknown or repeated part"),
            ("/a/x bundled bundled\n", "unknown or repeated part"),
        ]
        for text, message in cases:
            with self.subTest(text=text):
                with self.assertRaises(master_summary.CatalogueError) as cm:
                    master_summary.read(text, "t")
                self.assertIn(message, str(cm.exception))


class MasterTableClasses(unittest.TestCase):
    CATALOGUE = "/a/keyed\n/a/hand_made\n/b/area\n/b/missing\n"

    def tree(self, files):
        d = tempfile.TemporaryDirectory()
        self.addCleanup(d.cleanup)
        root = d.name
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        return root

    def sources(self):
        return {
            "x/a/ATables.hpp": 'VZ_KEYED_MASTER_TABLE("x.a", KeyedTable, KeyedValues,\n    "/a/keyed", lang::Int);\n'
                               "// VZ_KEYED_MASTER_TABLE(\"x.a\", AreaTable, R, \"/b/area\", lang::Int);\n",
            "x/a/HandMadeTable.hpp": "class HandMadeTable final\n    : public runtime::MasterTableOf<HandMadeTable, int, R> {};\n",
            "x/a/ATables.cpp": "VZ_MASTER_TABLE_DEFINE(x::a, KeyedTable);\nVZ_MASTER_TABLE_DEFINE(::x::a, HandMadeTable);\n",
            "x/b/BTables.hpp": "VZ_B_TABLE(AreaTable, R, \"/b/area\");\n",
            "x/b/BTables.cpp": "VZ_MASTER_TABLE_DEFINE(x::b, AreaTable);\nVZ_MASTER_TABLE_DEFINE(x::b, NotInTheCatalogueTable);\n",
        }

    def test_classes_found_by_their_definition_and_header(self):
        rows = master_summary.read(self.CATALOGUE, "t")
        names = [r[0].rsplit(".", 1)[1] for r in rows]
        classes = master_classes.scan(self.tree(self.sources()), names)
        self.assertEqual(classes, {
            "KeyedTable": ("::x::a::KeyedTable", "x/a/ATables.hpp"),
            "HandMadeTable": ("::x::a::HandMadeTable", "x/a/HandMadeTable.hpp"),
            "AreaTable": ("::x::b::AreaTable", "x/b/BTables.hpp"),
        })
        text = master_classes.emit(rows, classes)
        self.assertIn('#include "x/a/ATables.hpp"', text)
        self.assertIn("std::array<MasterTableClasses::Entry, 3>", text)
        built = [line.split('"')[1] for line in text.splitlines() if line.startswith('    {"')]
        self.assertEqual(built, ["vavuzav.master.generated.AreaTable", "vavuzav.master.generated.HandMadeTable",
                                 "vavuzav.master.generated.KeyedTable"])
        self.assertIn("//   MissingTable (/b/missing)", text)

    def test_refusals(self):
        cases = [
            ({"x/c/C.cpp": "VZ_MASTER_TABLE_DEFINE(x::c, KeyedTable);\n"}, "KeyedTable is defined again"),
            ({"x/c/C.hpp": 'VZ_LIST_MASTER_TABLE("x.c", KeyedTable, R, "/a/keyed");\n'}, "KeyedTable is declared again"),
            ({"x/b/BTables.hpp": "// VZ_B_TABLE(AreaTable, R);\n"}, "no header declares the table class AreaTable"),
        ]
        rows = master_summary.read(self.CATALOGUE, "t")
        names = [r[0].rsplit(".", 1)[1] for r in rows]
        for extra, message in cases:
            with self.subTest(message=message):
                files = self.sources()
                files.update(extra)
                with self.assertRaises(master_classes.ClassesError) as cm:
                    master_classes.scan(self.tree(files), names)
                self.assertIn(message, str(cm.exception))


class ButtonRecords(unittest.TestCase):
    def test_parts_and_sharing(self):
        t = buttons.read(FIELDS + "class a.Presets\nBox b = background = common; content < base iconHFlip=true\n", "t")
        preset = t.classes[1][1][0]
        self.assertTrue(preset.parts["background"].shared)
        self.assertEqual(preset.parts["content"].fields, {"iconHFlip": True})

    def test_refusals(self):
        cases = [
            ("background x < nowhere", "no background record nowhere"),
            ("background x < base", "no background record base"),
            ("background y: text=\"a\"", "text is not a field of a background record"),
            ("background y: backgroundKind=1.5", "not an integer"),
            ("content y: text=plain", "a text is quoted"),
            ("content y: iconHFlip=1", "not a boolean"),
            ("background common: backgroundKind=1", "exists already"),
            ("Box z = content < base", "a style has a background"),
            ("Box z = background < common; background < common", "two background parts"),
            ("Wheel z = background < common", "unknown form"),
        ]
        for line, message in cases:
            with self.subTest(line=line):
                with self.assertRaises(ValueError) as cm:
                    buttons.read(FIELDS + line + "\n", "t")
                self.assertIn(message, str(cm.exception))
                self.assertIn("t:10:", str(cm.exception))


if __name__ == "__main__":
    unittest.main()


KINDS = ["Loading", "Title", "Town", "Shop", "SingleBattle"]


class AssetGroupRows(unittest.TestCase):
    def test_steps_in_order_and_codes_once(self):
        t = asset_groups.read("rows Loading Shop\ngroup Loading\n  returns loadingCollection\ngroup Title\n"
                              "  ui a/b a/c\n  booking 4\n  when notTutorial sheets a/d\ngroup Town\n  empty\n"
                              "group Shop\n  code shopStep\ncollection Extra\n  bitmapFont f/g\n", "t", KINDS)
        self.assertEqual([r[0] for r in t.rows], ["Loading", "Title", "Town", "Shop"])
        self.assertEqual(t.rows[1][1], [("Ui", ["a/b", "a/c"], None), ("Booking", 4, None),
                                        ("SpriteSheet", ["a/d"], "notTutorial")])
        self.assertEqual(t.codes, ["loadingCollection", "shopStep"])
        out = asset_groups.emit(t, "n", "t")
        self.assertIn("  ShopStep,", out)
        self.assertIn("{StepSet::SpriteSheet, 2, 1, 0, 1},", out)

    def test_refusals(self):
        head = "rows Loading Title\n"
        cases = [
            (head + "group Title\n  ui a/b\n", "t:2: row Title where Loading is due"),
            (head + "group Loading\n  ui a/b\n", "no row for Title"),
            (head + "group Loading\n  ui a/b\ngroup Title\n  ui a/b\ngroup Town\n  ui a/b\n",
             "row Town where no row is due"),
            (head + "group Loading\n  uis a/b\n", "unknown step 'uis'"),
            (head + "group Loading\n  ui A/b\n", "is not an asset path"),
            (head + "group Loading\n  code x\n  code x\n", "code x is named twice"),
            (head + "group Loading\n  ui a/b\n  returns x\n", "returns must be a row's only step"),
            (head + "group Loading\n  empty\n  ui a/b\n", "has a step after its returns or empty"),
            (head + "group Loading\ngroup Title\n  ui a/b\n", "Loading has no steps"),
            ("rows Title Loading\n", "the span runs backwards"),
            ("group Loading\n", "a row before the rows line"),
        ]
        for text, message in cases:
            with self.subTest(text=text):
                with self.assertRaises(asset_groups.RowsError) as cm:
                    asset_groups.read(text, "t", KINDS)
                self.assertIn(message, str(cm.exception))

    def test_the_rows_file_names_every_constructor_of_its_half(self):
        root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
        with open(os.path.join(root, "schema", "section_input.schema"), encoding="utf-8") as f:
            kinds = asset_groups.constructors(f.read())
        with open(os.path.join(root, "data", "asset_groups", "start.txt"), encoding="utf-8") as f:
            t = asset_groups.read(f.read(), "start.txt", kinds)
        self.assertEqual([r[0] for r in t.rows], kinds[:42])
        with open(os.path.join(root, "data", "asset_groups", "battle_dialog.txt"), encoding="utf-8") as f:
            t = asset_groups.read(f.read(), "battle_dialog.txt", kinds)
        # The two halves together give every constructor once.
        self.assertEqual([r[0] for r in t.rows], kinds[42:])
