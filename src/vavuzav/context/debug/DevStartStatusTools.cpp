/*
 * Prepares a logic status for starting directly from loaded data and translates a chapter choice
 * into a start command. createLogicStatus fills the parts that the held commands depend on and
 * then stores those commands in the status without running them. stageSelectFromChapter only
 * appends to the caller's list, so what the list already holds keeps its place ahead.
 */
#include "vavuzav/context/debug/DevStartStatusTools.hpp"

#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/common/data/localStore/LocalStoreDefaults.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/common/random/Xorshift.hpp"
#include "vavuzav/payment/PaymentStatus.hpp"
#include "vavuzav/context/debug/GlobalDebugInput.hpp"
#include "vavuzav/context/debug/QuestManipulateDebugInput.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"

namespace vavuzav::context::debug {

std::shared_ptr<reproduce::LogicStatus> DevStartStatusTools::createLogicStatus(
    const common::data::save::LoadedData& data, const config::core::DevConfig& config) {
  using common::data::scene::SceneKind;
  auto status = std::make_shared<reproduce::LogicStatus>();
  status->loadedData = lang::Some(data);
  // The status of a client past the tutorial, as its global load leaves
  // it: without the resident groups a snapshot over it never counts the
  // global data as loaded, and the held commands that wait for them never
  // run.
  status->loadedAssetGroups = {asset::AssetGroupKind{asset::AssetGroupKind::Loading{}},
                               asset::AssetGroupKind{asset::AssetGroupKind::Global{false}}};
  *status->backSceneKinds = {SceneKind{SceneKind::Title{false}}, SceneKind{SceneKind::Home{lang::None}}};
  // The music volume is the one default here that comes from the configuration.
  status->applicationOption =
      lang::Some(common::data::localStore::LocalStoreDefaults::applicationOption(config.initialBgmVolume));
  status->miscData = lang::Some(common::data::localStore::LocalStoreDefaults::miscData());
  status->paymentStatus = lang::Some(payment::PaymentStatus{payment::PaymentStatus::Unsupported{}});
  // Seeding from the data gives the same generator state for each start from the same data.
  status->random = common::random::Xorshift(data.randomSeed.value);
  // Without configured commands the status keeps its own initial list.
  if (config.signedUpOperationCommands) status->reservedDebugCommands = *config.signedUpOperationCommands;
  return status;
}

void DevStartStatusTools::stageSelectFromChapter(lang::Int chapter, std::vector<GlobalDebugInput>& commands) {
  using Q = QuestManipulateDebugInput;
  static const Q kChapters[] = {Q::UnleashChapter1{}, Q::UnleashChapter2{}, Q::UnleashChapter3{}, Q::UnleashChapter4{},
                                Q::UnleashChapter5{}, Q::UnleashChapter6{}, Q::UnleashChapter7{}};
  // This check guards the array access below, which shifts by one: chapter 3 reads kChapters[2],
  // UnleashChapter3.
  if (chapter < 1 || chapter > 7) return;
  commands.push_back(GlobalDebugInput::QuestManipulate{kChapters[chapter - 1]});
}

}  // namespace vavuzav::context::debug
