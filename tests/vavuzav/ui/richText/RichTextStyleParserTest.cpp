// The style sheets of rich texts: rules in order, comments left out,
// quoted texts kept whole, malformed sheets refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/TextError.hpp"
#include "vavuzav/ui/richText/RichTextStyle.hpp"
#include "vavuzav/ui/richText/RichTextStyleParser.hpp"

namespace {

using vavuzav::ui::richText::RichTextStyle;
using vavuzav::ui::richText::RichTextStyleParser;

// Feeds literal sheets to the parser and compares either the full list of rules, each a selector
// text with its name and value pairs, or the refusal by lang::TextError. A sheet without rules
// gives an empty list, not an error.
TEST(RichTextStyleParser, ReadsRulesInOrder) {
  const RichTextStyleParser parser;
  EXPECT_TRUE(parser.getStyleData("").empty());
  EXPECT_TRUE(parser.getStyleData("  /* nothing */ \n").empty());
  const std::vector<RichTextStyle> expected{
      {"h1, .title", {{"color", "#fff"}, {"content", "'}/*x*/;'"}}},
      {"p", {}},
      {"a:hover", {{"text-decoration", "underline"}}},
  };
  // The brace, comment marks and semicolon inside the quotes stay in the value, quotes included.
  // The selector list remains one string, and a lone semicolon leaves p without pairs.
  EXPECT_EQ(parser.getStyleData("h1, .title {\n color : #fff ;content:'}/*x*/;'}\np{ ; }\n"
                                "/* 注 */a:hover{text-decoration:underline}"),
            expected);
}

TEST(RichTextStyleParser, RefusesMalformedSheets) {
  const RichTextStyleParser parser;
  for (const char* text : {"p { color: red", "{ color: red }", "p { color red }", "p { a { } }", "p { x: 1 } stray",
                           "p { x: 1 } } q { }", "/* open", "p { x: 'open }", "p { : 1 }"}) {
    EXPECT_THROW(parser.getStyleData(text), lang::TextError) << text;
  }
}

}  // namespace
