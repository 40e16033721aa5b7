#pragma once
// A UI string source for tests: records each key and context it is asked
// for and answers "key" followed by the context's fields as "name=value".
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "lang/NumberText.hpp"
#include "vavuzav/common/tools/UiStringProvider.hpp"

namespace support {

class RecordingUiStrings : public vavuzav::common::tools::UiStringProvider {
 public:
  std::string getUiStringWithContext(std::string_view key,
                                     const vavuzav::common::tools::UiStringContext& context) override {
    std::string out(key);
    for (const auto& [name, value] : context.fields()) {
      out += " " + name + "=";
      if (const auto* s = std::get_if<std::string>(&value))
        out += "'" + *s + "'";
      else if (const auto* d = std::get_if<double>(&value))
        out += lang::numberToText(*d);
      else
        out += std::get<bool>(value) ? "true" : "false";
    }
    asked.push_back(out);
    return out;
  }
  std::vector<std::string> asked;
};

}  // namespace support
