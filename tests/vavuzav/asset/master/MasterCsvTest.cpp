#include <gtest/gtest.h>

#include <string>

#include "lang/TextError.hpp"
#include "vavuzav/asset/master/MasterCsv.hpp"

namespace {

using vavuzav::asset::master::parseCsv;
using vavuzav::asset::master::Table;
using vavuzav::asset::master::writeCsv;

TEST(MasterCsv, DialectCases) {
  struct Case {
    const char* name;
    std::string text;
    Table rows;
  };
  std::vector<Case> cases = {
      {"empty text has no rows", "", {}},
      {"LF ends rows, no empty last row", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
      {"CR LF ends rows", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
      {"lone CR ends a row", "a,b\rc,d", {{"a", "b"}, {"c", "d"}}},
      {"no final row end", "a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
      {"an inner empty line is one empty field", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
      {"a lone row end is one empty row", "\n", {{""}}},
      {"CR CR is two row ends", "a\r\rb", {{"a"}, {""}, {"b"}}},
      {"quoted comma, line break and doubled quote", "\"x,\r\ny\"\"z\",2\n", {{"x,\r\ny\"z", "2"}}},
      {"empty quoted field and trailing empty field", "\"\",\n", {{"", ""}}},
      {"values are not trimmed", " a , b \n", {{" a ", " b "}}},
      {"quoted field at the end of the text", "1,\"q\"", {{"1", "q"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(parseCsv(c.text), c.rows) << c.name;
}

TEST(MasterCsv, BrokenDialectRaisesTheReadersError) {
  struct Case {
    const char* name;
    std::string text;
    std::string fragment;
  } cases[] = {
      {"quote inside an unquoted field", "ab\"c\n", "double quote inside an unquoted field"},
      {"stray text after a closing quote", "\"ab\"c,d\n", "double quote inside a quoted field"},
      {"quoted field left open", "\"abc\n", "quoted field not closed"},
      {"second row wider than the first", "a,b\nc,d,e\n", "row has 3 fields, the first row 2"},
      {"second row narrower", "a,b\nc\n", "row has 1 fields"},
  };
  for (const auto& c : cases) {
    try {
      parseCsv(c.text);
      ADD_FAILURE() << c.name;
    } catch (const lang::TextError& e) {
      EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << c.name << ": " << e.what();
    }
  }
}

TEST(MasterCsv, TheParsedFormIsBoundedByItsCells) {
  // Line breaks and commas each make a cell of no text: the bound counts
  // cells, not bytes.
  struct Case {
    const char* name;
    std::string text;
    bool fits;
  } cases[] = {
      {"ten rows of one cell", std::string(10, '\n'), true},
      {"eleven rows of one cell", std::string(11, '\n'), false},
      {"one row of ten cells", std::string(9, ',') + "\n", true},
      {"one row of eleven cells", std::string(10, ','), false},
      {"quoted line breaks are inside one cell", "\"" + std::string(100, '\n') + "\"\n", true},
  };
  for (const auto& c : cases) {
    if (c.fits) {
      EXPECT_NO_THROW(parseCsv(c.text, 10)) << c.name;
    } else {
      try {
        parseCsv(c.text, 10);
        ADD_FAILURE() << c.name;
      } catch (const lang::TextError& e) {
        EXPECT_NE(std::string(e.what()).find("more than 10 fields"), std::string::npos) << c.name << ": " << e.what();
      }
    }
  }
}

TEST(MasterCsv, WrittenRowsReadBackForEveryRowEnd) {
  Table rows = {{"plain", "", "with,comma"}, {"\"quoted\"", "line\nbreak", "cr\rhere"}, {"", "", ""}};
  for (const char* end : {"\n", "\r\n", "\r"}) {
    EXPECT_EQ(parseCsv(writeCsv(rows, end)), rows) << "row end " << (end[0] == '\r' ? "CR" : "LF");
  }
  EXPECT_EQ(parseCsv(writeCsv({{""}, {""}})), (Table{{""}, {""}}));
  EXPECT_THROW(writeCsv({{}}), lang::TextError);
}

}  // namespace
