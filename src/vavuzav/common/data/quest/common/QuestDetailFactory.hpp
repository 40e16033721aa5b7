#pragma once
// How a quest builds its story or battle definition: a new one per call.
#include <memory>
#include <string_view>

namespace vavuzav::common::data::quest::battle {
class BattleQuestLogic;
}
namespace vavuzav::common::data::quest::story {
class StoryQuestLogic;
}

namespace vavuzav::common::data::quest::common {

class QuestDetailFactory {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.common.QuestDetailFactory";
  virtual ~QuestDetailFactory() = default;

  virtual std::shared_ptr<story::StoryQuestLogic> getStoryDetail() const = 0;
  virtual std::shared_ptr<battle::BattleQuestLogic> getBattleDetail() const = 0;
};

}  // namespace vavuzav::common::data::quest::common
