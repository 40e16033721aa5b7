#include "vavuzav/context/debug/DevStartStatusTools.hpp"

#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/context/debug/GlobalDebugInput.hpp"
#include "vavuzav/context/debug/QuestManipulateDebugInput.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"

namespace vavuzav::context::debug {

std::shared_ptr<reproduce::LogicStatus> DevStartStatusTools::createLogicStatus(
    const common::data::save::LoadedData& data, const config::core::DevConfig& config) {
  auto status = std::make_shared<reproduce::LogicStatus>();
  status->loadedData = lang::Some(data);
  if (config.signedUpOperationCommands) status->reservedDebugCommands = *config.signedUpOperationCommands;
  return status;
}

void DevStartStatusTools::stageSelectFromChapter(lang::Int chapter, std::vector<GlobalDebugInput>& commands) {
  using Q = QuestManipulateDebugInput;
  static const Q kChapters[] = {Q::UnleashChapter1{}, Q::UnleashChapter2{}, Q::UnleashChapter3{}, Q::UnleashChapter4{},
                                Q::UnleashChapter5{}, Q::UnleashChapter6{}, Q::UnleashChapter7{}};
  if (chapter < 1 || chapter > 7) return;
  commands.push_back(GlobalDebugInput::QuestManipulate{kChapters[chapter - 1]});
}

}  // namespace vavuzav::context::debug
