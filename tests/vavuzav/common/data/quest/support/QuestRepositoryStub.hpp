/*
 * Gives repository lookups a default that throws, so a double defines just the ones its subject
 * needs. The methods are independent of each other and share only notAsked, which ends the call
 * with an error naming the lookup. QuestCatalog builds on this by overriding four quest lookups
 * and leaving the chapter, stage node and id list lookups throwing.
 */
#pragma once
// A quest repository whose every answer raises "not asked": a test derives
// from it and answers only what its subject may ask.
#include <memory>
#include <string>
#include <vector>

#include "lang/TextError.hpp"
#include "vavuzav/common/data/quest/chapter/MainChapterPeek.hpp"
#include "vavuzav/common/data/quest/chapter/SingleChapterPeek.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleStageNodeLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/MainStageNodeLogic.hpp"
#include "vavuzav/common/data/quest/repository/QuestRepository.hpp"
#include "vavuzav/common/data/quest/stageNode/StageNodeLogic.hpp"

namespace vztest {

// The aliases shorten the signatures here and are inherited, which is why QuestCatalog can write
// QuestLogic or MultiQuestLogic without a namespace.
class QuestRepositoryStub : public vavuzav::common::data::quest::repository::QuestRepository {
 public:
  using QuestLogic = vavuzav::common::data::quest::common::QuestLogic;
  using MultiQuestLogic = vavuzav::common::data::quest::common::MultiQuestLogic;
  using CharacterQuestLogic = vavuzav::common::data::quest::character::CharacterQuestLogic;
  using BattleQuestLogic = vavuzav::common::data::quest::battle::BattleQuestLogic;
  using QuestIdGroupKind = vavuzav::common::data::quest::id::QuestIdGroupKind;

  // Raises instead of returning null, because a subject might take null for a missing quest and
  // carry on down a path the test did not mean to cover.
  std::shared_ptr<QuestLogic> getQuest(const QuestIdGroupKind&) override { notAsked("getQuest"); }
  std::shared_ptr<QuestLogic> getSingleQuest(const vavuzav::common::data::quest::id::SingleQuestIdKind&) override {
    notAsked("getSingleQuest");
  }
  std::shared_ptr<MultiQuestLogic> getMultiQuest(const vavuzav::common::data::quest::id::MultiQuestIdKind&) override {
    notAsked("getMultiQuest");
  }
  std::shared_ptr<CharacterQuestLogic> getCharacterQuestByCharacterQuestId(
      vavuzav::master::generated::CharacterQuestId) override {
    notAsked("getCharacterQuestByCharacterQuestId");
  }
  // Does not fall back on getQuest. A double that overrides getQuest alone, or QuestCatalog as it
  // stands, still raises when a battle quest is asked for.
  std::shared_ptr<BattleQuestLogic> getBattleQuest(const QuestIdGroupKind&) override { notAsked("getBattleQuest"); }
  std::shared_ptr<vavuzav::common::data::quest::normal::single::MainStageNodeLogic> getMainStageNode(lang::Int) override {
    notAsked("getMainStageNode");
  }
  std::shared_ptr<vavuzav::common::data::quest::stageNode::StageNodeLogic> getExStageNode(lang::Int) override {
    notAsked("getExStageNode");
  }
  std::shared_ptr<vavuzav::common::data::quest::normal::bossBattle::BossBattleStageNodeLogic> getBossBattleStageNode(
      lang::Int) override {
    notAsked("getBossBattleStageNode");
  }
  // Raises rather than returning an empty list, which a subject would loop over without a trace.
  // The same holds for the id lists further down.
  std::vector<std::shared_ptr<vavuzav::common::data::quest::normal::bossBattle::BossBattleStageNodeLogic>>
  getBossBattleStageNodes() override {
    notAsked("getBossBattleStageNodes");
  }
  std::shared_ptr<vavuzav::common::data::quest::chapter::MainChapterPeek> getMainChapter(lang::Int) override {
    notAsked("getMainChapter");
  }
  std::shared_ptr<vavuzav::common::data::quest::chapter::SingleChapterPeek> getExChapter(lang::Int) override {
    notAsked("getExChapter");
  }
  std::vector<lang::Int> get_mainQuestIds() override { notAsked("get_mainQuestIds"); }
  std::vector<lang::Int> get_exQuestIds() override { notAsked("get_exQuestIds"); }
  std::vector<lang::Int> get_bossBattleQuestIds() override { notAsked("get_bossBattleQuestIds"); }
  std::vector<lang::Int> get_practiveQuestIds() override { notAsked("get_practiveQuestIds"); }
  std::string getQuestRankNameByEnemyLevel(lang::Int) override { notAsked("getQuestRankNameByEnemyLevel"); }
  // Const, unlike the other lookups here, so an override in a double has to be const as well or it
  // will not match.
  lang::Option<vavuzav::common::data::quest::AnyQuestOddsId> getDrawnQuest(const QuestIdGroupKind&) const override {
    notAsked("getDrawnQuest");
  }

 protected:
  // A separate copy of the helper in QuestLogicStub, as the two stubs have no common base. Since
  // it never returns, the callers above need no return value whatever their type. The message has
  // the form "not asked: getMainChapter".
  [[noreturn]] static void notAsked(const std::string& what) { throw lang::TextError("not asked: " + what); }
};

}  // namespace vztest
