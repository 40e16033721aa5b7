#pragma once
// One part of a general dialog's body: a title text, or a UI string
// template key with the context it is filled from when the dialog shows.
#include <string>
#include <utility>
#include <variant>

#include "vavuzav/common/tools/UiStringContext.hpp"

namespace vavuzav::context::logic {

struct DialogContent {
  struct Title {
    std::string text;
  };
  struct TextWithContext {
    std::string key;
    common::tools::UiStringContext context;
  };

  static DialogContent title(std::string text) { return {Title{std::move(text)}}; }
  static DialogContent textWithContext(std::string key, common::tools::UiStringContext context) {
    return {TextWithContext{std::move(key), std::move(context)}};
  }

  std::variant<Title, TextWithContext> value;
};

}  // namespace vavuzav::context::logic
