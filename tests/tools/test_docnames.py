"""The documents' name check on a small tree: a path, test or CTest name
that is not there is reported with its document and line; what exists, what
a build writes, placeholders and names that are no citation are not."""
import os
import subprocess
import sys
import tempfile
import unittest

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TOOL = os.path.join(TOP, "scripts", "check-doc-names")

FILES = {
    "src/CMakeLists.txt": "vz_type_registry(TARGET app_types HOME app::registry::generated OUT ${VZ_GENERATED_DIR}\n"
                          "                 SOURCES_VAR S SCHEMAS ${SCHEMAS})\n"
                          "set(T ${VZ_GENERATED_DIR}/app/scene/SceneFactsTable.inc)\n",
    "src/app/part/Top.cpp": "",
    "src/app/part/DeviceStorage.hpp": "",
    "schema/part.schema": "package app.part\nrecord Point {\n  x : Float\n}\n",
    "bench/tool/CMakeLists.txt": "vz_bench(bench_tool SOURCES BenchTool.cpp)\n",
    "tests/CMakeLists.txt": "add_test(NAME mainrun.loopback COMMAND x)\nadd_test(NAME fieldsim.${_name} COMMAND x)\n"
                            "add_test(NAME app.settings_kept_out COMMAND x)\nadd_test(NAME typegen.schema COMMAND x)\n",
    "tests/app/part/TopTest.cpp": "TEST(Top, RunsOnce) {}\nTEST_P(Agreement,\n       SameDigests) {}\n"
                                  "INSTANTIATE_TEST_SUITE_P(Seeds, Agreement, ::testing::Values(1));\n",
}

# (line of docs/guide.md, reported?)
GUIDE = [
    ("`TopTest.RunsOnce`", True),
    ("`Top.RunsTwice`", True),
    ("`Other/Agreement.SameDigests`", True),
    ("`Missing.cpp` and `src/app/part/Gone.hpp:12`", True),
    ("`part/Gone/`", True),
    ("`mainrun.replay`", True),
    ("in prose src/app/Nothing.cpp, or Gone.hpp.", True),
    ("misspelt or gone suites: `Tpo.RunsOnce`, `Gone.NeverRan`", True),
    ("names in capitals: `docs/DESIGN.md`, `NOTES.md`", True),
    ("misspelt CTest families: `mainrn.loopback`, `fieldsm.flippers`, `other.loopback`", True),
    ("a generic directory name, a glob of nothing: `src/app/file/Gone.hpp`, `src/app/part/*.inc`", True),
    ("`Top.cpp:18-26`, `part/Top.cpp`, (`src/app/part/Top.cpp`), src/app/part/Top.cpp's", False),
    ("`app/part/DeviceStorage`, `src/app/part/*.hpp`, `src/app/`", False),
    ("generated: `app/part/Point.hpp`, its `Fwd.hpp`, `*Table.inc`, `app/registry/generated/`", False),
    ("`bench/tool/bench_tool`, `build/release/x.cpp`, `<build>/generated/y.hpp`, ~/.config/x", False),
    ("placeholders: `a/b/XPeek.hpp`, `tool FIELD.json`, `OUT_DIR/`, \"File.cpp:42\", `Suite.Case/0`, `Prefix/Suite.*`", False),
    ("`README.md`, `part.schema`", False),
    ("`Top.prepareChildren`, `Point.MATE_ID`, `Point.Scale`, `Top.RunsOnce`, `Top.*`, `std.Foo`", False),
    ("`Seeds/Agreement.SameDigests/0`, `mainrun.loopback`, `fieldsim.flippers`, `app.part.csv`", False),
    ("record/replay, 21/22, `lang::wrapAdd/wrapSub`, `vavuzav.asset*`", False),
]
# A script's comments are read, its code is not.
SCRIPT = "#!/usr/bin/env bash\n# Reads docs/none.md and docs/guide.md.\necho tests/absent.cpp\n"


class DocNames(unittest.TestCase):
    def check(self, guide, script=SCRIPT):
        with tempfile.TemporaryDirectory(prefix="vz-docnames-") as top:
            for path, text in FILES.items():
                os.makedirs(os.path.join(top, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(top, path), "w", encoding="utf-8") as f:
                    f.write(text)
            os.makedirs(os.path.join(top, "tools"))
            os.symlink(os.path.join(TOP, "tools", "typegen"), os.path.join(top, "tools", "typegen"))
            os.makedirs(os.path.join(top, "docs"))
            os.makedirs(os.path.join(top, "scripts"))
            for path, text in (("docs/guide.md", "\n".join(line for line, _ in guide) + "\n"),
                               ("README.md", "See `docs/guide.md`.\n```sh\nscripts/run\n```\n"),
                               ("scripts/run", script)):
                with open(os.path.join(top, path), "w", encoding="utf-8") as f:
                    f.write(text)
            return subprocess.run([sys.executable, "-B", TOOL, top], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                  text=True)

    def test_each_miss_is_reported_with_its_document_and_line(self):
        run = self.check(GUIDE)
        self.assertEqual(run.returncode, 1, run.stderr)
        reported = {line.split(": ")[0] + ": " + line.split(": ")[1] for line in run.stdout.splitlines()}
        expected = {
            "docs/guide.md:1: TopTest.RunsOnce", "docs/guide.md:2: Top.RunsTwice",
            "docs/guide.md:3: Other/Agreement.SameDigests", "docs/guide.md:4: Missing.cpp",
            "docs/guide.md:4: src/app/part/Gone.hpp", "docs/guide.md:5: part/Gone/", "docs/guide.md:6: mainrun.replay",
            "docs/guide.md:7: src/app/Nothing.cpp", "docs/guide.md:7: Gone.hpp", "docs/guide.md:8: Tpo.RunsOnce",
            "docs/guide.md:8: Gone.NeverRan", "docs/guide.md:9: docs/DESIGN.md", "docs/guide.md:9: NOTES.md",
            "docs/guide.md:10: mainrn.loopback", "docs/guide.md:10: fieldsm.flippers", "docs/guide.md:10: other.loopback",
            "docs/guide.md:11: src/app/file/Gone.hpp", "docs/guide.md:11: src/app/part/*.inc",
            "scripts/run:2: docs/none.md",
        }
        self.assertEqual(reported, expected, run.stdout)

    def test_documents_naming_only_what_exists_pass(self):
        run = self.check([case for case in GUIDE if not case[1]], SCRIPT.replace("docs/none.md and ", ""))
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertEqual(run.stdout, "")


if __name__ == "__main__":
    unittest.main()
