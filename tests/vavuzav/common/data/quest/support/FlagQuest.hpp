#pragma once
// A quest answering from flags set by the test (the same for every player
// and time), counting how often it is asked whether it is viewable and
// selectable.
#include <vector>

#include "vavuzav/common/data/quest/character/CharacterQuestLogic.hpp"
#include "vavuzav/common/data/quest/support/QuestLogicStub.hpp"

namespace vztest {

class FlagQuest : public QuestLogicStub, public vavuzav::common::data::quest::character::CharacterQuestLogic {
 public:
  bool isViewable(const PlayerPeek&, AppTime) const override {
    ++viewableAsked;
    return viewable;
  }
  bool isSelectable(const PlayerPeek&) const override {
    ++selectableAsked;
    return selectable;
  }
  bool isCleared(const PlayerPeek&) const override { return cleared; }
  bool isPlayed(const PlayerPeek&) const override { return played; }
  bool isCompleted(const PlayerPeek&) const override { return completed; }
  std::vector<vavuzav::master::generated::CharacterId> getTargetCharacterIds() const override { return {}; }

  bool viewable = true;
  bool selectable = true;
  bool cleared = false;
  bool played = false;
  bool completed = false;
  mutable int viewableAsked = 0;
  mutable int selectableAsked = 0;
};

}  // namespace vztest
