#pragma once
// The status of the quests of a list, asked of each quest and, where the
// caller allows it, remembered under the quest's category code and integer
// id. The memory only grows: a status stored once is the answer of every
// later call that allows it, however the player's progress or the time has
// moved since. An owner that needs fresh statuses makes a new resolver or
// calls with the cache off.
#include <map>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/status/QuestStatusKind.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::player {
class PlayerPeek;
}
namespace vavuzav::common::data::quest::common {
class QuestLogic;
}
namespace vavuzav::common::time {
class AppTimeProvider;
}

namespace vavuzav::common::data::quest::status {

class QuestStatusResolver {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.status.QuestStatusResolver";

  // Reads the current time once (ClientError 2025 while the facade has
  // none yet).
  explicit QuestStatusResolver(time::AppTimeProvider& clock);

  // The quest's status at the time. With the cache allowed, a stored status
  // is returned without asking the quest; otherwise the quest is asked and,
  // with the cache allowed, its answer stored. A failing quest stores
  // nothing.
  QuestStatusKind resolveQuestStatus(const player::PlayerPeek& player, const common::QuestLogic& quest,
                                     bool useCache, time::AppTime time);
  // Only a quest not played yet is highlighted.
  bool isHighlighted(const player::PlayerPeek& player, const common::QuestLogic& quest, bool useCache,
                     time::AppTime time);
  bool existsCachedQuestStatus(lang::Int category, lang::Int questId) const;

  // The time the resolver was made at, for its owner; the resolver's own
  // operations take their time as an argument.
  const time::AppTime appTimeAtCreated;

 private:
  std::map<lang::Int, std::map<lang::Int, QuestStatusKind>> questStatusCaches_;
};

}  // namespace vavuzav::common::data::quest::status
