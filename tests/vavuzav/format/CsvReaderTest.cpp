// The CSV reader: quoted fields, line endings, rows of differing widths
// with and without the width check, and round trips with the writer.
#include "vavuzav/format/csv/Reader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/TextError.hpp"
#include "vavuzav/format/csv/Writer.hpp"

namespace vavuzav::format::csv {
namespace {

using Rows = Reader::Rows;
const config::core::CsvReaderOptions kLoose{.validateRowWidths = false};
const config::core::CsvReaderOptions kStrict{.validateRowWidths = true};

TEST(CsvReader, ReadsFieldsQuotesAndLineEndings) {
  struct Case {
    const char* text;
    Rows rows;
  };
  // LF, CRLF and a lone CR each end a row, and a last row needs no ending. Empty text gives no
  // rows, not one empty row. Inside quotes, commas and line feeds are data and a doubled quote
  // stands for one.
  const std::vector<Case> cases{
      {"", {}},
      {"a,b\n", {{"a", "b"}}},
      {"a,b", {{"a", "b"}}},
      {"a,,\r\nc,d,e\rf", {{"a", "", ""}, {"c", "d", "e"}, {"f"}}},
      {"\"x,y\",\"he said \"\"hi\"\"\",\"two\nlines\"\n", {{"x,y", "he said \"hi\"", "two\nlines"}}},
      {"h1,h2\nonly\n", {{"h1", "h2"}, {"only"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Reader::parse(c.text, kLoose), c.rows);
  }
}

// Rows are counted from 1 in the message: "e" has one field where the rows before it have two, and
// it is row 3.
TEST(CsvReader, TheWidthCheckRefusesARowOfAnotherWidthNamingIt) {
  EXPECT_EQ(Reader::parse("a,b\nc,d\n", kStrict), (Rows{{"a", "b"}, {"c", "d"}}));
  try {
    Reader::parse("a,b\nc,d\ne\n", kStrict);
    FAIL() << "no error";
  } catch (const lang::TextError& e) {
    EXPECT_NE(std::string(e.what()).find("row 3"), std::string::npos) << e.what();
  }
  // An unclosed quote is refused even with the width check off.
  EXPECT_THROW(Reader::parse("\"open", kLoose), lang::TextError);
}

TEST(CsvReader, ReadsBackWhatTheWriterWrites) {
  Writer::initStatic();
  // Both rows have three fields, so the strict reader accepts them.
  const Rows table{{"plain", "with,comma", "with \"quote\""}, {"line\nbreak", "", "x"}};
  EXPECT_EQ(Reader::parse(Writer::rows(table), kStrict), table);
}

}  // namespace
}  // namespace vavuzav::format::csv
