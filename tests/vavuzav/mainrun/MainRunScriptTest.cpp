// The person's script of the main run: what each line gives, in frame
// order, and lines that do not read refused with their number.
#include "vavuzav/mainrun/MainRunScript.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/TextError.hpp"
#include "vavuzav/context/SectionCommandRecordTools.hpp"

namespace {

using vavuzav::mainrun::MainRunScript;
using vavuzav::mainrun::ScriptedInput;

// Renders each parsed step as "frame what @line", so one vector comparison covers order, kind,
// payload and source line together. A failed parse throws through to the caller.
std::vector<std::string> given(std::string_view text) {
  std::vector<std::string> out;
  for (const auto& s : MainRunScript::parse(text)) {
    std::string what;
    switch (s.kind) {
      case ScriptedInput::Kind::BackKey:
        what = "back key";
        break;
      case ScriptedInput::Kind::Deactivate:
        what = "deactivate";
        break;
      case ScriptedInput::Kind::Activate:
        what = "activate";
        break;
      case ScriptedInput::Kind::OpenUrl:
        what = "open " + s.url;
        break;
      case ScriptedInput::Kind::Send:
        // The command is dereferenced for a Send step alone, just as the url is read for OpenUrl
        // alone.
        what = vavuzav::context::SectionCommandRecordTools::commandText(*s.command);
        break;
    }
    out.push_back(std::to_string(s.frame) + " " + what + " @" + std::to_string(s.line));
  }
  return out;
}

TEST(MainRunScript, StepsComeInFrameOrderOneFrameInLineOrder) {
  const auto steps = given(
      "# a comment\n"
      "\n"
      "  90 send [\"BackButton\",7]  \r\n"
      "30 back\n"
      "90 send [\"LogicReady\",[\"Snapshot\"]]\n"
      "   # an indented comment\n"
      "30 send [\"BackButton\",5]");  // no line feed at the end
  EXPECT_EQ(steps, (std::vector<std::string>{"30 back key @4", "30 BackButton(5) @7", "90 BackButton(7) @3",
                                             "90 LogicReady(Snapshot) @5"}));
  EXPECT_EQ(given("70 open vantorel://profile?id=1\n50 deactivate\n60 activate\n"),
            (std::vector<std::string>{"50 deactivate @2", "60 activate @3", "70 open vantorel://profile?id=1 @1"}));
  EXPECT_TRUE(given("").empty());
  EXPECT_TRUE(given("# nothing\n\n").empty());
}

TEST(MainRunScript, ALineThatDoesNotReadIsRefusedWithItsNumber) {
  // Each message is the expected start of the error. One bad line refuses the whole script, even
  // after a good one, as in the first case. 1000000001 would fit a signed 32-bit integer, so a
  // range limit has to refuse it, while the twenty nines exceed even 64 bits. A frame with no word
  // after it reports an empty step name.
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"10 back\nten back\n", "script line 2: \"ten\" is not a displayed frame"},
      {"-1 back\n", "script line 1: \"-1\" is not a displayed frame"},
      {"1000000001 back\n", "script line 1: \"1000000001\" is not a displayed frame"},
      {"99999999999999999999 back\n", "script line 1: \"99999999999999999999\" is not a displayed frame"},
      {"5\n", "script line 1: unknown step \"\""},
      {"5 tap twice\n", "script line 1: unknown step \"tap\""},
      {"5 back now\n", "script line 1: back takes nothing after it"},
      {"5 send\n", "script line 1: send needs an input"},
      {"5 activate now\n", "script line 1: activate takes nothing after it"},
      {"5 open\n", "script line 1: open needs one link"},
      {"5 open a://b c\n", "script line 1: open needs one link"},
      {"\n\n5 send [\"NoSuchInput\"]\n", "script line 3: the input does not read"},
      {"5 send [\"BackButton\",\"zero\"]\n", "script line 1: the input does not read"},
      {"5 send [\"BackButton\",0\n", "script line 1: the input does not read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      MainRunScript::parse(c.text);
      // Reached only when parse returns without throwing; the loop then goes on to the remaining
      // cases.
      ADD_FAILURE() << "accepted";
    } catch (const lang::TextError& e) {
      // rfind from position 0 matches at the very start or not at all, so the parser may add
      // detail after the expected text.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

}  // namespace
