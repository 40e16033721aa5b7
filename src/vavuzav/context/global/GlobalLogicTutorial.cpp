// The facade's repositories of the tutorials, the story and the home
// screen, and the town content kept in the status.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"
#include "vavuzav/common/data/tips/AdviceTextRepository.hpp"
#include "vavuzav/common/data/town/TownContentRepository.hpp"
#include "vavuzav/common/data/tutorial/InduceCompletionStore.hpp"
#include "vavuzav/common/data/tutorial/InduceRepository.hpp"
#include "vavuzav/common/data/tutorial/StartTutorialRepository.hpp"
#include "vavuzav/common/data/tutorial/TriggeredTutorialRepository.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/global/MiscDataLogic.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::global {

namespace {

namespace tutorial = common::data::tutorial;

// The completed induces as the stored miscellany keeps them.
class MiscDataInduceStore final : public tutorial::InduceCompletionStore {
 public:
  explicit MiscDataInduceStore(MiscDataLogic misc) : misc_(std::move(misc)) {}
  // The interface returns by value, so the caller gets a copy of the completed list that later
  // completions do not change.
  std::vector<master::generated::InduceId> getCompletedInduces() const override { return misc_.getCompletedInduces(); }
  // An induce that is already completed is neither added twice nor written again, because
  // MiscDataLogic checks for it first.
  void setCompletedInduce(const master::generated::InduceId& id) override { misc_.setCompletedInduce(id); }

 private:
  MiscDataLogic misc_;
};

}  // namespace

// Needs the loaded data and throws ClientError 2001 when it is not there yet, before anything is
// built.
std::unique_ptr<tutorial::StartTutorialRepository> GlobalLogic::getStartTutorialRepository() {
  if (logicStatus_->loadedData.isNone()) throw error::ClientError(2001, std::string("由于未完成加载所以无法获取数据"));
  // The scripted players' dates; before the clock runs they date from zero.
  const auto now = getOptionTime();
  return std::make_unique<tutorial::StartTutorialRepository>(logicStatus_->loadedData.get(), logicAssets_,
                                                             now.isSome() ? now.get() : common::time::AppTime());
}

// Each call builds a new repository, so the tutorial progress comes from the status and not from
// an earlier instance. The player is fetched first because the save data is read through it.
std::unique_ptr<tutorial::TriggeredTutorialRepository> GlobalLogic::getTriggeredTutorialRepository() {
  const auto player = get_player();
  return std::make_unique<tutorial::TriggeredTutorialRepository>(logicAssets_, *player->saveData,
                                                                 logicStatus_->triggeredTutorialProgress, *this);
}

tutorial::TriggeredTutorialSpecificConditionRepository GlobalLogic::getTriggeredTutorialSpecificConditionRepository()
    const {
  return tutorial::TriggeredTutorialSpecificConditionRepository(logicAssets_);
}

// Completed induces are reached through the stored miscellany, so marking one as completed goes
// into that record. Whether the tutorial is running is asked once, while the repository is being
// built.
std::unique_ptr<tutorial::InduceRepository> GlobalLogic::getInduceRepository() {
  return std::make_unique<tutorial::InduceRepository>(*logicAssets_, getQuestRepository(),
                                                      std::make_shared<MiscDataInduceStore>(getMiscData()),
                                                      isDuringTutorial());
}

// Draws on the random source kept in the status instead of making one of its own.
std::unique_ptr<common::data::tips::AdviceTextRepository> GlobalLogic::getAdviceTextRepository() {
  return std::make_unique<common::data::tips::AdviceTextRepository>(logicAssets_, logicStatus_->random);
}

// Picks the content for the current time and keeps only its id. getTownContent reads that id and
// not the clock, so the town stays the same as time passes until this is called again.
void GlobalLogic::updateTownContent() {
  const auto content = common::data::town::TownContentRepository(logicAssets_).getTownContentByTime(getTime());
  logicStatus_->townContentId = lang::Some(master::generated::TownContentId{content.id});
}

// An id must have been set first, as updateTownContent does; otherwise this throws ClientError
// 8250. Everything else, including the overwritten values, is left to getTownContentById.
common::data::town::TownContentLogic GlobalLogic::getTownContent() const {
  if (logicStatus_->townContentId.isNone()) {
    throw error::ClientError(8250, std::string("logicStatusにタウンコンテンツIDが設定されていません"));
  }
  return getTownContentById(logicStatus_->townContentId.get().value);
}

common::data::town::TownContentLogic GlobalLogic::getTownContentById(lang::Int id) const {
  auto content = common::data::town::TownContentRepository(logicAssets_).getTownContentById(id);
  // The overwrite is not tied to a particular id: while it is set, it replaces the particle
  // emission rate and the frame-rate division of whichever content is asked for. Without it the
  // content keeps its own values.
  if (const auto& overwrite = logicStatus_->townContentValuesToOverwrite.value) {
    content.overwriteValues(overwrite->particleEmittionRate, overwrite->particleFrameRateDivision);
  }
  return content;
}

}  // namespace vavuzav::context::global
