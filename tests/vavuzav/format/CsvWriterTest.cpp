// Quoting of the CSV writer: only fields with a quote, comma, CR or LF.
#include <gtest/gtest.h>

#include "vavuzav/format/csv/Writer.hpp"

namespace {

using vavuzav::format::csv::Writer;

// A quote inside a field is doubled before the field is enclosed, so a lone quote is written as
// four. Tabs, single quotes and empty fields stay bare.
TEST(CsvWriter, QuotesOnlyFieldsThatNeedIt) {
  struct Case {
    const char* field;
    const char* written;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"", ""},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"\"", "\"\"\"\""},
      {"line\nbreak", "\"line\nbreak\""},
      {"cr\rhere", "\"cr\rhere\""},
      {"tab\tand 'single'", "tab\tand 'single'"},
      {"日本語,テキスト", "\"日本語,テキスト\""},
  };
  for (const auto& c : cases) EXPECT_EQ(Writer::field(c.field), c.written) << c.field;
}

// The last row ends in a line feed too, and a row without fields is just that line feed.
TEST(CsvWriter, RowsJoinedByCommasEachEndingInALineFeed) {
  EXPECT_EQ(Writer::rows({{"id", "name"}, {"1", "a,b"}, {}}), "id,name\n1,\"a,b\"\n\n");
}

}  // namespace
