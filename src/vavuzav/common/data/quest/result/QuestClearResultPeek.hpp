#pragma once
// The part of a quest clear result that views outside the result scene
// read: the final total, the record code, whether it is a new record, the
// rank growth, the experience of the party and the clear rank.
#include <map>
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/common/data/character/CharacterExperienceVariation.hpp"
#include "vavuzav/common/data/quest/result/PlayerGrowth.hpp"
#include "vavuzav/common/data/quest/score/BattleClearRank.hpp"
#include "vavuzav/common/data/quest/score/QuestResultRecordKind.hpp"
#include "vavuzav/master/generated/CharacterId.hpp"

namespace vavuzav::common::data::quest::result {

class QuestClearResultPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.result.QuestClearResultPeek";
  using ExperienceVariations = std::map<master::generated::CharacterId, data::character::CharacterExperienceVariation>;

  virtual ~QuestClearResultPeek() = default;
  virtual double totalScore() const = 0;
  virtual score::QuestResultRecordKind recordKind() const = 0;
  virtual bool isNewRecord() const = 0;
  virtual const PlayerGrowth& getPlayerGrowth() const = 0;
  virtual const ExperienceVariations& getExperienceVariations() const = 0;
  virtual lang::Option<score::BattleClearRank> getBattleClearRank() const = 0;
};

}  // namespace vavuzav::common::data::quest::result
