#pragma once
// A quest as maps keep it: its category code and its integer id. The
// single-play and co-op forms of one boss battle share one key, as they
// share one progress entry. Made by QuestIdGroupKindTools::toQuestKey; the
// identity's own == (which tells the forms apart) is not this.
#include <compare>
#include <string_view>
#include <tuple>

#include "lang/Int.hpp"

namespace vavuzav::common::data::quest::id {

struct QuestKey {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.id.QuestKey";
  lang::Int category = 0;
  lang::Int id = 0;

  auto tie() const { return std::tie(category, id); }
  auto operator<=>(const QuestKey&) const = default;
};

}  // namespace vavuzav::common::data::quest::id
