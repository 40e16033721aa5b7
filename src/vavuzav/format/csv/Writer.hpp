#pragma once
// The client's CSV writer (the battle-statistics export): a field holding a
// double quote, a comma, a carriage return or a line feed is written
// between double quotes with each quote doubled; any other field as it is.
// Fields are joined by "," and every row ends with a line feed.
#include <string>
#include <string_view>
#include <vector>

#include "lang/Regex.hpp"

namespace vavuzav::format::csv {

class Writer {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.format.csv.Writer";
  static constexpr std::string_view SPECIAL_CHAR_PATTERN = "[\",\r\n]";

  // Built by the start-up routine.
  static const lang::Regex& specialChar() noexcept;
  static void initStatic();

  static std::string field(std::string_view text);
  static std::string row(const std::vector<std::string>& fields);
  static std::string rows(const std::vector<std::vector<std::string>>& table);
};

}  // namespace vavuzav::format::csv
