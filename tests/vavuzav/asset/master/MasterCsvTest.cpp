/*
 * Checks the CSV readers against tables written out by hand and against each other: one takes the
 * text alone, one a view with more bytes behind it, one hands back the first row only. The helpers
 * turn whatever a reader does, rows or a TextError, into an Outcome, so that results and error
 * texts compare with one ==. The cases go through row ends, quoting, the bound on cells, writing
 * and reading back, and field lengths from none to 40.
 */
#include <gtest/gtest.h>

#include <string>

#include "lang/TextError.hpp"
#include "vavuzav/asset/master/MasterCsv.hpp"

namespace {

using vavuzav::asset::master::kCsvPadding;
using vavuzav::asset::master::parseCsv;
using vavuzav::asset::master::parseCsvFirstRowPadded;
using vavuzav::asset::master::parseCsvPadded;
using vavuzav::asset::master::Row;
using vavuzav::asset::master::Table;
using vavuzav::asset::master::writeCsv;

// The text with kCsvPadding bytes after it that would end or break a field
// if they were read as the text's own.
std::string padded(const std::string& text) {
  // The loop adds four bytes at a time, so the result has at least kCsvPadding bytes after the
  // text and at most three more than that.
  std::string out = text;
  while (out.size() < text.size() + kCsvPadding) out += "\",\n\r";
  return out;
}

// What each reader makes of the text: its rows, or its error.
struct Outcome {
  Table rows;
  // Empty when the text was read; the tests on broken text use this to tell rows from a refusal.
  std::string error;
  bool operator==(const Outcome&) const = default;
};
// Only a TextError becomes an Outcome; another exception leaves here and fails the test. After an
// error the rows are empty, so rows read before the fault play no part in a comparison.
template <class F>
Outcome outcome(F&& read) {
  try {
    return {read(), ""};
  } catch (const lang::TextError& e) {
    return {{}, e.what()};
  }
}
Outcome whole(const std::string& text, std::size_t cells = 1000) {
  return outcome([&] { return parseCsv(text, cells); });
}
Outcome wholePadded(const std::string& text, std::size_t cells = 1000) {
  // The view below points into this string, so it needs a name that outlives the call. The view is
  // text.size() long: the padding lies past its end but in memory that may be read.
  const std::string room = padded(text);
  return outcome([&] { return parseCsvPadded(std::string_view(room.data(), text.size()), cells); });
}
Outcome firstRow(const std::string& text, std::size_t cells = 1000) {
  const std::string room = padded(text);
  return outcome([&] {
    Row r = parseCsvFirstRowPadded(std::string_view(room.data(), text.size()), cells);
    // An empty row stands for a text of no rows, since even a lone row end gives a row of one
    // empty field. It becomes an empty table, to match what the whole readers give.
    return r.empty() ? Table{} : Table{r};
  });
}

TEST(MasterCsv, DialectCases) {
  struct Case {
    const char* name;
    std::string text;
    Table rows;
  };
  // A row end closes a row and does not open another. So "a\n" is one row, "\n" is one row holding
  // one empty field, and only the empty text has none.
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

// The bound is inclusive: nine commas make ten cells and pass at 10, ten commas make eleven and
// are refused, with or without a row end after them.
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
  // Between them the cells hold each character that has a meaning in the text: comma, double
  // quote, LF and CR. The last row has nothing but empty fields.
  Table rows = {{"plain", "", "with,comma"}, {"\"quoted\"", "line\nbreak", "cr\rhere"}, {"", "", ""}};
  for (const char* end : {"\n", "\r\n", "\r"}) {
    EXPECT_EQ(parseCsv(writeCsv(rows, end)), rows) << "row end " << (end[0] == '\r' ? "CR" : "LF");
  }
  EXPECT_EQ(parseCsv(writeCsv({{""}, {""}})), (Table{{""}, {""}}));
  // A row of no fields cannot be written: an empty line would read back as a row of one empty
  // field.
  EXPECT_THROW(writeCsv({{}}), lang::TextError);
}

TEST(MasterCsv, FieldsEndWhereverTheyFallInTheText) {
  // Fields of every length around the readers' block size, each kind of
  // field end, and text that ends inside a field: the padding after the
  // text is never read as part of it.
  for (std::size_t a = 0; a <= 40; ++a) {
    // Lengths 15, 16 and 17 put the second field's end just before, on and just after a multiple
    // of 16, while the first field's length shifts where it starts.
    for (std::size_t b : {std::size_t{0}, std::size_t{1}, std::size_t{15}, std::size_t{16}, std::size_t{17}}) {
      const std::string x(a, 'x');
      const std::string y(b, 'y');
      struct Case {
        std::string text;
        Table rows;
      } cases[] = {
          {x + "," + y + "\r\n" + y + "," + x, {{x, y}, {y, x}}},
          {x + "\n" + y + "\r", {{x}, {y}}},
          {"\"" + x + "\"\"" + y + "\"," + x + "\n", {{x + "\"" + y, x}}},
          {"\"" + x + ",\n" + y + "\"", {{x + ",\n" + y}}},
      };
      for (const auto& c : cases) {
        const Outcome want{c.rows, ""};
        EXPECT_EQ(whole(c.text), want) << c.text;
        EXPECT_EQ(wholePadded(c.text), want) << c.text;
        EXPECT_EQ(firstRow(c.text), (Outcome{{c.rows.front()}, ""})) << c.text;
      }
      const std::string broken[] = {
          x + "\"" + y,             // double quote inside an unquoted field
          "\"" + x + "\"" + y,       // double quote inside a quoted field, unless y is empty
          "\"" + x + "\"\"" + y,     // quoted field not closed
          y + "\n" + "\"" + x,       // the same in the second row
          y + "\n" + x + "," + y,   // a second row wider than the first
      };
      for (const auto& text : broken) {
        // The whole reader's outcome is the measure here, since the fault changes with the
        // lengths. With x empty, the first text starts with its quote and is an open quoted field
        // instead of a quote inside an unquoted one.
        const Outcome want = whole(text);
        EXPECT_EQ(wholePadded(text), want) << text;
        // With y empty the second text is a well-formed quoted field, so there is a row to expect
        // and no error.
        EXPECT_EQ(firstRow(text), (want.error.empty() ? Outcome{{want.rows.front()}, ""} : want)) << text;
      }
    }
  }
}

TEST(MasterCsv, TheFirstRowAloneIsRefusedWhereTheWholeTextIs) {
  // Errors are compared in full, row number included. In the last case the bound is 5: two rows
  // use four cells, "e" is the fifth, and "f" is refused in row 3.
  struct Case {
    const char* name;
    std::string text;
    std::size_t cells;
    std::string error;
  } cases[] = {
      {"a later row too wide", "a,b\nc,d\ne,f,g\n", 1000, "CSV error at row 3: row has 3 fields, the first row 2"},
      {"a later row too narrow", "a,b\nc\n", 1000, "CSV error at row 2: row has 1 fields, the first row 2"},
      {"a quote in a later row", "a\nb\"\n", 1000, "CSV error at row 2: double quote inside an unquoted field"},
      {"an open quote in a later row", "a\n\"b\n", 1000, "CSV error at row 2: quoted field not closed"},
      {"text after a later closing quote", "a\n\"b\"c\n", 1000, "CSV error at row 2: double quote inside a quoted field"},
      {"cells past the bound in a later row", "a,b\nc,d\ne,f\n", 5, "CSV error at row 3: more than 5 fields"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(whole(c.text, c.cells), (Outcome{{}, c.error})) << c.name;
    EXPECT_EQ(wholePadded(c.text, c.cells), (Outcome{{}, c.error})) << c.name;
    EXPECT_EQ(firstRow(c.text, c.cells), (Outcome{{}, c.error})) << c.name;
  }
  // Of the three quotes after b, the first two are one doubled quote and the third closes the
  // field, which leaves b and one quote.
  EXPECT_EQ(firstRow("a,\"b\"\"\"\nc,d\n"), (Outcome{{{"a", "b\""}}, ""}));
  EXPECT_EQ(firstRow(""), (Outcome{{}, ""}));
}

}  // namespace
