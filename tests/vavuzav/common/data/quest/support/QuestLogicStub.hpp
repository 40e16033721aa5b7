/*
 * Supplies a throwing answer for quest questions, so that a test double has to define only the few
 * it needs. Each method goes to notAsked, whose error leaves the subject at once and reaches the
 * test, unlike PlayerPeekStub, which records a failure and lets the subject go on.
 */
#pragma once
// A quest whose every answer raises "not asked": a test derives from it
// and answers only what its subject may ask, so that a question the
// subject should not ask fails the test.
#include <memory>
#include <string>
#include <vector>

#include "lang/TextError.hpp"
#include "vavuzav/common/data/quest/common/QuestLogic.hpp"

namespace vztest {

// The inheritance is virtual so that a double can combine this stub with another quest interface,
// as CatalogQuest does with CharacterQuestLogic, and still hold one QuestLogic base. The overrides
// here then also answer calls made through the other interface. With a second, separate base the
// double would stay abstract and its conversion to QuestLogic would be ambiguous.
class QuestLogicStub : public virtual vavuzav::common::data::quest::common::QuestLogic {
 public:
  using PlayerPeek = vavuzav::common::data::player::PlayerPeek;
  using AppTime = vavuzav::common::time::AppTime;
  // Shorthands for the pointer and list types in the signatures below; subclasses inherit them.
  template <class T>
  using Ptr = std::shared_ptr<T>;
  template <class T>
  using Ptrs = std::vector<std::shared_ptr<T>>;
  using Condition = vavuzav::common::data::quest::condition::QuestSelectableCondition;
  using Viewable = vavuzav::common::data::quest::condition::QuestViewableCondition;
  using Spoiler = vavuzav::common::data::quest::condition::WarningSpoilerCondition;

  // No return statement is needed, here or below, because notAsked is declared as never returning.
  lang::Option<vavuzav::common::data::save::QuestProgress> getProgress(const PlayerPeek&) const override {
    notAsked("getProgress");
  }
  bool isWithinPeriod(AppTime) const override { notAsked("isWithinPeriod"); }
  bool isViewable(const PlayerPeek&, AppTime) const override { notAsked("isViewable"); }
  bool isSelectable(const PlayerPeek&) const override { notAsked("isSelectable"); }
  bool isPlayed(const PlayerPeek&) const override { notAsked("isPlayed"); }
  bool isCleared(const PlayerPeek&) const override { notAsked("isCleared"); }
  bool isCompleted(const PlayerPeek&) const override { notAsked("isCompleted"); }
  // No answer is worked out from another. A double that overrides isCleared still raises for
  // getStatus and isCompleted, so each question the subject may ask needs its own override.
  vavuzav::common::data::quest::status::QuestStatusKind getStatus(const PlayerPeek&, AppTime) const override {
    notAsked("getStatus");
  }
  bool isEvent() const override { notAsked("isEvent"); }
  bool isBattle() const override { notAsked("isBattle"); }
  bool isStory() const override { notAsked("isStory"); }
  bool isTrialReading() const override { notAsked("isTrialReading"); }
  bool isBoostPointAvailableQuest() const override { notAsked("isBoostPointAvailableQuest"); }
  bool shouldShowWarningSpoiler(const PlayerPeek&) const override { notAsked("shouldShowWarningSpoiler"); }
  std::string get_rawName() const override { notAsked("get_rawName"); }
  std::string getName(const PlayerPeek&) const override { notAsked("getName"); }
  std::string getThumbnailId(const vavuzav::common::data::player::PlayerLogic&) const override {
    notAsked("getThumbnailId");
  }
  lang::Int get_rawStaminaCost() const override { notAsked("get_rawStaminaCost"); }
  vavuzav::common::data::quest::id::QuestIdGroupKind get_idGroup() const override { notAsked("get_idGroup"); }
  lang::Option<Ptr<vavuzav::common::data::quest::reward::QuestClearRewardLogic>> get_firstTimeClearReward()
      const override {
    notAsked("get_firstTimeClearReward");
  }
  vavuzav::common::data::quest::common::QuestCategoryLogic get_category() const override {
    notAsked("get_category");
  }
  // The condition lists raise too rather than come back empty, since an empty list could pass for
  // a quest without conditions.
  Ptrs<Spoiler> getWarningSpoilerConditions() const override { notAsked("getWarningSpoilerConditions"); }
  Ptrs<Viewable> getViewableConditions() const override { notAsked("getViewableConditions"); }
  Ptrs<Condition> getSelectableConditions() const override { notAsked("getSelectableConditions"); }
  std::string get_formattedQuestNumber() const override { notAsked("get_formattedQuestNumber"); }
  Ptr<vavuzav::common::data::quest::battle::BattleQuestLogic> getBattleDetail() const override {
    notAsked("getBattleDetail");
  }
  Ptr<vavuzav::common::data::quest::story::StoryQuestLogic> getStoryDetail() const override {
    notAsked("getStoryDetail");
  }

 protected:
  // Protected so that a double can use it for the questions of a further interface, as
  // CatalogMultiQuest does for get_multiIdKind. The message carries the name passed in, for
  // example "not asked: getStatus". GoogleTest reports an exception that escapes the test body as
  // a failure, so the subject must not catch it on the way.
  [[noreturn]] static void notAsked(const std::string& what) { throw lang::TextError("not asked: " + what); }
};

}  // namespace vztest
