#pragma once
// A day-of-week quest over its row (category 6), always a battle, whose
// field and enemies come from an odds row of its odds group; no quest number.
//
// The odds are fixed when the quest is made: an odds composite id passed
// in (odds group x 1000 + odds id) is played as it is, whatever the row's
// group; without one the odds id the server drew for the quest is played
// within the row's group. The identity carries the odds in use, so the
// quest made again from it plays the same row whatever is drawn later.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/common/OrdinaryQuestBase.hpp"
#include "vavuzav/common/data/quest/event/DailyEventQuestOddsValues.hpp"
#include "vavuzav/common/data/quest/event/DailyWeekEventQuestValues.hpp"

namespace vavuzav::common::data::quest::event::quests {

class DailyWeekEventQuestLogic final : public common::OrdinaryQuestBase {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.event.quests.DailyWeekEventQuestLogic";
  // The ClientError code of a quest made without odds before the server
  // drew any for it.
  static constexpr lang::Int NO_ODDS = 2760;

  // The rows of the composite id and of the odds are read here (8601
  // without one); no odds at all: NO_ODDS, "DailyWeekEventQuest <id> 的oddsId不存在。".
  DailyWeekEventQuestLogic(lang::Int id, lang::Option<lang::Int> oddsId,
                           std::shared_ptr<repository::QuestRepository> questRepository,
                           std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  id::QuestIdGroupKind getIdGroup() const override;
  // Always "".
  std::string get_formattedQuestNumber() const override;
  std::shared_ptr<story::StoryQuestLogic> getStoryDetail() const override;
  std::shared_ptr<battle::BattleQuestLogic> getBattleDetail() const override;
  // Whether the row's odds group holds the odds id; false also where the
  // group itself is missing. Never fails.
  bool isOddsIdAvailable(lang::Int oddsId) const;

  const DailyWeekEventQuestValues values;
  const lang::Int id;
  const lang::Int oddsId;
  const DailyEventQuestOddsValues oddsValues;

 private:
  // The rows read before the base is made.
  struct Rows {
    DailyWeekEventQuestValues row;
    lang::Int oddsId = 0;
    DailyEventQuestOddsValues oddsRow;
  };
  static Rows rowsOf(lang::Int id, const lang::Option<lang::Int>& oddsId,
                     const repository::QuestRepository& questRepository,
                     const master::runtime::ILogicAssetContainer& logicAssets);
  DailyWeekEventQuestLogic(Rows rows, lang::Int id, std::shared_ptr<repository::QuestRepository> questRepository,
                           std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
};

}  // namespace vavuzav::common::data::quest::event::quests
