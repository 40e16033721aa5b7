/*
 * Checks that splitTraceLines cuts a text into pieces of 3999 UTF-16 code units with the rest in
 * the last one, that the pieces join back to the text, and that an empty text gives one empty
 * piece.
 */
#include <gtest/gtest.h>

#include <string>

#include "lang/Utf16.hpp"
#include "vavuzav/context/TraceLines.hpp"

namespace {

using vavuzav::context::splitTraceLines;

TEST(TraceLines, CutsAt3999CodeUnits) {
  struct Case {
    std::size_t length;
    std::vector<std::size_t> pieces;
  };
  const Case cases[] = {
      {0, {0}}, {1, {1}}, {3999, {3999}}, {4000, {3999, 1}}, {3999 * 2, {3999, 3999}}, {3999 * 2 + 1, {3999, 3999, 1}},
  };
  for (const auto& c : cases) {
    std::string text;
    for (std::size_t i = 0; i < c.length; ++i) text.push_back(static_cast<char>('a' + i % 26));
    auto pieces = splitTraceLines(text);
    ASSERT_EQ(pieces.size(), c.pieces.size()) << c.length;
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_EQ(pieces[i].size(), c.pieces[i]) << c.length;
      joined += pieces[i];
    }
    EXPECT_EQ(joined, text);
  }
}

TEST(TraceLines, CountsUnitsNotBytes) {
  std::string text;
  for (int i = 0; i < 4000; ++i) text += "エ";  // three bytes, one unit each
  // The text is 12000 bytes long, so a cut at every 3999 bytes would give four pieces instead of
  // two.
  auto pieces = splitTraceLines(text);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(lang::utf16Length(pieces[0]), 3999u);
  EXPECT_EQ(pieces[1], "エ");
}

}  // namespace
