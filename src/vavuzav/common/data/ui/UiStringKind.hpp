#pragma once
// A reference to a text for the dialogs and controls: a UI-string key,
// a key with the context its template is filled from, or a text of its
// own. The context travels with the value: copied and compared whole, and
// stored through the registry as its fields in order.
#include <array>
#include <string>
#include <string_view>
#include <tuple>

#include "lang/Enum.hpp"
#include "vavuzav/common/tools/UiStringContext.hpp"

namespace vavuzav::common::data::ui {

namespace UiStringKind_ {
struct Key {
  std::string key;
  auto tie() const { return std::tie(key); }
  bool operator==(const Key&) const = default;
};
struct KeyWithContext {
  std::string key;
  common::tools::UiStringContext context;
  auto tie() const { return std::tie(key, context); }
  bool operator==(const KeyWithContext&) const = default;
};
struct Dynamic {
  std::string text;
  auto tie() const { return std::tie(text); }
  bool operator==(const Dynamic&) const = default;
};
}  // namespace UiStringKind_

struct UiStringKind : lang::Enum<UiStringKind_::Key, UiStringKind_::KeyWithContext, UiStringKind_::Dynamic> {
  using Enum::Enum;
  using Key = UiStringKind_::Key;
  using KeyWithContext = UiStringKind_::KeyWithContext;
  using Dynamic = UiStringKind_::Dynamic;
  static constexpr std::string_view kTypeName = "vavuzav.common.data.ui.UiStringKind";
  static constexpr std::array<std::string_view, 3> kConstructors{"Key", "KeyWithContext", "Dynamic"};
};

}  // namespace vavuzav::common::data::ui
