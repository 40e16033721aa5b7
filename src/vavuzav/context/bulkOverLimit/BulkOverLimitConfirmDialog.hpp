#pragma once
// The confirmation of the bulk over-limit: the characters it would
// over-limit, the notice's UI string key and the two answers. Closing it
// without choosing declines.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "lang/NumberText.hpp"
#include "vavuzav/common/data/character/OwnedCharacterLogic.hpp"
#include "vavuzav/context/logic/LogicDialog.hpp"

namespace vavuzav::context::bulkOverLimit {

class BulkOverLimitConfirmDialog final : public logic::LogicDialog {
 public:
  using Action = std::function<void(lang::Int)>;
  using Characters = std::vector<std::shared_ptr<common::data::character::OwnedCharacterLogic>>;

  BulkOverLimitConfirmDialog(Characters characters, std::string noticeKey, Action positive, Action negative)
      : characters(std::move(characters)),
        noticeKey(std::move(noticeKey)),
        positive(std::move(positive)),
        negative(std::move(negative)) {}

  std::string kindName() const override { return "BulkOverLimitConfirmDialog"; }
  // The notice key and the characters' ids.
  std::string message() const override {
    std::string out = noticeKey;
    for (const auto& character : characters) out += " " + lang::intToText(character->get_id().value);
    return out;
  }
  void close() const override {
    if (negative) negative(0);
  }

  const Characters characters;
  const std::string noticeKey;
  const Action positive;
  const Action negative;
};

}  // namespace vavuzav::context::bulkOverLimit
