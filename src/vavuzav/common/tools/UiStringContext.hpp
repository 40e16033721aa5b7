#pragma once
// The context record a UI string template is filled from: named texts,
// numbers and booleans in the order they were set. A placeholder names a
// field; its text form is the value's lang::show form.
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vavuzav::common::tools {

using UiStringValue = std::variant<std::string, double, bool>;

class UiStringContext {
 public:
  UiStringContext() = default;
  UiStringContext(std::initializer_list<std::pair<std::string, UiStringValue>> fields) {
    for (const auto& f : fields) set(f.first, f.second);
  }

  // Sets a field, replacing an earlier value of the same name in place.
  UiStringContext& set(std::string name, UiStringValue value) {
    for (auto& f : fields_)
      if (f.first == name) {
        f.second = std::move(value);
        return *this;
      }
    fields_.emplace_back(std::move(name), std::move(value));
    return *this;
  }
  const UiStringValue* get(std::string_view name) const noexcept {
    for (const auto& f : fields_)
      if (f.first == name) return &f.second;
    return nullptr;
  }
  const std::vector<std::pair<std::string, UiStringValue>>& fields() const noexcept { return fields_; }
  bool operator==(const UiStringContext&) const = default;

 private:
  std::vector<std::pair<std::string, UiStringValue>> fields_;
};

}  // namespace vavuzav::common::tools
