/*
 * Exercises the note logger against a capture that records each printed line with its text, its
 * source position and whether it came through the debug printer. One static filter, which setTags
 * accepts once, decides which loggers show: those made earlier wait for it, later ones decide at
 * once. Until it is set, loggers show their output, and a notice precedes the first line. Tests
 * that touch this static state therefore begin with a capture of their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "jp/tenu/util/CommonTag.hpp"
#include "jp/tenu/util/Note.hpp"
#include "support/NoteCapture.hpp"

namespace {

using jp::tenu::util::CommonTag;
using jp::tenu::util::Note;
using jp::tenu::util::NoteCategory;
using jp::tenu::util::TagState;
using jp::tenu::util::TenuError;
using ::testing::ElementsAre;

// A second category enumeration: the filter must tell its values from the
// library's even where the indexes agree.
enum class OtherTag { Alpha, Beta };

}  // namespace

// The specialization has to come before the first use of OtherTag as a category. Its names stand
// in enumerator order, so Beta, value 1, matches entry 1, and expected texts such as "<Common,
// Beta>" rely on that.
template <>
struct lang::EnumInfo<OtherTag> {
  static constexpr std::string_view kTypeName = "test.OtherTag";
  static constexpr std::array<std::string_view, 2> kConstructors{"Alpha", "Beta"};
};

namespace {

const std::string kNotice(Note::NO_FILTER_WARNING);

TEST(Note, FirstOutputBeforeFilterCarriesTheNoticeOnce) {
  vztest::NoteCapture cap;
  Note a({CommonTag::Common, OtherTag::Beta});
  Note b({});
  EXPECT_EQ(Note::tagState(), TagState::Yet);
  a.log(17.8);
  b.warning("late");
  a.debug(std::string("d"));
  EXPECT_EQ(Note::tagState(), TagState::DisplayWarning);
  // Three outputs make four lines, since the notice is added before the first one only.
  ASSERT_EQ(cap.lines.size(), 4u);
  EXPECT_EQ(cap.lines[0].text, kNotice);
  EXPECT_FALSE(cap.lines[0].debug);  // through the printer of the first output
  EXPECT_EQ(cap.lines[1].text, "[Note]17.8 <Common, Beta>");
  EXPECT_FALSE(cap.lines[1].debug);
  EXPECT_EQ(cap.lines[2].text, "[Warning!]late <>");
  EXPECT_TRUE(cap.lines[2].debug);
  EXPECT_EQ(cap.lines[3].text, "[Debug]d <Common, Beta>");
  EXPECT_TRUE(cap.lines[3].debug);
  EXPECT_EQ(cap.lines[1].pos.fileName, "NoteTest.cpp");
  // The notice carries the position of the call that set it off, here a.log.
  EXPECT_EQ(cap.lines[1].pos.lineNumber, cap.lines[0].pos.lineNumber);
}

TEST(Note, NoticeGoesThroughTheDebugPrinterWhenAWarningComesFirst) {
  vztest::NoteCapture cap;
  Note a({CommonTag::Warning});
  a.warning(1);
  ASSERT_EQ(cap.lines.size(), 2u);
  // Warnings go through the debug printer, and the notice takes the same way as the output it
  // precedes.
  EXPECT_TRUE(cap.lines[0].debug);
  EXPECT_EQ(cap.lines[0].text, kNotice);
}

TEST(Note, FilterDecidesDisplay) {
  struct Case {
    const char* name;
    std::vector<NoteCategory> display, hide, own;
    bool shown;
  };
  // A default category matches none of a logger's own, yet it makes the display list non-empty. A
  // list holding just this one therefore hides a logger that an empty list would show.
  const NoteCategory none;
  const Case cases[] = {
      {"both lists empty", {}, {}, {CommonTag::Debug}, true},
      {"no categories, empty display list", {}, {}, {}, true},
      {"no categories, display list", {CommonTag::Debug}, {}, {}, false},
      {"one of own in display list", {OtherTag::Beta}, {}, {CommonTag::Common, OtherTag::Beta}, true},
      {"none of own in display list", {OtherTag::Beta}, {}, {CommonTag::Common}, false},
      {"same index, other enumeration", {OtherTag::Alpha}, {}, {CommonTag::Common}, false},
      {"in both lists", {CommonTag::Common}, {CommonTag::Common}, {CommonTag::Common}, false},
      {"hidden by one of two", {}, {OtherTag::Alpha}, {CommonTag::Common, OtherTag::Alpha}, false},
      {"display list of no category", {none}, {}, {CommonTag::Common}, false},
  };
  for (const auto& c : cases) {
    // The filter can be set once, so each case needs a fresh start.
    vztest::NoteCapture cap;
    Note before(c.own);  // waits for the filter
    Note::setTags(c.display, c.hide);
    Note after(c.own);  // decides at once
    EXPECT_EQ(before.display(), c.shown) << c.name;
    EXPECT_EQ(after.display(), c.shown) << c.name;
  }
}

TEST(Note, LoggerMadeBeforeFilterShowsUntilItIsSet) {
  vztest::NoteCapture cap;
  Note note({CommonTag::Debug});
  note.log("one");
  Note::setTags({CommonTag::Common}, {});
  EXPECT_FALSE(Note::get_canSetTag());
  note.log("two");
  // The second text is absent: once the filter is set, Debug is not in the display list, which
  // holds only Common.
  EXPECT_THAT(cap.texts(), ElementsAre(kNotice, "[Note]one <Debug>"));
}

TEST(Note, HiddenLoggerStillWarnsAndNoticesDebugOnce) {
  vztest::NoteCapture cap;
  Note::setTags({NoteCategory()}, {});
  Note note({OtherTag::Alpha});
  bool produced = false;
  note.log("x");
  // A hidden logger must not even build the text; the flag shows whether the function was called.
  note.lazyLog([&] {
    produced = true;
    return std::string("y");
  });
  note.debug("first");
  note.debug("second");
  note.warning("w");
  EXPECT_FALSE(produced);
  // The two debug calls leave a single reminder in place of their texts, while the warning is
  // shown in full despite the filter.
  EXPECT_THAT(cap.texts(), ElementsAre("デバッグ表示が残っています。 <Alpha>", "[Warning!]w <Alpha>"));
  EXPECT_TRUE(cap.lines[0].debug);
}

TEST(Note, ShownLoggerOutputs) {
  vztest::NoteCapture cap;
  Note::setTags({}, {});
  Note note({OtherTag::Alpha});
  int calls = 0;
  note.lazyLog([&] {
    ++calls;
    return 3;
  });
  // The function passed here prints instead of the installed printers, but receives a line
  // composed the usual way: prefix, value, then categories.
  note.displayMessage("[Custom]", true, [&](const std::string& t, const lang::SourcePos&) {
    cap.lines.push_back({false, "custom:" + t, {}});
  });
  note.checkDebugFirst();
  note.checkDebugFirst();
  EXPECT_EQ(calls, 1);
  EXPECT_THAT(cap.texts(),
              ElementsAre("[Note]3 <Alpha>", "custom:[Custom]true <Alpha>", "デバッグ表示が残っています。 <Alpha>"));
}

TEST(Note, SecondSetTagsIsRefusedAndFirstFilterStays) {
  vztest::NoteCapture cap;
  EXPECT_TRUE(Note::get_canSetTag());
  Note::setTags({CommonTag::Common}, {});
  try {
    Note::setTags({}, {});
    // FAIL records the failure and returns from the test without throwing, so the handler below
    // sees only what setTags throws.
    FAIL() << "no error";
  } catch (const TenuError& e) {
    EXPECT_EQ(e.code(), 5000);
    EXPECT_EQ(e.message(), "タグの設定を変更することは想定されていません");
  }
  // Debug hidden and Common shown means the first filter still holds; under the second, with both
  // lists empty, both would show.
  EXPECT_FALSE(Note({CommonTag::Debug}).display());
  EXPECT_TRUE(Note({CommonTag::Common}).display());
}

TEST(Note, StaticDisplays) {
  vztest::NoteCapture cap;
  Note::temporal(5);
  Note::valueDisplay_("v");
  Note::defaultException("boom");
  EXPECT_THAT(cap.texts(), ElementsAre("5<NoteStatic>", "v", "[Exception]boom"));
  EXPECT_TRUE(cap.lines[0].debug);
  EXPECT_TRUE(cap.lines[1].debug);
  EXPECT_FALSE(cap.lines[2].debug);
  EXPECT_EQ(Note::tagState(), TagState::Yet);  // static displays print no notice

  Note::setAllowTemporal(false);
  // The unary plus turns each lambda into a plain function pointer. Without it the two would have
  // different types and the braced list could not deduce its element type.
  for (auto call : {+[] { Note::temporal(1); }, +[] { Note::valueDisplay_(1); }}) {
    try {
      call();
      FAIL() << "no error";
    } catch (const TenuError& e) {
      EXPECT_EQ(e.code(), 5001);
      EXPECT_THAT(e.message(), ::testing::StartsWith("staticな一時的表示は現在許可されていません。NoteTest.cpp:"));
    }
  }
  // Still the three lines from before: a refused display throws and prints nothing.
  EXPECT_EQ(cap.lines.size(), 3u);
}

TEST(Note, DefaultLineLayout) {
  lang::SourcePos pos{"Top.cpp", 42, "vavuzav.context.Top", "prepare"};
  EXPECT_EQ(Note::logLine("[Note]x <>", pos), "[Note]x <>  Top.cpp:prepare(42)");
  EXPECT_EQ(Note::debugLine("[Debug]x <>", pos), "d\t[Debug]x <>  Top.cpp:prepare(42)");
}

TEST(Note, LoggersLeavingBeforeTheFilterAreNotReached) {
  vztest::NoteCapture cap;
  auto gone = std::make_unique<Note>(std::vector<NoteCategory>{CommonTag::Common});
  Note original({CommonTag::Common});
  std::optional<Note> copied(original);
  // The waiting state has to follow the logger through a copy and then a move, as the object it
  // was copied into is destroyed before the filter is set. Setting it must reach original and
  // moved, and neither of the two destroyed loggers.
  Note moved(std::move(*copied));
  copied.reset();
  gone.reset();
  Note::setTags({CommonTag::Debug}, {});
  EXPECT_FALSE(original.display());
  EXPECT_FALSE(moved.display());
}

TEST(Note, PrinterMayReplaceThePrintersWhileItRuns) {
  vztest::NoteCapture cap;
  Note::setTags({}, {});
  std::vector<std::string> seen;
  // The printer replaces itself while it runs, so the stored function must not be destroyed under
  // the call. "a" goes through the first printer; "b" already goes through its replacement, which
  // adds "2:".
  Note::setDisplayFunction(
      [&](const std::string& t, const lang::SourcePos&) {
        seen.push_back(t);
        Note::setDisplayFunction([&](const std::string& u, const lang::SourcePos&) { seen.push_back("2:" + u); },
                                 [](const std::string&, const lang::SourcePos&) {});
      },
      [](const std::string&, const lang::SourcePos&) {});
  Note note({});
  note.log("a");
  note.log("b");
  EXPECT_THAT(seen, ElementsAre("[Note]a <>", "2:[Note]b <>"));
}

}  // namespace
