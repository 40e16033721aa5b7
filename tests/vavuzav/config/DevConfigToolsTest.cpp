/*
 * Checks helpers that turn plain numbers into quest ids, dummy characters, parties and mates, a
 * start status, and snapshots that open a chosen scene or battle. The results build on one
 * another: a quest id goes into a scene or a loading task, and that goes into a snapshot beside
 * the status passed in. Expected values are largely built whole and compared by equality, often
 * from a table with one row per case. Error texts are compared word for word, so rewording a
 * message breaks these tests.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lang/TextError.hpp"
#include "support/Raised.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/common/data/battle/restore/BattleContinuationData.hpp"
#include "vavuzav/common/data/battle/restore/BattleReloadTaskData.hpp"
#include "vavuzav/common/data/cooperation/Mate.hpp"
#include "vavuzav/common/data/localStore/LocalStoreDefaults.hpp"
#include "vavuzav/common/data/party/BattleParty.hpp"
#include "vavuzav/common/data/party/PartyEditingState.hpp"
#include "vavuzav/common/data/quest/event/EventIdKind.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKind.hpp"
#include "vavuzav/common/data/quest/id/SingleChapterIdKind.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKind.hpp"
#include "vavuzav/common/data/quest/transition/QuestSceneTransitionSource.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/data/scene/ChangeSceneNextKind.hpp"
#include "vavuzav/common/data/scene/LoadingTaskKind.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/common/data/scene/character/CharacterListMode.hpp"
#include "vavuzav/common/data/scene/character/CharacterSceneState.hpp"
#include "vavuzav/common/random/Xorshift.hpp"
#include "vavuzav/config/DevConfigTools.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/config/core/DevConfig_individual.hpp"
#include "vavuzav/context/clock/ComplexTime.hpp"
#include "vavuzav/context/debug/GlobalDebugInput.hpp"
#include "vavuzav/context/debug/QuestManipulateDebugInput.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"
#include "vavuzav/context/reproduce/SnapshotKind.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/online/socket/SocketConfig.hpp"
#include "vavuzav/payment/PaymentStatus.hpp"
#include "vavuzav/scene/home/HomeSceneState.hpp"
#include "vavuzav/scene/partySelect/PartySelectFromKind.hpp"
#include "vavuzav/scene/storyQuest/ScenarioSourceKind.hpp"

namespace vavuzav::config::devConfigToolsTest {
namespace {

using common::data::quest::event::EventIdKind;
using common::data::quest::id::MultiQuestIdKind;
using common::data::quest::id::SingleChapterIdKind;
using common::data::quest::id::SingleQuestIdKind;
using common::data::quest::transition::QuestSceneTransitionSource;
using common::data::scene::ChangeSceneNextKind;
using common::data::scene::LoadingTaskKind;
using common::data::scene::SceneKind;
using context::reproduce::SnapshotKind;
using T = DevConfigTools;
using S = SingleQuestIdKind;
using M = MultiQuestIdKind;

// The text of the plain text error a call raises, "" for none.
template <class F>
std::string textError(F&& f) {
  // No error and an error with an empty text give the same result, so an expected "" means that
  // the call went through.
  const auto e = vztest::raised<lang::TextError>(std::forward<F>(f));
  return e ? std::string(e->what()) : std::string();
}

// The source expected when an event's quest is started directly: the flag is false and no optional
// value is given.
QuestSceneTransitionSource fromEvent(EventIdKind event) {
  return QuestSceneTransitionSource::EventSingleQuestSelect{std::move(event), false, lang::None};
}

SnapshotKind sceneOf(SceneKind scene) { return SnapshotKind::Scene{std::move(scene)}; }

// The expected snapshot for battles entered by play mode. The second field is fixed at 1 because
// those calls are given no number for it, and the optional parts stay empty.
SnapshotKind singleStart(SingleQuestIdKind quest, QuestSceneTransitionSource source) {
  return SnapshotKind::ChangeScene{ChangeSceneNextKind::Loading{LoadingTaskKind{LoadingTaskKind::SingleBattleStart{
      std::move(quest), {1}, lang::None, std::move(source), lang::None, lang::None}}}};
}

TEST(DevConfigToolsTest, QuestIdsAreMixedRadixInThirtyTwoBits) {
  // Each part has three decimal places to itself: 1 x 1000000 + 2 x 1000 + 3 = 1002003.
  EXPECT_EQ(T::convertToQuestId(1, 2, 3), 1002003);
  EXPECT_EQ(T::convertToMultiNormalQuestId(12, 34, 56), 12034056);
  EXPECT_EQ(T::convertToChallengeDungeonEventQuestCompositeId(7, 4), 7004);
  // A challenge dungeon's event id passes through unchanged; it has no second part to combine.
  EXPECT_EQ(T::convertToChallengeDungeonEventId(123), 123);
  // 3000 x 1000 x 1000 does not fit: it wraps modulo 2^32 as every integer.
  EXPECT_EQ(T::convertToQuestId(3000, 0, 0), -1294967296);
}

TEST(DevConfigToolsTest, SingleBattleStartOfAMainQuest) {
  // The 4 must arrive as the second field of the loading task. A main quest carries the main-quest
  // source and leaves the three optional fields empty.
  const ChangeSceneNextKind next = T::getSingleBattleChangeSceneNextKind(1002003, 4);
  EXPECT_EQ(next, (ChangeSceneNextKind{ChangeSceneNextKind::Loading{LoadingTaskKind{LoadingTaskKind::SingleBattleStart{
                      S::Normal{{1002003}},
                      {4},
                      lang::None,
                      QuestSceneTransitionSource{QuestSceneTransitionSource::MainQuest{}},
                      lang::None,
                      lang::None}}}}));
  // The snapshot variant must wrap exactly the scene change built above, so the two calls cannot
  // drift apart.
  EXPECT_EQ(T::getSingleBattleSnapshotKind(1002003, 4), SnapshotKind{SnapshotKind::ChangeScene{next}});
  // The number given with the event is carried along in the source, where fromEvent() leaves it
  // out.
  EXPECT_EQ(T::getQuestSceneTransitionSource(EventIdKind::RankingEvent{{9}}, lang::Some(lang::Int{3})),
            (QuestSceneTransitionSource{QuestSceneTransitionSource::EventSingleQuestSelect{
                EventIdKind::RankingEvent{{9}}, false, lang::Some(3)}}));
}

// Event 5, quest 2, odds group 3, odds 4: the quest id of every kind of
// event, single-play and co-op, or the text it fails with.
TEST(DevConfigToolsTest, EventQuestIdsByKind) {
  // The tail of the shared message, "is an event without co-op quests". The text of the event kind
  // is put before it, hence the leading blank.
  const std::string noMulti = " は協力クエストが存在しないイベントです";
  // In each row either a quest or an error text is expected, separately for single play and co-op.
  // Ids follow event x 1000 + quest, here 5002, and the odds give 3 x 1000 + 4 = 3004.
  const struct {
    EventIdKind event;
    lang::Option<SingleQuestIdKind> single;
    std::string singleError;
    lang::Option<MultiQuestIdKind> multi;
    std::string multiError;
  } cases[] = {
      {EventIdKind::AdventEvent{{5}}, lang::Some(S{S::AdventEvent{{5002}}}), "", lang::Some(M{M::AdventEvent{{5002}}}),
       ""},
      {EventIdKind::RankingEvent{{5}}, lang::Some(S{S::RankingEvent{{5002}}}), "", lang::None,
       lang::show(EventIdKind{EventIdKind::RankingEvent{{5}}}) + noMulti},
      {EventIdKind::StoryEvent{{5}}, lang::Some(S{S::StoryEvent{{5002}}}), "", lang::None,
       "ストーリーイベントは未実装です"},
      {EventIdKind::DailyWeekEvent{{5}},
       lang::Some(
           S{S::DailyWeekEvent{{5002}, lang::Some(common::data::quest::id::DailyWeekEventQuestOddsCompositeId{3004})}}),
       "", lang::None, lang::show(EventIdKind{EventIdKind::DailyWeekEvent{{5}}}) + noMulti},
      {EventIdKind::ChallengeDungeonEvent{{5}}, lang::Some(S{S::ChallengeDungeonEvent{{5002}}}), "", lang::None,
       lang::show(EventIdKind{EventIdKind::ChallengeDungeonEvent{{5}}}) + noMulti},
      {EventIdKind::DailyExpManaEvent{{5}}, lang::None, "経験値マナイベントにはステージIDの指定が必要です", lang::None,
       lang::show(EventIdKind{EventIdKind::DailyExpManaEvent{{5}}}) + noMulti},
      {EventIdKind::WorldStoryEvent{{5}}, lang::Some(S{S::WorldStoryEvent{{5002}}}), "",
       lang::Some(M{M::WorldStoryEventBossBattle{{5002}}}), ""},
      {EventIdKind::TowerDungeonEvent{{5}}, lang::Some(S{S::TowerDungeonEvent{{5002}}}), "", lang::None,
       lang::show(EventIdKind{EventIdKind::TowerDungeonEvent{{5}}}) + noMulti},
      {EventIdKind::ExpertSingleEvent{{5}}, lang::Some(S{S::ExpertSingleEvent{{5002}}}), "", lang::None,
       lang::show(EventIdKind{EventIdKind::ExpertSingleEvent{{5}}}) + noMulti},
  };
  // Ties the table to the list of event kinds: a kind added there fails here until it gets a row
  // of its own.
  ASSERT_EQ(std::size(cases), EventIdKind::kConstructors.size());
  for (const auto& k : cases) {
    SCOPED_TRACE(lang::show(k.event));
    // Assigned inside the call below, so it stays empty when the helper throws. Comparing it with
    // an empty expectation then confirms that no quest came back.
    lang::Option<SingleQuestIdKind> single;
    EXPECT_EQ(
        textError([&] { single = lang::Some(T::getEventSingleQuestId(k.event, 2, lang::Some(3), lang::Some(4))); }),
        k.singleError);
    EXPECT_EQ(single, k.single);
    lang::Option<MultiQuestIdKind> multi;
    EXPECT_EQ(textError([&] { multi = lang::Some(T::getEventMultiQuestId(k.event, 2)); }), k.multiError);
    EXPECT_EQ(multi, k.multi);
  }
  // The text of the kind names the kind and its event.
  EXPECT_NE(lang::show(EventIdKind{EventIdKind::RankingEvent{{5}}}).find("RankingEvent"), std::string::npos);
}

TEST(DevConfigToolsTest, DayOfWeekQuestsNeedBothOddsValues) {
  // The message says that a day-of-week quest needs both OddsGroupId and OddsId.
  const std::string needed = "曜日クエストにはOddsGroupId, OddsIdの指定が必要です";
  const EventIdKind daily = EventIdKind::DailyWeekEvent{{5}};
  // Each value is left out in turn and then both, since one check that tested a single value would
  // pass two of the three cases.
  EXPECT_EQ(textError([&] { T::getEventSingleQuestId(daily, 2, lang::None, lang::Some(4)); }), needed);
  EXPECT_EQ(textError([&] { T::getEventSingleQuestId(daily, 2, lang::Some(3), lang::None); }), needed);
  EXPECT_EQ(textError([&] { T::getEventSingleQuestId(daily, 2, lang::None, lang::None); }), needed);
  // The odds are ignored by the other kinds.
  EXPECT_EQ(T::getEventSingleQuestId(EventIdKind::AdventEvent{{5}}, 2, lang::None, lang::None),
            S{S::AdventEvent{{5002}}});
}

TEST(DevConfigToolsTest, DummyCharacterAndParty) {
  // An empty slot stays empty rather than becoming a default character.
  EXPECT_EQ(T::generateDummyCharacter(lang::None), lang::None);
  // Board 1 of character 10 starts at (10 x 10 + 1) x 200: nodes 1, 2, 5.
  const auto character = T::generateDummyCharacter(lang::Some(T::DummyCharacterSpecification{10, {{1, 3}, {5, 6}}}));
  common::data::party::BattleCharacterData expected;
  expected.id = {10};
  expected.mana_node_ids = {{20201}, {20202}, {20205}};
  EXPECT_EQ(character, lang::Some(expected));
  // Ranges keep their order; empty and reversed ones add nothing.
  const auto nodes = [](std::vector<T::IntRange> ranges) {
    return T::generateDummyCharacter(lang::Some(T::DummyCharacterSpecification{10, std::move(ranges)}))
        .get()
        .mana_node_ids;
  };
  // The nodes are not sorted: 5 comes before 1 because its range was given first.
  EXPECT_EQ(nodes({{5, 6}, {1, 2}}), (std::vector<common::data::ability::mana::ManaNodeCompositeId>{{20205}, {20201}}));
  EXPECT_TRUE(nodes({{3, 3}, {4, 2}}).empty());

  // The first list fills the main characters and the second the unison ones. Empty slots keep
  // their place in both, so positions still match the input.
  const auto party = T::generateDummyBattleParty({{lang::Some(T::DummyCharacterSpecification{10, {{1, 3}, {5, 6}}}),
                                                   lang::None, lang::Some(T::DummyCharacterSpecification{20, {}})},
                                                  {lang::None, lang::Some(T::DummyCharacterSpecification{30, {}})}});
  ASSERT_EQ(party.characters.size(), 3u);
  EXPECT_EQ(party.characters[0], lang::Some(expected));
  EXPECT_EQ(party.characters[1], lang::None);
  EXPECT_EQ(party.characters[2].get().id.value, 20);
  // The two lists keep their own lengths; the shorter unison list is not filled up to three.
  ASSERT_EQ(party.unison_characters.size(), 2u);
  EXPECT_EQ(party.unison_characters[0], lang::None);
  EXPECT_EQ(party.unison_characters[1].get().id.value, 30);
  // No equipment can be specified, so the three main characters come with three empty equipment
  // slots.
  EXPECT_EQ(party.equipments, (std::vector<lang::Option<common::data::party::BattleEquipmentData>>(3, lang::None)));
}

TEST(DevConfigToolsTest, DummyMate) {
  const auto appTime = common::time::AppTime::make(1234.5);
  // The id, name, rank, two character lists and entry time are given by the caller. The other
  // fields expected below are constants of the helper.
  const auto mate = T::generateDummyMate(
      {123456789, "Mate", 42, {lang::Some(T::DummyCharacterSpecification{10, {{1, 2}}})}, {lang::None}, appTime});
  common::data::cooperation::Mate expected;
  expected.viewerId = {123456789};
  // The connection id is the viewer id written as decimal text.
  expected.connectionId = {"123456789"};
  expected.autoplayMode = {true};
  expected.autoskillMode = {1};
  expected.autoSpeedLevel = {1};
  expected.name = "Mate";
  expected.playerRoleKind = {1};
  expected.rank = {42};
  expected.degreeId = {1};
  expected.state = common::data::cooperation::ReadyState::Ready;
  // The party must be the one generateDummyBattleParty() makes from the same lists, so that
  // helper's own test covers its details.
  expected.party =
      T::generateDummyBattleParty({{lang::Some(T::DummyCharacterSpecification{10, {{1, 2}}})}, {lang::None}});
  expected.entryTime = appTime;
  EXPECT_EQ(mate, expected);
}

// Tested in this order: NaN, too large, too small, not whole; the first
// failing test gives the text.
TEST(DevConfigToolsTest, DummyMateIdsAreViewerIds) {
  const struct {
    double id;
    std::string message;
  } cases[] = {
      {std::numeric_limits<double>::quiet_NaN(), "不允许使用NaN作为ViewerId:NaN"},
      {9007199254740992.0, "该值对于ViewerId太大:9007199254740992"},
      {0, "该值对于ViewerId太小:0"},
      {0.5, "该值对于ViewerId太小:0.5"},
      {1.5, "ViewerId必须是整数1.5"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.message);
    // The other arguments are empty or minimal, so the id alone can cause the error.
    const auto e = vztest::raised<error::ClientError>([&] { T::generateDummyMate({k.id, "", 1, {}, {}, {}}); });
    ASSERT_TRUE(e);
    // All four refusals share one code; only the text tells them apart.
    EXPECT_EQ(e->code(), 5230);
    EXPECT_EQ(e->messageText(), k.message);
  }
  // 2^53 - 1 is the largest id accepted, and 1 the smallest. Ids arrive as doubles, and up to this
  // limit whole numbers are held exactly, so the text shows every digit without an exponent.
  EXPECT_EQ(T::generateDummyMate({9007199254740991.0, "", 1, {}, {}, {}}).connectionId.value, "9007199254740991");
  EXPECT_EQ(T::generateDummyMate({1, "", 1, {}, {}, {}}).connectionId.value, "1");
}

TEST(DevConfigToolsTest, StartStatus) {
  core::DevConfig config;
  using G = context::debug::GlobalDebugInput;
  using Q = context::debug::QuestManipulateDebugInput;
  const std::vector<G> commands{G::QuestManipulate{Q{Q::UnleashChapter2{}}}};
  // The configuration holds its commands through a shared pointer to a constant list, while the
  // status is later compared with the list's contents.
  config.signedUpOperationCommands = std::make_shared<const std::vector<G>>(commands);
  config.initialBgmVolume = 0.25;
  common::data::save::LoadedData data;
  data.player = std::make_shared<common::data::save::PlayerSaveData>();
  // A seed different from the fixed one, so that taking it over by mistake would show in the
  // generator below.
  data.randomSeed = {7};
  const lang::VirtualClock clock(1'600'000'000'000.0);
  const auto status = T::createLogicStatus(data, config, clock);
  EXPECT_EQ(status->paymentStatus, lang::Some(payment::PaymentStatus{payment::PaymentStatus::Unsupported{}}));
  // Title comes first and Home last in the list of scenes to go back to.
  EXPECT_EQ(*status->backSceneKinds, (std::vector<SceneKind>{SceneKind::Title{false}, SceneKind::Home{lang::None}}));
  // The fixed seed, not the data's.
  EXPECT_EQ(status->random, common::random::Xorshift(-940933545));
  ASSERT_TRUE(status->loadedData.isSome());
  EXPECT_EQ(status->loadedData.get().player, data.player);
  EXPECT_EQ(status->reservedDebugCommands, commands);
  // The time comes from the clock passed in, with a second part of 0.
  EXPECT_EQ(status->currentTime,
            lang::Some(context::clock::ComplexTime(common::time::AppTime::make(1'600'000'000'000.0), 0)));
  // The options are the stored defaults with the configuration's volume of 0.25 put in.
  EXPECT_EQ(status->applicationOption,
            lang::Some(common::data::localStore::LocalStoreDefaults::applicationOption(0.25)));
  EXPECT_EQ(status->miscData, lang::Some(common::data::localStore::LocalStoreDefaults::miscData()));
  // With loaded data the tutorial's download lies behind.
  EXPECT_EQ(status->loadedAssetGroups, (std::vector<asset::AssetGroupKind>{asset::AssetGroupKind::Loading{},
                                                                           asset::AssetGroupKind::Global{false}}));
  // A configuration without start commands holds none.
  EXPECT_TRUE(T::createLogicStatus(data, core::DevConfig{}, clock)->reservedDebugCommands.empty());
}

TEST(DevConfigToolsTest, SnapshotsOfScenesAndStories) {
  // One status is shared by all rows. A snapshot helper has to pass it on, which the loop checks
  // beside the kind.
  const auto status = std::make_shared<context::reproduce::LogicStatus>();
  using common::data::scene::character::CharacterListMode;
  using common::data::scene::character::CharacterSceneState;
  using scene::home::HomeSceneState;
  using scene::storyQuest::ScenarioSourceKind;
  const std::vector<SceneKind> back{SceneKind::Home{lang::None}};
  const std::vector<master::generated::CharacterId> joining{{11}, {12}};
  // Numbers given as 1, 2, 3 combine to quest 1002003. The party selection also names the
  // stage-select assets of chapter 1, and the plain story differs from the story quest by its
  // false flag and empty list of joining characters. The character story takes 77 as the quest and
  // 8 for the source, together with the scenes to go back to.
  const struct {
    const char* name;
    context::reproduce::SnapshotImpl snapshot;
    SnapshotKind expected;
  } cases[] = {
      {"scene", T::sceneSnapshot(status, SceneKind::GrowthFund{}), sceneOf(SceneKind::GrowthFund{})},
      {"minigame", T::minigameSnapShot(status), sceneOf(SceneKind::Minigame{})},
      {"dialog test", T::dialogTestSanpshot(status), sceneOf(SceneKind::DialogTest{})},
      {"chapter select", T::chapterSelectSanpshot(status),
       sceneOf(SceneKind::Home{lang::Some(HomeSceneState{HomeSceneState::ChapterSelect{lang::None}})})},
      {"stage select", T::stageSelectSnapshot(status, 4),
       sceneOf(SceneKind::StageSelect{SingleChapterIdKind::Main{{4}}})},
      {"party select", T::partySelctSnapshot(status, 1, 2, 3),
       sceneOf(SceneKind::PartySelect{S::Normal{{1002003}},
                                      QuestSceneTransitionSource{QuestSceneTransitionSource::MainQuest{}},
                                      {asset::AssetGroupKind::StageSelect{SingleChapterIdKind::Main{{1}}}},
                                      scene::partySelect::PartySelectFromKind::QuestSelect})},
      {"party edit", T::partyEditSnapshot(status),
       sceneOf(SceneKind::Character{CharacterSceneState::CharacterList{CharacterListMode::Edit{lang::None}}, lang::None,
                                    common::data::party::PartyEditingState::NotModified{}, lang::None})},
      {"story", T::storySnapShot(status, 1, 2, 3),
       sceneOf(SceneKind::StoryQuest{ScenarioSourceKind{ScenarioSourceKind::StoryQuest{
           S::Normal{{1002003}}, QuestSceneTransitionSource{QuestSceneTransitionSource::MainQuest{}}, false, {}}}})},
      {"story quest", T::storyQuestSnapshot(status, 1, 2, 3, true, joining),
       sceneOf(SceneKind::StoryQuest{ScenarioSourceKind{ScenarioSourceKind::StoryQuest{
           S::Normal{{1002003}}, QuestSceneTransitionSource{QuestSceneTransitionSource::MainQuest{}}, true,
           joining}}})},
      {"character story", T::characterStorySnapshot(status, 77, 8, back, true, joining),
       sceneOf(SceneKind::StoryQuest{ScenarioSourceKind{ScenarioSourceKind::StoryQuest{
           S::Character{{77}}, QuestSceneTransitionSource{QuestSceneTransitionSource::CharacterQuestSelect{{8}, back}},
           true, joining}}})},
  };
  for (const auto& k : cases) {
    // Names the failing row, since the kinds are too deeply nested to tell apart quickly.
    SCOPED_TRACE(k.name);
    EXPECT_EQ(k.snapshot.kind, k.expected);
    EXPECT_EQ(k.snapshot.logicStatus, status);
  }
}

TEST(DevConfigToolsTest, StageSelectionOfAChapterUnleashesMainChaptersOneToSeven) {
  const auto status = std::make_shared<context::reproduce::LogicStatus>();
  using G = context::debug::GlobalDebugInput;
  using Q = context::debug::QuestManipulateDebugInput;
  // The list starts with one command, which shows that the helper appends and does not replace.
  std::vector<G> commands{G::QuestManipulate{Q{Q::UnleashChapter1{}}}};
  const auto snapshot = T::stageSelectFromChapter(status, commands, 7);
  EXPECT_EQ(snapshot.kind, sceneOf(SceneKind::StageSelect{SingleChapterIdKind::Main{{7}}}));
  // Chapter 7 adds the command for chapter 7 alone; the chapters before it get none.
  EXPECT_EQ(commands,
            (std::vector<G>{G::QuestManipulate{Q{Q::UnleashChapter1{}}}, G::QuestManipulate{Q{Q::UnleashChapter7{}}}}));
  T::stageSelectFromChapter(status, commands, 3);
  EXPECT_EQ(commands.back(), G{G::QuestManipulate{Q{Q::UnleashChapter3{}}}});
  // Values just outside 1 to 7, and a negative one. The snapshot is still made for the chapter
  // asked for, but the command list must stay as it was.
  for (const lang::Int chapter : {8, 0, -1}) {
    const auto before = commands;
    EXPECT_EQ(T::stageSelectFromChapter(status, commands, chapter).kind,
              sceneOf(SceneKind::StageSelect{SingleChapterIdKind::Main{{chapter}}}));
    EXPECT_EQ(commands, before) << chapter;
  }
}

TEST(DevConfigToolsTest, BattleSnapshotsByPlayMode) {
  const auto status = std::make_shared<context::reproduce::LogicStatus>();
  // Modes 1 to 3 combine all three numbers into 1002003. Modes 4 to 6 leave out the first and read
  // the others as event 2 and quest 3, giving 2003. Mode 2 opens the co-op meeting scene; the
  // others go straight to loading a single battle.
  const struct {
    lang::Int mode;
    SnapshotKind expected;
  } cases[] = {
      {1, singleStart(S::Normal{{1002003}}, QuestSceneTransitionSource{QuestSceneTransitionSource::MainQuest{}})},
      {2, sceneOf(SceneKind::MultiBattleMeetUp{M::Normal{{1002003}}})},
      {3, singleStart(S::BossBattle{{1002003}}, QuestSceneTransitionSource::BossBattleAsSingle{false})},
      {4, singleStart(S::ChallengeDungeonEvent{{2003}}, fromEvent(EventIdKind::ChallengeDungeonEvent{{2}}))},
      {5, singleStart(S::AdventEvent{{2003}}, fromEvent(EventIdKind::AdventEvent{{2}}))},
      {6, singleStart(S::RankingEvent{{2003}}, fromEvent(EventIdKind::RankingEvent{{2}}))},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.mode);
    const auto snapshot = T::battleSnapShot(status, k.mode, 1, 2, 3);
    EXPECT_EQ(snapshot.kind, k.expected);
    EXPECT_EQ(snapshot.logicStatus, status);
  }
  // The nearest values on both sides of 1 to 6, and a negative one: an unknown mode raises an
  // error instead of falling back to some battle.
  for (const lang::Int mode : {0, 7, -1}) {
    EXPECT_EQ(textError([&] { T::battleSnapShot(status, mode, 1, 2, 3); }), "INVALID PLAY_MODE") << mode;
  }
}

TEST(DevConfigToolsTest, EventBattleSnapshotsByPlayMode) {
  const auto status = std::make_shared<context::reproduce::LogicStatus>();
  const EventIdKind daily = EventIdKind::DailyWeekEvent{{5}};
  const EventIdKind world = EventIdKind::WorldStoryEvent{{6}};
  const EventIdKind advent = EventIdKind::AdventEvent{{7}};
  // Mode 1 is single play. Quest 2 of event 5 is 5002, and the odds 3 and 4 are passed on as 3004,
  // which a day-of-week event needs.
  EXPECT_EQ(
      T::eventBattleQuestSnapShot(status, daily, 1, 2, 3, 4).kind,
      singleStart(
          S::DailyWeekEvent{{5002}, lang::Some(common::data::quest::id::DailyWeekEventQuestOddsCompositeId{3004})},
          fromEvent(daily)));
  // Mode 2 leads to the co-op meeting scene with 7 x 1000 + 2 = 7002. The two odds are 0 because
  // this kind does not use them.
  EXPECT_EQ(T::eventBattleQuestSnapShot(status, advent, 2, 2, 0, 0).kind,
            sceneOf(SceneKind::MultiBattleMeetUp{M::AdventEvent{{7002}}}));
  // Mode 3 plays a world-story event's boss battle alone, so the single-play boss variant is
  // expected, not the event's ordinary quest.
  EXPECT_EQ(T::eventBattleQuestSnapShot(status, world, 3, 2, 0, 0).kind,
            singleStart(S::WorldStoryEventBossBattle{{6002}}, fromEvent(world)));
  // A boss battle alone is a world-story event's only.
  EXPECT_EQ(textError([&] { T::eventBattleQuestSnapShot(status, advent, 3, 2, 0, 0); }), "INVALID PLAY_MODE");
  EXPECT_EQ(textError([&] { T::eventBattleQuestSnapShot(status, world, 4, 2, 0, 0); }), "INVALID PLAY_MODE");
  EXPECT_EQ(textError([&] { T::eventBattleQuestSnapShot(status, world, 0, 2, 0, 0); }), "INVALID PLAY_MODE");
  // The kinds without the quest asked for fail with their own texts.
  EXPECT_EQ(textError([&] { T::eventBattleQuestSnapShot(status, EventIdKind::DailyExpManaEvent{{5}}, 1, 2, 0, 0); }),
            "経験値マナイベントにはステージIDの指定が必要です");
  EXPECT_EQ(textError([&] { T::eventBattleQuestSnapShot(status, EventIdKind::StoryEvent{{5}}, 2, 2, 0, 0); }),
            "ストーリーイベントは未実装です");
}

// The same draw every time makes the whole play id predictable: 0.5 x 16 = 8 for each random
// digit.
class ScriptedRandom final : public platform::random::UniformRandomSource {
 public:
  double random() override { return 0.5; }
};

TEST(DevConfigToolsTest, ChallengeDungeonReloadSnapshot) {
  const auto status = std::make_shared<context::reproduce::LogicStatus>();
  const lang::VirtualClock clock(1'600'000'000'000.0);
  ScriptedRandom random;
  const auto party = T::generateDummyBattleParty({{lang::Some(T::DummyCharacterSpecification{10, {}})}, {}});
  // 9 and 4 are the event and the quest, which make 9004. The 2 and 3 go into the continuation
  // data, and the clock and random source supply the start time and play id.
  const auto snapshot = T::battleChallengeDungeonSnapShot(status, 9, 4, 2, 3, party, clock, random);
  EXPECT_EQ(snapshot.logicStatus, status);
  // The pointers lead into the local snapshot, which must stay alive while they are used. Each
  // level is asserted before the next is read, so a wrong variant ends the test instead of
  // dereferencing null.
  const auto* next = snapshot.kind.getIf<SnapshotKind::ChangeScene>();
  ASSERT_NE(next, nullptr);
  const auto* loading = next->value.getIf<ChangeSceneNextKind::Loading>();
  ASSERT_NE(loading, nullptr);
  const auto* start = loading->value->getIf<LoadingTaskKind::SingleBattleStart>();
  ASSERT_NE(start, nullptr);
  // The fields are checked one by one because the reload data is made inside the helper, with a
  // generated play id.
  EXPECT_EQ(start->p0, S{S::ChallengeDungeonEvent{{9004}}});
  EXPECT_EQ(start->p1.value, 1);
  EXPECT_EQ(start->p2, lang::None);
  EXPECT_EQ(*start->p3, fromEvent(EventIdKind::ChallengeDungeonEvent{{9}}));
  ASSERT_TRUE(start->p4.isSome());
  const auto& reload = start->p4.get();
  // A play id of the unique-id layout: 40 characters, the random digits
  // all 8 for a draw of one half, the clock's seconds in the middle.
  EXPECT_EQ(reload.playId.value, "88888888-8888-4888-8888-5F5E100088888888");
  EXPECT_EQ(reload.party, party);
  EXPECT_EQ(reload.startTime, common::time::AppTime::make(1'600'000'000'000.0));
  // Left empty, so the reload data states no autoplay choice.
  EXPECT_EQ(reload.autoplay, lang::None);
  // The continuation is made from the 2 and 3 passed in and an elapsed time of 1800000 ms, which
  // is 30 minutes.
  EXPECT_EQ(start->p5, lang::Some(common::data::battle::restore::BattleContinuationData::createDummy(
                           2, 3, online::ElapsedMillisecond{1'800'000})));
}

TEST(DevConfigToolsTest, FakeServerSettingsAreMadeOnceAndShared) {
  ASSERT_NE(T::dummyRemoteConfig, nullptr);
  // Both names must lead to the same settings, so a change of one cannot leave the other behind.
  EXPECT_EQ(T::dummyRemoteConfig, DummyRemoteDefaults::dummyRemoteConfig);
  EXPECT_EQ(T::dummyRemoteConfig->socket, online::socket::SocketConfig("127.0.0.1", 9090));
  // The named configuration uses the host name where the dummy one uses the numeric form, with the
  // same port. The two are compared as text and are not interchangeable here.
  EXPECT_EQ(online::socket::SocketConfig::LOCALHOST_CONFIG, online::socket::SocketConfig("localhost", 9090));
  // Every build of the offline variant carries the same settings object.
  core::DevConfig_individual a;
  core::DevConfig_individual b;
  using Dummy = kind::RemoteKind::DummyRemote;
  EXPECT_EQ(a.remote.as<Dummy>().config, T::dummyRemoteConfig);
  EXPECT_EQ(b.remote.as<Dummy>().config, T::dummyRemoteConfig);
}

}  // namespace
}  // namespace vavuzav::config::devConfigToolsTest
