#pragma once
// How the registry stores a UI string template's context: as its fields in
// the order they were set, each value tagged text, number or flag. Kept
// apart from the context itself, which nearly every file includes through
// the logic assets' interface, while only the registry's operations need
// this form.
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "lang/SerialForm.hpp"
#include "vavuzav/common/tools/UiStringContext.hpp"
#include "vavuzav/common/tools/UiStringContextField.hpp"
#include "vavuzav/common/tools/UiStringContextValue.hpp"

template <>
struct lang::SerialForm<vavuzav::common::tools::UiStringContext> {
  using Form = std::vector<vavuzav::common::tools::UiStringContextField>;
  static Form to(const vavuzav::common::tools::UiStringContext& context) {
    using Value = vavuzav::common::tools::UiStringContextValue;
    Form form;
    for (const auto& [name, value] : context.fields()) {
      vavuzav::common::tools::UiStringContextField field;
      field.name = name;
      if (const auto* text = std::get_if<std::string>(&value)) {
        field.value = Value::Text{*text};
      } else if (const auto* number = std::get_if<double>(&value)) {
        field.value = Value::Number{*number};
      } else {
        field.value = Value::Flag{std::get<bool>(value)};
      }
      form.push_back(std::move(field));
    }
    return form;
  }
  // A name stored twice keeps its first place and its last value, as
  // setting it twice would.
  static vavuzav::common::tools::UiStringContext from(Form form) {
    using Value = vavuzav::common::tools::UiStringContextValue;
    vavuzav::common::tools::UiStringContext context;
    for (auto& field : form) {
      if (auto* text = field.value.getIf<Value::Text>()) {
        context.set(std::move(field.name), std::move(text->value));
      } else if (const auto* number = field.value.getIf<Value::Number>()) {
        context.set(std::move(field.name), number->value);
      } else {
        context.set(std::move(field.name), field.value.as<Value::Flag>().value);
      }
    }
    return context;
  }
};
