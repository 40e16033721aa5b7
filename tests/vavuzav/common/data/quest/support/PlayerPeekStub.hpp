/*
 * Turns questions put to a player into test failures. Each getter hands its own name to one
 * private helper, which records the failure and returns a value-initialized answer, so the code
 * under test carries on instead of being cut off. There is no state here: what a rule may read is
 * decided by a subclass, which overrides those getters and leaves the others failing.
 * QuestRowPlayer does this for quest progress, owned characters and rank.
 */
#pragma once
// A player for quest rules that must not ask it anything: every question
// fails the test that asked it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "vavuzav/common/data/player/PlayerPeek.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"

namespace vztest {

// A test that expects no player access can pass this class as it is. When a rule starts to read
// something new, override that getter in a subclass rather than changing the answer here, since a
// real answer in this class would hide unwanted questions from the other tests that share it.
class PlayerPeekStub : public vavuzav::common::data::player::PlayerPeek {
 public:
  using ViewerId = vavuzav::common::data::player::ViewerId;
  using AppTime = vavuzav::common::time::AppTime;
  // The name is written out by hand in each getter and has to match it. The failure's source
  // position is inside the shared helper and so is the same for each getter, which leaves this
  // text as the only sign of what was asked.
  ViewerId get_viewerId() const override { return asked<ViewerId>("get_viewerId"); }
  std::string get_name() const override { return asked<std::string>("get_name"); }
  std::string get_comment() const override { return asked<std::string>("get_comment"); }
  lang::Int get_degreeId() const override { return asked<lang::Int>("get_degreeId"); }
  lang::Int get_virtualMoney() const override { return asked<lang::Int>("get_virtualMoney"); }
  lang::Int get_paidVirtualMoney() const override { return asked<lang::Int>("get_paidVirtualMoney"); }
  lang::Int get_freeVirtualMoney() const override { return asked<lang::Int>("get_freeVirtualMoney"); }
  lang::Int get_mana() const override { return asked<lang::Int>("get_mana"); }
  lang::Int get_paidMana() const override { return asked<lang::Int>("get_paidMana"); }
  lang::Int get_freeMana() const override { return asked<lang::Int>("get_freeMana"); }
  lang::Int get_boostPoint() const override { return asked<lang::Int>("get_boostPoint"); }
  lang::Int get_bondToken() const override { return asked<lang::Int>("get_bondToken"); }
  AppTime get_lastPooledExpGainTime() const override { return asked<AppTime>("get_lastPooledExpGainTime"); }
  lang::Int get_currentPooledExp() const override { return asked<lang::Int>("get_currentPooledExp"); }
  lang::Int get_rank() const override { return asked<lang::Int>("get_rank"); }
  lang::Int get_rankPoint() const override { return asked<lang::Int>("get_rankPoint"); }
  // The helper's argument is only text, so the compiler cannot deduce the answer's type from it.
  // Each getter therefore spells out its own return type as the template argument, even where that
  // is long.
  lang::Option<lang::Int> get_nextRankPoint() const override {
    return asked<lang::Option<lang::Int>>("get_nextRankPoint");
  }
  lang::Int get_currentRankPoint() const override { return asked<lang::Int>("get_currentRankPoint"); }
  lang::Int get_maxStamina() const override { return asked<lang::Int>("get_maxStamina"); }
  lang::Int get_currentStamina() const override { return asked<lang::Int>("get_currentStamina"); }
  AppTime get_staminaHealTime() const override { return asked<AppTime>("get_staminaHealTime"); }
  double get_maxStaminaRestTime() const override { return asked<double>("get_maxStaminaRestTime"); }
  lang::Int getItemNumber(vavuzav::master::generated::ItemId) const override {
    return asked<lang::Int>("getItemNumber");
  }
  lang::Int getEquipmentNumber(vavuzav::master::generated::EquipmentId) const override {
    return asked<lang::Int>("getEquipmentNumber");
  }
  bool hasEquipment(vavuzav::master::generated::EquipmentId) const override { return asked<bool>("hasEquipment"); }
  // The answer after the failure is a null pointer. A subject that dereferences it without a check
  // can crash the test program, but the failure has been recorded by then and names this getter.
  std::shared_ptr<vavuzav::common::data::item::OwnedEquipmentLogic> getOwnedEquipment(
      vavuzav::master::generated::EquipmentId) const override {
    return asked<std::shared_ptr<vavuzav::common::data::item::OwnedEquipmentLogic>>("getOwnedEquipment");
  }
  std::shared_ptr<vavuzav::common::data::character::OwnedCharacterLogic> getOwnedCharacter(
      vavuzav::master::generated::CharacterId) const override {
    return asked<std::shared_ptr<vavuzav::common::data::character::OwnedCharacterLogic>>("getOwnedCharacter");
  }
  std::shared_ptr<vavuzav::common::data::party::PartyLogic> getCurrentParty() const override {
    return asked<std::shared_ptr<vavuzav::common::data::party::PartyLogic>>("getCurrentParty");
  }
  lang::Option<lang::Int> get_currentStageNodeId() const override {
    return asked<lang::Option<lang::Int>>("get_currentStageNodeId");
  }
  // Answers false whatever the amount, because the argument is unnamed and unused. A rule that
  // asks this takes its "cannot" branch after the failure, and later failures in the same test may
  // only follow from that.
  bool canGetMana(lang::Int) const override { return asked<bool>("canGetMana"); }
  bool canGetItem(vavuzav::master::generated::ItemId, lang::Int) const override { return asked<bool>("canGetItem"); }
  bool canGetEquipment(vavuzav::master::generated::EquipmentId, lang::Int) const override {
    return asked<bool>("canGetEquipment");
  }
  bool hasCharacter(vavuzav::master::generated::CharacterId) const override { return asked<bool>("hasCharacter"); }
  lang::Option<lang::Int> getLearnedEpisodeNodeCount(vavuzav::master::generated::CharacterId) const override {
    return asked<lang::Option<lang::Int>>("getLearnedEpisodeNodeCount");
  }
  lang::Option<std::map<vavuzav::common::data::quest::AnyQuestId, vavuzav::common::data::save::QuestProgress>>
  getQuestProgressByCategory(vavuzav::common::data::quest::common::QuestCategory) const override {
    return asked<lang::Option<
        std::map<vavuzav::common::data::quest::AnyQuestId, vavuzav::common::data::save::QuestProgress>>>(
        "getQuestProgressByCategory");
  }
  lang::Option<vavuzav::common::data::save::QuestProgress> getQuestProgress(
      const vavuzav::common::data::quest::id::QuestIdGroupKind&) const override {
    return asked<lang::Option<vavuzav::common::data::save::QuestProgress>>("getQuestProgress");
  }

 private:
  // T has to be constructible from empty braces. That gives 0 for a number, false for a bool, an
  // empty string for text and null for a shared pointer. Being static, the helper needs nothing
  // from the object and works the same from a subclass's base part.
  template <class T>
  static T asked(const char* what) {
    // ADD_FAILURE is non-fatal: it marks the running test as failed and lets the function continue
    // to the return. Asking twice records two failures, so a rule that reads the rank two times
    // reports "the player was asked get_rank" twice. It raises nothing, so a catch block in the
    // subject cannot swallow it.
    ADD_FAILURE() << "the player was asked " << what;
    return T{};
  }
};

}  // namespace vztest
