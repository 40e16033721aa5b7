// The quest records as logs, save data and restore records store them: the
// constructor order of the identity and transition enumerations (their
// stored form), the forms of quest identities worked out from the
// serializer's rules, and the clear and result records' nulls, defaults and
// optional members.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "lang/TextError.hpp"
#include "vavuzav/common/data/quest/battle/BattleClearParameter.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestClearParameter.hpp"
#include "vavuzav/common/data/quest/battle/QuestResultContext.hpp"
#include "vavuzav/common/data/quest/battle/RoundtripStatistics.hpp"
#include "vavuzav/common/data/quest/event/EventIdKind.hpp"
#include "vavuzav/common/data/quest/id/QuestGroupKind.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/id/SingleChapterIdKind.hpp"
#include "vavuzav/common/data/quest/transition/QuestResultTransitionSource.hpp"
#include "vavuzav/common/data/quest/transition/QuestSceneTransitionSource.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace questRecordsTest {

namespace {

using namespace vavuzav::common::data::quest;
using vavuzav::registry::SerializedTypeRegistry;
using vavuzav::registry::SerializerSettings;
using vavuzav::registry::TypedSerializer;
using S = id::SingleQuestIdKind;
using M = id::MultiQuestIdKind;
using G = id::QuestIdGroupKind;

// With byIndex set, an enumeration constructor is written as its position; otherwise as its name.
TypedSerializer serializer(bool byIndex) {
  SerializerSettings s;
  s.enumByIndex = byIndex;
  return TypedSerializer(s);
}

// An unregistered key raises an error that names it, so a test fails with the missing type instead
// of dereferencing null.
const vavuzav::registry::TypeDescriptor& descriptor(std::string_view key) {
  const auto* d = SerializedTypeRegistry::lookup(key);
  if (!d) throw lang::TextError("not registered: " + std::string(key));
  return *d;
}

// Data written by index holds just the position. Inserting or moving a constructor would shift the
// ones after it, and stored numbers would then read back as a different constructor.
TEST(QuestRecords, ConstructorOrderIsTheStoredForm) {
  EXPECT_EQ(G::kConstructors, (std::array<std::string_view, 2>{"Single", "Multi"}));
  EXPECT_EQ(M::kConstructors, (std::array<std::string_view, 3>{"Normal", "AdventEvent", "WorldStoryEventBossBattle"}));
  EXPECT_EQ(S::kConstructors.size(), 18u);
  // This samples positions across the list. Together with the count of 18, ExpertSingleEvent at 17
  // is pinned as the last constructor, so an addition at the end also shows up, through the count.
  const struct {
    S kind;
    std::size_t index;
  } single[] = {
      {S::Normal{}, 0},         {S::Tutorial{}, 3},         {S::DailyWeekEvent{}, 7},
      {S::WorldStoryEventBossBattle{}, 11}, {S::Practice{}, 12}, {S::GachaSkillPreview{}, 14},
      {S::BossBattle{}, 15},    {S::ExpertSingleEvent{}, 17},
  };
  for (const auto& c : single) EXPECT_EQ(c.kind.index(), c.index) << S::kConstructors[c.kind.index()];
  EXPECT_EQ(id::SingleChapterIdKind(id::SingleChapterIdKind::Ex{}).index(), 1u);
  EXPECT_EQ(lang::EnumInfo<id::QuestGroupKind>::kConstructors, (std::array<std::string_view, 2>{"Single", "Multi"}));
  EXPECT_EQ(event::EventIdKind(event::EventIdKind::DailyWeekEvent{}).index(), 3u);
  EXPECT_EQ(event::EventIdKind(event::EventIdKind::ExpertSingleEvent{}).index(), 8u);
  using T = transition::QuestSceneTransitionSource;
  // The count of 11 and PartyEdit at 10 fix the end of this list in the same way.
  EXPECT_EQ(T::kConstructors.size(), 11u);
  EXPECT_EQ(T(T::MultiQuest{}).index(), 2u);
  EXPECT_EQ(T(T::EventBossBattleAsSingle{}).index(), 7u);
  EXPECT_EQ(T(T::PartyEdit{}).index(), 10u);
  using R = transition::QuestResultTransitionSource;
  EXPECT_EQ(R::kConstructors, (std::array<std::string_view, 3>{"MultiHost", "MultiGuest", "Single"}));
}

// A constructor with parameters becomes an array of its name or index followed by the parameters,
// nested for the inner kind; an id wrapper is written as its bare number. In [0,[12,12]] the first
// 12 is the index of Practice and the second is the quest id. In [0,[7,6001,[1]]] the parts are
// Single, DailyWeekEvent, its event id and None, since Some is 0 and None is 1.
TEST(QuestRecords, IdentitiesAreStoredByConstructorAndParameters) {
  const auto& d = descriptor("vavuzav.common.data.quest.id.QuestIdGroupKind");
  const struct {
    G quest;
    std::string byName;
    std::string byIndex;
  } cases[] = {
      {G::Single{S::Practice{{12}}}, R"(["Single",["Practice",12]])", "[0,[12,12]]"},
      {G::Multi{M::Normal{{2001001}}}, R"(["Multi",["Normal",2001001]])", "[1,[0,2001001]]"},
      {G::Single{S::DailyWeekEvent{{6001}, lang::None}}, R"(["Single",["DailyWeekEvent",6001,["None"]]])",
       "[0,[7,6001,[1]]]"},
      {G::Single{S::DailyExpManaEvent{{6001}, lang::Some(id::DailyExpManaEventQuestOddsCompositeId{4002})}},
       R"(["Single",["DailyExpManaEvent",6001,["Some",4002]]])", "[0,[8,6001,[0,4002]]]"},
  };
  for (const auto& c : cases) {
    for (const bool byIndex : {false, true}) {
      const auto s = serializer(byIndex);
      const std::string json = s.toJsonText(d, c.quest);
      EXPECT_EQ(json, byIndex ? c.byIndex : c.byName);
      // Reading must use the same setting that wrote the text, so each serializer reads back its
      // own output.
      EXPECT_EQ(s.fromJsonText<G>(d, json), c.quest) << json;
    }
  }
}

// Two kinds of absence appear side by side: the nullable multiParamter is written as a plain null,
// while the option multiOtherBattle is written as its constructor, ["None"]. Reading the null back
// must leave the member without a value.
TEST(QuestRecords, ASinglePlayClearWritesItsCoopPartAsNull) {
  const auto& d = descriptor("vavuzav.common.data.quest.battle.BattleQuestClearParameter");
  battle::BattleQuestClearParameter clear;
  clear.playId = {"play-1"};
  const auto s = serializer(false);
  const std::string json = s.toJsonText(d, clear);
  EXPECT_NE(json.find(R"("multiParamter":null,)"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("multiOtherBattle":["None"])"), std::string::npos) << json;
  EXPECT_FALSE(s.fromJsonText<battle::BattleQuestClearParameter>(d, json).multiParamter.value.has_value());
}

// The exact text also pins the member names and their order.
TEST(QuestRecords, EmptyRoundTripStatisticsAreZero) {
  const battle::RoundtripStatistics none;
  EXPECT_EQ(none.averageTime, 0);
  EXPECT_EQ(none.recordCount, 0);
  EXPECT_EQ(none.maxTime, 0);
  EXPECT_EQ(serializer(false).toJsonText(descriptor("vavuzav.common.data.quest.battle.RoundtripStatistics"), none),
            R"({"averageTime":0,"recordCount":0,"maxTime":0})");
}

TEST(QuestRecords, PhaseResultsMayBeAbsentOnlyInTheResultContext) {
  const auto s = serializer(false);
  // The result context's phase results are optional: none is written as
  // null, and a context without the member reads as none.
  const auto& contextType = descriptor("vavuzav.common.data.quest.battle.QuestResultContext");
  battle::QuestResultContext context;
  context.questId = G::Single{S::Normal{{1001001}}};
  const std::string contextJson = s.toJsonText(contextType, context);
  // The trailing comma belongs to the search text, so that cutting the member out leaves valid
  // JSON. It also means that another member must follow this one.
  const std::string nullMember = R"("phaseResults":null,)";
  const auto at = contextJson.find(nullMember);
  // This has to stop the test when the member is not found: at would be npos, and adding the
  // length of nullMember to it would wrap round to a small offset.
  ASSERT_NE(at, std::string::npos) << contextJson;
  const std::string withoutMember = contextJson.substr(0, at) + contextJson.substr(at + nullMember.size());
  EXPECT_FALSE(s.fromJsonText<battle::QuestResultContext>(contextType, withoutMember).phaseResults.has_value());
  // The list holds one phase with default values, so a present list is told apart from an absent
  // one and must survive the round trip.
  context.phaseResults = std::vector<battle::BattlePhaseClearParameter>{{}};
  const std::string withPhases = s.toJsonText(contextType, context);
  EXPECT_EQ(s.fromJsonText<battle::QuestResultContext>(contextType, withPhases).phaseResults, context.phaseResults);

  // A battle's are always a list: without the member it reads as the empty
  // list and is written back as one.
  const auto& battleType = descriptor("vavuzav.common.data.quest.battle.BattleClearParameter");
  const std::string battleJson = s.toJsonText(battleType, battle::BattleClearParameter{});
  // Here the member comes last, so the search text takes the comma before it and the closing brace
  // of the object. The brace is put back after the cut.
  const std::string last = R"(,"phaseResults":[]})";
  ASSERT_EQ(battleJson.substr(battleJson.size() - last.size()), last) << battleJson;
  const std::string without = battleJson.substr(0, battleJson.size() - last.size()) + "}";
  // The result is compared as text: had the missing member been read as anything but an empty
  // list, the rewritten JSON would differ from battleJson.
  EXPECT_EQ(s.toJsonText(battleType, s.fromJsonText<battle::BattleClearParameter>(battleType, without)), battleJson);
}

}  // namespace

}  // namespace questRecordsTest
