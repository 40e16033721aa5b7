#pragma once
// The general dialog with one close button: its contents in order, and the
// action closing it runs.
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "vavuzav/context/logic/DialogContent.hpp"
#include "vavuzav/context/logic/LogicDialog.hpp"

namespace vavuzav::context::logic {

class CloseDialog final : public LogicDialog {
 public:
  CloseDialog(std::vector<DialogContent> contents, std::function<void()> closeAction)
      : contents(std::move(contents)), closeAction(std::move(closeAction)) {}

  std::string kindName() const override { return "CloseDialog"; }
  // The titles and the template keys, separated by blanks.
  std::string message() const override {
    std::string out;
    for (const auto& content : contents) {
      if (!out.empty()) out += ' ';
      if (const auto* title = std::get_if<DialogContent::Title>(&content.value)) {
        out += title->text;
      } else {
        out += std::get<DialogContent::TextWithContext>(content.value).key;
      }
    }
    return out;
  }
  void close() const override {
    if (closeAction) closeAction();
  }

  const std::vector<DialogContent> contents;
  const std::function<void()> closeAction;
};

}  // namespace vavuzav::context::logic
