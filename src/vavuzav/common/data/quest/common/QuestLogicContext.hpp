#pragma once
// What every concrete quest logic hands its base: the repository that
// builds its neighbours and names ranks, the logic assets, and the detail
// factory that builds its battle or story definition (the quest owns it;
// the factory keeps a reference back to the quest).
#include <memory>
#include <string_view>

#include "vavuzav/common/data/quest/common/QuestDetailFactory.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}
namespace vavuzav::common::data::quest::repository {
class QuestRepository;
}

namespace vavuzav::common::data::quest::common {

struct QuestLogicContext {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.common.QuestLogicContext";

  std::shared_ptr<repository::QuestRepository> questRepository;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  std::shared_ptr<const QuestDetailFactory> detailFactory;
};

}  // namespace vavuzav::common::data::quest::common
