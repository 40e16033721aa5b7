#pragma once
// The client's CSV reader (the downloaded lists, such as an archive's
// removal list): fields separated by ",", rows by a line feed or a carriage
// return with or without a line feed; a field between double quotes may
// hold commas, line breaks and doubled quotes (one quote each). A final
// line break ends the last row without adding an empty one. With
// `validateRowWidths` every row must have as many fields as the first
// (lang::TextError naming the row otherwise); without it rows may differ.
// An unterminated quoted field is a lang::TextError.
#include <string>
#include <string_view>
#include <vector>

#include "vavuzav/config/core/CsvReaderOptions.hpp"

namespace vavuzav::format::csv {

class Reader {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.format.csv.Reader";
  using Rows = std::vector<std::vector<std::string>>;

  static Rows parse(std::string_view text, const config::core::CsvReaderOptions& options);
};

}  // namespace vavuzav::format::csv
