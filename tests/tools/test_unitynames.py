"""The batched compile's name check: two sources of one batch defining the
same internal function are reported (the later one may silently call the
earlier one's overload), names that cannot meet are not."""
import os
import subprocess
import sys
import tempfile
import unittest

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TOOL = os.path.join(TOP, "scripts", "check-unity-names")

FIRST = """#include "a/First.hpp"

namespace app::part {
namespace {

FollowInfo entry(double viewer, lang::Int state, std::string name = "") {
  return {};
}

using Kind = app::part::Kind;
struct Rows {
  int entry(int) { return 0; }
};
constexpr int kLimit = 3;

}  // namespace

static int count(int n) { return n; }

}  // namespace app::part
"""


def second(body):
    return '#include "a/Second.hpp"\n\nnamespace app::part {\nnamespace {\n\n%s\n\n}  // namespace\n}  // namespace app::part\n' % body


class UnityNames(unittest.TestCase):
    def check(self, first, second_text, batch_of_second="lib:a_0"):
        with tempfile.TemporaryDirectory(prefix="vz-unitynames-") as top:
            os.makedirs(os.path.join(top, "a"))
            for name, text in (("First.cpp", first), ("Second.cpp", second_text)):
                with open(os.path.join(top, "a", name), "w", encoding="utf-8") as f:
                    f.write(text)
            batches = os.path.join(top, "batches.txt")
            with open(batches, "w", encoding="utf-8") as f:
                f.write("lib:a_0\ta/First.cpp\n%s\ta/Second.cpp\n" % batch_of_second)
            return subprocess.run([sys.executable, "-B", TOOL, batches, top], stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, text=True)

    def test_a_function_both_define_is_reported_with_both_places(self):
        cases = [
            ("an overload with other parameters",
             "FollowInfo entry(double viewer, double lastLogin) {\n  return {};\n}", "app::part::entry"),
            ("a template", "template <class T>\nT entry(T v) {\n  return v;\n}", "app::part::entry"),
            ("a static function of the named namespace", "}\nstatic int count(double n) { return 1; }\nnamespace {",
             "app::part::count"),
        ]
        for what, body, name in cases:
            with self.subTest(what):
                run = self.check(FIRST, second(body))
                self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
                self.assertIn("a/Second.cpp:", run.stdout)
                self.assertIn("internal name %s is also defined in a/First.cpp:" % name, run.stdout)

    def test_names_that_cannot_meet_pass(self):
        cases = [
            ("another batch", FIRST, second("FollowInfo entry(double a, double b) {\n  return {};\n}"), "lib:a_1"),
            ("another namespace", FIRST,
             "namespace app::other {\nnamespace {\nint entry(double a) { return 0; }\n}  // namespace\n}\n", "lib:a_0"),
            ("a member function, a local and a call", FIRST,
             second("struct Other {\n  int entry(double) { return 1; }\n};\nint use() {\n  int count = 2;\n"
                    "  return entry(1, 2);\n}"), "lib:a_0"),
            ("types, aliases and constants (a clash there does not compile)", FIRST,
             second("using Kind = app::part::Kind;\nstruct Rows;\nconstexpr int kLimit = 3;"), "lib:a_0"),
            ("text in comments and literals", FIRST,
             second("// FollowInfo entry(double a) {\n/* static int count(int n) {\n*/\n"
                    "const char* kText = \"int entry(int) {\";"), "lib:a_0"),
        ]
        for what, first, second_text, batch in cases:
            with self.subTest(what):
                run = self.check(first, second_text, batch)
                self.assertEqual(run.returncode, 0, run.stdout + run.stderr)


if __name__ == "__main__":
    unittest.main()
