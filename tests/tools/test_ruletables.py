"""The rule-name table generator as the build meets it: each fault of a
table stops it with one line naming the table's line, and a sound table
gives one case per name of its enumeration."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TOOL = os.path.join(TOP, "tools", "ruletables", "ruletables.py")
SCHEMA = os.path.join(TOP, "schema")
TABLE = os.path.join(TOP, "data", "ability", "during_trigger_names.txt")


class RuleTables(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory(prefix="vz-ruletables-")
        with open(TABLE, encoding="utf-8") as f:
            self.text = f.read()

    def tearDown(self):
        self.dir.cleanup()

    def run_on(self, text):
        path = os.path.join(self.dir.name, "table.txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return subprocess.run([sys.executable, "-B", TOOL, "--schema-dir", SCHEMA, "--out", self.dir.name, path],
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def replace_row(self, name, row):
        text, n = re.subn(r"^%s\s.*$" % name, row, self.text, flags=re.M)
        self.assertEqual(n, 1)
        return text

    def test_faults_stop_the_build_naming_the_line(self):
        cases = [
            (self.replace_row("MaxHpUp", ""), "no row for MaxHpUp"),
            (self.text + "MaxHpUp parameterUp MaxHp\n", "second row for MaxHpUp"),
            (self.text + "NoSuchName fever\n", "has no constructor NoSuchName"),
            (self.replace_row("ConditionPoison", "ConditionPoison condition Poizon"), "no constructor Poizon"),
            (self.replace_row("ConditionPoison", "ConditionPoison hp true"),
             "carries DuringPullerMasterRecord; recipe hp takes DuringPullerThresholdMasterRecord"),
            (self.replace_row("ConditionPoison", "ConditionPoison condition"), "takes 1 arguments"),
            (self.replace_row("ComboLow", "ComboLow combo maybe"), "maybe is no Bool"),
            (self.replace_row("ConditionResistanceUp", "ConditionResistanceUp condition ElementResistance(All)"),
             "takes 2 arguments, not 1"),
            (self.replace_row("Fever", "Fever battleCondition Piercing"), "recipe fever resolves no name"),
            (self.replace_row("Fever", "Fever multiball"), "Fever carries nothing; recipe multiball takes"),
        ]
        for text, needle in cases:
            r = self.run_on(text)
            self.assertEqual(r.returncode, 1, needle)
            self.assertEqual(len(r.stderr.splitlines()), 1, r.stderr)
            self.assertIn(needle, r.stderr)

    def test_a_sound_table_gives_one_case_per_name(self):
        r = self.run_on(self.text)
        self.assertEqual(r.returncode, 0, r.stderr)
        out = os.path.join(self.dir.name, "vavuzav/common/data/ability/during/"
                                          "DuringAbilityTriggerMasterValueTools_resolve.cpp")
        with open(out, encoding="utf-8") as f:
            cases = re.findall(r"^    case (\d+):  // (\w+)$", f.read(), re.M)
        self.assertEqual([int(i) for i, _ in cases], list(range(102)))
        self.assertEqual(cases[101][1], "MaxHpUp")


if __name__ == "__main__":
    unittest.main()
