#pragma once
// What the triggered tutorials ask of the facade over game state: the
// present time, its quest repository and whether a game system is open.
#include <memory>
#include <string_view>

#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::quest::repository::model {
class QuestModelRepository;
}

namespace vavuzav::common::data::tutorial {

class TriggeredTutorialFacade {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.tutorial.TriggeredTutorialFacade";
  virtual ~TriggeredTutorialFacade() = default;

  virtual time::AppTime getTime() = 0;
  virtual std::shared_ptr<quest::repository::model::QuestModelRepository> getQuestRepository() = 0;
  virtual bool isGameSystemUnlocked(std::string_view id) const = 0;
};

}  // namespace vavuzav::common::data::tutorial
