/*
 * Abstract base for a held invitation, letting callers ask about it without knowing its kind. An
 * object of this type may hold nothing: in MultiAttentionLogicImpl the getters for the key, quest
 * and reward time then throw, as does isOpened().
 */
#pragma once
// What any held invitation answers.
#include <string>
#include <string_view>

#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::context::attention::common {

class AttentionLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.attention.common.AttentionLogic";

  virtual ~AttentionLogic() = default;
  virtual void setDisableExpired(bool disable) = 0;
  virtual bool isOpened() const = 0;
  virtual bool isMulti() const = 0;
  virtual bool isKeyEqual(const std::string& key) const = 0;
  // Ask this before the getters; isKeyEqual() needs no such check, since it answers false when
  // nothing is held.
  virtual bool hasAttention() const = 0;
  // The moment against which the reward of the invitation's quest is decided.
  virtual ::vavuzav::common::time::AppTime getTimeToDecideReward() const = 0;
  virtual ::vavuzav::common::data::quest::id::QuestIdGroupKind getQuestId() const = 0;
  virtual std::string getKey() const = 0;

 protected:
  AttentionLogic() = default;
  AttentionLogic(const AttentionLogic&) = default;
  AttentionLogic& operator=(const AttentionLogic&) = default;
};

}  // namespace vavuzav::context::attention::common
