#pragma once
// A boss-battle quest's id, (chapter x 1000 + node) x 1000 + quest, as the
// co-op screens name it: "node,quest", without the chapter.
#include <string>
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::common::data::quest::normal::bossBattle {

struct BossBattleQuestCompositeIdTools {
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.quest.normal.bossBattle.BossBattleQuestCompositeIdTools";

  static std::string join(lang::Int id);
  // The same node and quest numbers, whatever the chapters.
  static bool match(lang::Int a, lang::Int b) { return join(a) == join(b); }
};

}  // namespace vavuzav::common::data::quest::normal::bossBattle
