/*
 * Builds start states in two stages: createLogicStatus makes a filled status, and the snapshot
 * functions pair such a status with the scene or the change of scene to begin from. Scenes entered
 * directly go through sceneOf; battles that must load first go through changeScene, usually with a
 * task from singleStart. Quest ids in both paths come from compose, and the event functions choose
 * the id type from the event's kind, throwing where that kind has no matching quest. The snapshot
 * functions keep nothing between calls and hand the status on through its shared pointer.
 */
#include "vavuzav/config/DevConfigTools.hpp"

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "lang/NumberText.hpp"
#include "lang/Show.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/asset/AssetGroupResolver.hpp"
#include "vavuzav/common/data/ability/mana/ManaNodeIdTools.hpp"
#include "vavuzav/common/data/battle/restore/BattleContinuationData.hpp"
#include "vavuzav/common/data/battle/restore/BattleReloadTaskData.hpp"
#include "vavuzav/common/data/cooperation/Mate.hpp"
#include "vavuzav/common/data/cooperation/ReadyState.hpp"
#include "vavuzav/common/data/degree/DegreeConstants.hpp"
#include "vavuzav/common/data/localStore/LocalStoreDefaults.hpp"
#include "vavuzav/common/data/party/BattleParty.hpp"
#include "vavuzav/common/data/party/PartyEditingState.hpp"
#include "vavuzav/common/data/player/ViewerIdTools.hpp"
#include "vavuzav/common/data/quest/event/EventIdKind.hpp"
#include "vavuzav/common/data/quest/event/EventIdKindTools.hpp"
#include "vavuzav/common/data/quest/id/DailyWeekEventQuestOddsCompositeId.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKind.hpp"
#include "vavuzav/common/data/quest/id/SingleChapterIdKind.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKind.hpp"
#include "vavuzav/common/data/quest/transition/QuestSceneTransitionSource.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/scene/ChangeSceneNextKind.hpp"
#include "vavuzav/common/data/scene/LoadingTaskKind.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/common/data/scene/character/CharacterListMode.hpp"
#include "vavuzav/common/data/scene/character/CharacterSceneState.hpp"
#include "vavuzav/common/random/Xorshift.hpp"
#include "vavuzav/common/tools/UIDUtil.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/clock/ComplexTime.hpp"
#include "vavuzav/context/debug/GlobalDebugInput.hpp"
#include "vavuzav/context/debug/QuestManipulateDebugInput.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/reproduce/LogicStatusTools.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"
#include "vavuzav/context/reproduce/SnapshotKind.hpp"
#include "vavuzav/online/ElapsedMillisecond.hpp"
#include "vavuzav/payment/PaymentStatus.hpp"
#include "vavuzav/scene/home/HomeSceneState.hpp"
#include "vavuzav/scene/partySelect/PartySelectFromKind.hpp"
#include "vavuzav/scene/storyQuest/ScenarioSourceKind.hpp"

namespace vavuzav::config {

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
using lang::Int;
using scene::storyQuest::ScenarioSourceKind;

// The weight of one place in a composed id. Changing it changes every quest, event quest and odds
// id built here, so it has to agree with the ids in the game's data.
constexpr Int kRadix = 1000;
// Every developer battle starts with the first party.
constexpr Int kPartyId = 1;
// The generator of a developer start state, fixed so that its draws repeat.
constexpr Int kRandomSeed = -940933545;
// A reloaded challenge dungeon quest's time limit: 30 minutes.
constexpr Int kChallengeDungeonTimeLimitMs = 1'800'000;

// compose(12, 3) is 12003. The low part is not checked and must stay within 0 to 999 for ids to be
// unambiguous: compose(1, 1000) and compose(2, 0) are both 2000. The high part fits up to 2147482
// with any such low part; 2147484 already wraps to a negative id.
Int compose(Int high, Int low) { return lang::wrapAdd(lang::wrapMul(high, kRadix), low); }

// Being noreturn, it can end a switch branch: the branch needs no return value and control cannot
// run on into the next case.
[[noreturn]] void invalidPlayMode() { throw lang::TextError("INVALID PLAY_MODE"); }

// The event's shown form opens the message, so the failing event can be read from the error. As it
// does not return, getEventMultiQuestId can end with this call.
[[noreturn]] void noCooperativeQuest(const EventIdKind& event) {
  throw lang::TextError(lang::show(event) + " は協力クエストが存在しないイベントです");
}

// For scenes that are entered as they are, without a loading task built here. The kind is taken by
// value so that temporaries are moved into the snapshot.
DevConfigTools::Snapshot sceneOf(const DevConfigTools::Status& status, SceneKind kind) {
  return {SnapshotKind::Scene{std::move(kind)}, status};
}

// The counterpart of sceneOf for a start that is a transition: the snapshot holds what comes next,
// such as a battle's loading, instead of a scene.
DevConfigTools::Snapshot changeScene(const DevConfigTools::Status& status, ChangeSceneNextKind next) {
  return {SnapshotKind::ChangeScene{std::move(next)}, status};
}

// The loading that starts a single-play quest with the first party from
// `source`, fresh: no suggested party, reload data or continuation.
ChangeSceneNextKind singleStart(SingleQuestIdKind quest, QuestSceneTransitionSource source, Int partyId = kPartyId) {
  // The party falls back to kPartyId when the caller gives none; only
  // getSingleBattleChangeSceneNextKind passes its own. A start that needs reload data or a
  // continuation cannot use this helper and builds the task itself, as
  // battleChallengeDungeonSnapShot does.
  return ChangeSceneNextKind::Loading{LoadingTaskKind{LoadingTaskKind::SingleBattleStart{
      std::move(quest), {partyId}, lang::None, std::move(source), lang::None, lang::None}}};
}

// Chapter 2, stage 3, node 4 gives the normal quest 2003004.
SingleQuestIdKind mainQuest(Int chapter, Int stage, Int node) {
  return SingleQuestIdKind::Normal{{DevConfigTools::convertToQuestId(chapter, stage, node)}};
}

ScenarioSourceKind mainStory(Int chapter, Int stage, Int node, bool flag,
                             const std::vector<master::generated::CharacterId>& characters) {
  // The transition source is fixed to the main quest, so this suits main chapters only;
  // characterStorySnapshot builds its own source because it must name the character and the
  // scenes.
  return ScenarioSourceKind::StoryQuest{mainQuest(chapter, stage, node),
                                        QuestSceneTransitionSource{QuestSceneTransitionSource::MainQuest{}}, flag,
                                        characters};
}

}  // namespace

Int DevConfigTools::convertToQuestId(Int chapter, Int stage, Int node) {
  // The inner call has to join chapter and stage first, so that the outer one shifts both: (1, 2,
  // 3) becomes 1002 and then 1002003.
  return compose(compose(chapter, stage), node);
}

Int DevConfigTools::convertToMultiNormalQuestId(Int chapter, Int stage, Int node) {
  return convertToQuestId(chapter, stage, node);
}

// An event id on its own has no second part, so it passes through unchanged; the quest number is
// joined to it in the composite function below.
Int DevConfigTools::convertToChallengeDungeonEventId(Int id) { return id; }

Int DevConfigTools::convertToChallengeDungeonEventQuestCompositeId(Int eventId, Int questNumber) {
  return compose(eventId, questNumber);
}

// Expects an id that is already composed, as convertToQuestId returns it. Neither the quest nor
// the party is checked for existence here.
ChangeSceneNextKind DevConfigTools::getSingleBattleChangeSceneNextKind(Int questId, Int partyId) {
  return singleStart(SingleQuestIdKind::Normal{{questId}},
                     QuestSceneTransitionSource{QuestSceneTransitionSource::MainQuest{}}, partyId);
}

SnapshotKind DevConfigTools::getSingleBattleSnapshotKind(Int questId, Int partyId) {
  // Gives only the kind, without a status; the caller has to pair the two to get a snapshot.
  return SnapshotKind::ChangeScene{getSingleBattleChangeSceneNextKind(questId, partyId)};
}

QuestSceneTransitionSource DevConfigTools::getQuestSceneTransitionSource(const EventIdKind& event,
                                                                         lang::Option<Int> value) {
  return QuestSceneTransitionSource::EventSingleQuestSelect{event, false, value};
}

SingleQuestIdKind DevConfigTools::getEventSingleQuestId(const EventIdKind& event, Int questNumber,
                                                        lang::Option<Int> oddsGroupId, lang::Option<Int> oddsId) {
  // Composed before the kind is examined, so toInt is applied to every event, including those
  // whose branch below throws. Event 7 with quest 2 gives 7002.
  const Int n = compose(common::data::quest::event::EventIdKindTools::toInt(event), questNumber);
  using E = EventIdKind;
  using S = SingleQuestIdKind;
  // The return type is spelled out because the branches return different alternatives, and a
  // visitor needs one common result type for all of them.
  return event.visit([&](const auto& e) -> SingleQuestIdKind {
    using C = std::decay_t<decltype(e)>;
    if constexpr (std::is_same_v<C, E::AdventEvent>) {
      return S::AdventEvent{{n}};
    } else if constexpr (std::is_same_v<C, E::RankingEvent>) {
      return S::RankingEvent{{n}};
    } else if constexpr (std::is_same_v<C, E::StoryEvent>) {
      return S::StoryEvent{{n}};
    } else if constexpr (std::is_same_v<C, E::DailyWeekEvent>) {
      // Both values are needed because they form a second composite id beside the quest's own:
      // group 5 and odds 2 give 5002. The other kinds ignore the two arguments, so callers may
      // pass them whatever the event is.
      if (oddsGroupId.isNone() || oddsId.isNone()) {
        throw lang::TextError("曜日クエストにはOddsGroupId, OddsIdの指定が必要です");
      }
      return S::DailyWeekEvent{{n},
                               lang::Some(common::data::quest::id::DailyWeekEventQuestOddsCompositeId{
                                   compose(oddsGroupId.get(), oddsId.get())})};
    } else if constexpr (std::is_same_v<C, E::ChallengeDungeonEvent>) {
      return S::ChallengeDungeonEvent{{n}};
    } else if constexpr (std::is_same_v<C, E::DailyExpManaEvent>) {
      // An event and a quest number do not identify a quest of this kind, as a stage id is needed
      // too, so the call fails whatever odds values are given.
      throw lang::TextError("経験値マナイベントにはステージIDの指定が必要です");
    } else if constexpr (std::is_same_v<C, E::WorldStoryEvent>) {
      return S::WorldStoryEvent{{n}};
    } else if constexpr (std::is_same_v<C, E::TowerDungeonEvent>) {
      return S::TowerDungeonEvent{{n}};
    } else {
      // Makes the last branch explicit: an event kind added to the variant stops the build here
      // until it gets a branch of its own, instead of being taken for an expert event.
      static_assert(std::is_same_v<C, E::ExpertSingleEvent>);
      return S::ExpertSingleEvent{{n}};
    }
  });
}

MultiQuestIdKind DevConfigTools::getEventMultiQuestId(const EventIdKind& event, Int questNumber) {
  const Int n = compose(common::data::quest::event::EventIdKindTools::toInt(event), questNumber);
  if (event.is<EventIdKind::AdventEvent>()) return MultiQuestIdKind::AdventEvent{{n}};
  // The co-op quest of a world-story event is its boss battle, which has its own id type, while
  // the single-play function above maps the same event to an ordinary quest. The number is
  // composed alike in both.
  if (event.is<EventIdKind::WorldStoryEvent>()) return MultiQuestIdKind::WorldStoryEventBossBattle{{n}};
  // Story events have a message of their own; the remaining kinds fall through to the general one.
  if (event.is<EventIdKind::StoryEvent>()) throw lang::TextError("ストーリーイベントは未実装です");
  noCooperativeQuest(event);
}

lang::Option<common::data::party::BattleCharacterData> DevConfigTools::generateDummyCharacter(
    const lang::Option<DummyCharacterSpecification>& specification) {
  // An absent specification stays an absent character, which lets a party list keep its empty
  // positions.
  if (specification.isNone()) return lang::None;
  const DummyCharacterSpecification& spec = specification.get();
  common::data::party::BattleCharacterData character;
  character.id = {spec.id};
  // Ranges are expanded one after another and not merged: {1, 4} then {3, 5} appends nodes 1, 2,
  // 3, 3, 4. A range whose min is not below its max adds nothing.
  for (const auto& range : spec.abilities) {
    // Counted in 64 bits so that a range ending at the largest integer ends.
    for (std::int64_t n = range.min; n < range.max; ++n) {
      // The cast back loses nothing, since n lies between two values of the narrower type.
      character.mana_node_ids.push_back(
          common::data::ability::mana::ManaNodeMultipliedIdTools::create(spec.id, 1, static_cast<Int>(n)));
    }
  }
  return lang::Some(std::move(character));
}

common::data::party::BattleParty DevConfigTools::generateDummyBattleParty(
    const DummyBattlePartySpecification& specification) {
  common::data::party::BattleParty party;
  // One entry is pushed for each entry given, empty ones included, so positions match the
  // specification. The lengths of the two lists are neither checked nor evened out; the caller
  // must supply as many as a party needs.
  for (const auto& c : specification.mainCharacters) party.characters.push_back(generateDummyCharacter(c));
  for (const auto& c : specification.unisonCharacters) party.unison_characters.push_back(generateDummyCharacter(c));
  party.equipments.assign(3, lang::None);
  return party;
}

common::data::cooperation::Mate DevConfigTools::generateDummyMate(const DummyMateSpecification& specification) {
  common::data::cooperation::Mate mate;
  // Comes first because an invalid id throws here, before anything else is built, and because the
  // connection id below is made from the resulting value rather than from the raw number.
  mate.viewerId = common::data::player::ViewerIdTools::make(specification.id);
  mate.connectionId = {lang::numberToText(mate.viewerId.value)};
  mate.autoplayMode = {true};
  mate.autoskillMode = {1};
  mate.autoSpeedLevel = {1};
  mate.name = specification.name;
  mate.playerRoleKind = {1};
  mate.rank = {specification.rank};
  mate.degreeId = common::data::degree::DegreeConstants::INITITIAL_DEGREE_ID;
  mate.state = common::data::cooperation::ReadyState::Ready;
  // The mate's two lists are copied into a party specification, so a mate's party follows the same
  // rules as one made directly.
  mate.party = generateDummyBattleParty({specification.mainCharacters, specification.unisonCharacters});
  // Taken from the specification, not from a clock, so the caller decides the entry time and can
  // repeat it.
  mate.entryTime = specification.appTime;
  return mate;
}

DevConfigTools::Status DevConfigTools::createLogicStatus(const common::data::save::LoadedData& data,
                                                         const core::DevConfig& config,
                                                         const lang::Clock& deviceClock) {
  // Each call makes a separate status, so a change to one does not reach another. The steps below
  // fill it, and the resident groups come last because they are worked out from it.
  auto status = std::make_shared<context::reproduce::LogicStatus>();
  status->paymentStatus = lang::Some(payment::PaymentStatus{payment::PaymentStatus::Unsupported{}});
  *status->backSceneKinds = {SceneKind{SceneKind::Title{false}}, SceneKind{SceneKind::Home{lang::None}}};
  // The same seed in every status means that two starts making the same draws get the same values.
  status->random = common::random::Xorshift(kRandomSeed);
  status->loadedData = lang::Some(data);
  // Without configured commands, the list stays as the new status made it.
  if (config.signedUpOperationCommands) status->reservedDebugCommands = *config.signedUpOperationCommands;
  // The device clock is read once, here; the status starts from that moment and not from when a
  // snapshot is later used.
  status->currentTime = lang::Some(context::clock::ComplexTime(common::time::AppTime::now(deviceClock), 0));
  status->applicationOption =
      lang::Some(common::data::localStore::LocalStoreDefaults::applicationOption(config.initialBgmVolume));
  status->miscData = lang::Some(common::data::localStore::LocalStoreDefaults::miscData());
  // Last: the resident groups follow from the status as built, so a
  // snapshot over it counts the global data as loaded and the held
  // commands that wait for it run.
  context::reproduce::LogicStatusTools::applyLoadedAssets(
      *status, asset::AssetGroupResolver::getResidentGroups(
                   context::reproduce::LogicStatusTools::isBeforeTutorialDownload(*status)));
  return status;
}

// The general form for a scene kind the caller has built; most of the functions after it fix the
// kind or build it from numbers.
DevConfigTools::Snapshot DevConfigTools::sceneSnapshot(const Status& status, const SceneKind& kind) {
  return sceneOf(status, kind);
}

DevConfigTools::Snapshot DevConfigTools::minigameSnapShot(const Status& status) {
  return sceneOf(status, SceneKind::Minigame{});
}

DevConfigTools::Snapshot DevConfigTools::dialogTestSanpshot(const Status& status) {
  return sceneOf(status, SceneKind::DialogTest{});
}

DevConfigTools::Snapshot DevConfigTools::chapterSelectSanpshot(const Status& status) {
  using scene::home::HomeSceneState;
  // Chapter selection is a state inside the home scene, not a scene of its own, so home is given
  // an explicit state here.
  return sceneOf(status, SceneKind::Home{lang::Some(HomeSceneState{HomeSceneState::ChapterSelect{lang::None}})});
}

DevConfigTools::Snapshot DevConfigTools::stageSelectSnapshot(const Status& status, Int chapter) {
  // The chapter is used as given, without a range check and without unleashing it;
  // stageSelectFromChapter adds the command for that.
  return sceneOf(status, SceneKind::StageSelect{SingleChapterIdKind::Main{{chapter}}});
}

DevConfigTools::Snapshot DevConfigTools::stageSelectFromChapter(const Status& status,
                                                                std::vector<context::debug::GlobalDebugInput>& commands,
                                                                Int chapter) {
  using Q = context::debug::QuestManipulateDebugInput;
  // The position is the chapter number minus one, so the entries must stay in chapter order.
  static const Q kChapters[] = {Q::UnleashChapter1{}, Q::UnleashChapter2{}, Q::UnleashChapter3{}, Q::UnleashChapter4{},
                                Q::UnleashChapter5{}, Q::UnleashChapter6{}, Q::UnleashChapter7{}};
  // Keeps the index within 0 to 6: chapter 7 reads the last entry, while 0 or 8 skips the table
  // and still gets its stage selection. A longer table needs this bound raised with it.
  if (chapter >= 1 && chapter <= 7) {
    // The command goes into the caller's list, not into the status, so it has no effect until the
    // caller passes that list on to be run.
    commands.push_back(context::debug::GlobalDebugInput::QuestManipulate{kChapters[chapter - 1]});
  }
  return stageSelectSnapshot(status, chapter);
}

DevConfigTools::Snapshot DevConfigTools::partySelctSnapshot(const Status& status, Int chapter, Int stage, Int node) {
  // The chapter is used twice, in the quest id and in the stage-select asset group, so that the
  // group belongs to the chapter the quest is in.
  return sceneOf(status,
                 SceneKind::PartySelect{mainQuest(chapter, stage, node),
                                        QuestSceneTransitionSource{QuestSceneTransitionSource::MainQuest{}},
                                        {asset::AssetGroupKind::StageSelect{SingleChapterIdKind::Main{{chapter}}}},
                                        scene::partySelect::PartySelectFromKind::QuestSelect});
}

DevConfigTools::Snapshot DevConfigTools::partyEditSnapshot(const Status& status) {
  using common::data::scene::character::CharacterListMode;
  using common::data::scene::character::CharacterSceneState;
  // Party editing is reached through the character scene, with its list in edit mode and the party
  // marked as not yet modified.
  return sceneOf(
      status, SceneKind::Character{CharacterSceneState::CharacterList{CharacterListMode::Edit{lang::None}}, lang::None,
                                   common::data::party::PartyEditingState::NotModified{}, lang::None});
}

DevConfigTools::Snapshot DevConfigTools::storySnapShot(const Status& status, Int chapter, Int stage, Int node) {
  // The short form of storyQuestSnapshot, with the flag off and no characters.
  return storyQuestSnapshot(status, chapter, stage, node, false, {});
}

DevConfigTools::Snapshot DevConfigTools::storyQuestSnapshot(
    const Status& status, Int chapter, Int stage, Int node, bool flag,
    const std::vector<master::generated::CharacterId>& characters) {
  return sceneOf(status, SceneKind::StoryQuest{mainStory(chapter, stage, node, flag, characters)});
}

DevConfigTools::Snapshot DevConfigTools::characterStorySnapshot(
    const Status& status, Int characterQuestId, Int characterId, const std::vector<SceneKind>& scenes, bool flag,
    const std::vector<master::generated::CharacterId>& characters) {
  // The character quest id is used as it stands, not composed from parts. The character id goes
  // only into the transition source, next to the scenes, and nothing here checks that the quest
  // belongs to that character.
  return sceneOf(
      status, SceneKind::StoryQuest{ScenarioSourceKind{ScenarioSourceKind::StoryQuest{
                  SingleQuestIdKind::Character{{characterQuestId}},
                  QuestSceneTransitionSource{QuestSceneTransitionSource::CharacterQuestSelect{{characterId}, scenes}},
                  flag, characters}}});
}

DevConfigTools::Snapshot DevConfigTools::battleSnapShot(const Status& status, Int playMode, Int a, Int b, Int c) {
  using S = SingleQuestIdKind;
  // Modes 4 to 6 share this: the event that b names also becomes the source of the transition,
  // with no extra value.
  const auto fromEvent = [&](EventIdKind event) { return getQuestSceneTransitionSource(event, lang::None); };
  switch (playMode) {
    case 1:
      return changeScene(
          status, singleStart(mainQuest(a, b, c), QuestSceneTransitionSource{QuestSceneTransitionSource::MainQuest{}}));
    case 2:
      // A co-op battle begins at the meet-up scene, so this mode yields a scene and not a loading
      // task.
      return sceneOf(status,
                     SceneKind::MultiBattleMeetUp{MultiQuestIdKind::Normal{{convertToMultiNormalQuestId(a, b, c)}}});
    case 3:
      // The id is composed like a main quest's but wrapped as a boss battle, and the source marks
      // the boss battle as played alone.
      return changeScene(status, singleStart(S::BossBattle{{convertToMultiNormalQuestId(a, b, c)}},
                                             QuestSceneTransitionSource::BossBattleAsSingle{false}));
    case 4:
      // From here to mode 6 the argument a is ignored. With b = 5 and c = 2 the quest is 5002 and
      // the event is 5.
      return changeScene(status, singleStart(S::ChallengeDungeonEvent{{compose(b, c)}},
                                             fromEvent(EventIdKind::ChallengeDungeonEvent{{b}})));
    case 5:
      return changeScene(status,
                         singleStart(S::AdventEvent{{compose(b, c)}}, fromEvent(EventIdKind::AdventEvent{{b}})));
    case 6:
      return changeScene(status,
                         singleStart(S::RankingEvent{{compose(b, c)}}, fromEvent(EventIdKind::RankingEvent{{b}})));
    default:
      invalidPlayMode();
  }
}

DevConfigTools::Snapshot DevConfigTools::eventBattleQuestSnapShot(const Status& status, const EventIdKind& event,
                                                                  Int playMode, Int questNumber, Int oddsGroupId,
                                                                  Int oddsId) {
  switch (playMode) {
    case 1:
      // Both odds values are plain integers wrapped as present, so the missing-odds failure cannot
      // occur on this path; the daily experience and mana event still throws.
      return changeScene(
          status, singleStart(getEventSingleQuestId(event, questNumber, lang::Some(oddsGroupId), lang::Some(oddsId)),
                              getQuestSceneTransitionSource(event, lang::None)));
    case 2:
      // Events without a co-op quest fail inside getEventMultiQuestId, with its messages and not
      // with the play-mode one.
      return sceneOf(status, SceneKind::MultiBattleMeetUp{getEventMultiQuestId(event, questNumber)});
    case 3:
      if (const auto* world = event.getIf<EventIdKind::WorldStoryEvent>()) {
        // The world-story boss battle has a separate single-play type that getEventSingleQuestId
        // does not produce, so the id is composed here from the event's own number.
        return changeScene(
            status,
            singleStart(SingleQuestIdKind::WorldStoryEventBossBattle{{compose(world->value.value, questNumber)}},
                        getQuestSceneTransitionSource(event, lang::None)));
      }
      invalidPlayMode();
    default:
      invalidPlayMode();
  }
}

DevConfigTools::Snapshot DevConfigTools::battleChallengeDungeonSnapShot(const Status& status, Int eventId,
                                                                        Int questNumber, Int terrainIndex,
                                                                        Int zoneIndex,
                                                                        const common::data::party::BattleParty& party,
                                                                        const lang::Clock& clock,
                                                                        platform::random::UniformRandomSource& random) {
  using common::data::battle::restore::BattleContinuationData;
  using common::data::battle::restore::BattleReloadTaskData;
  // Braced members are evaluated in order, so the play id is made first and the clock is then read
  // again for the time; with a running clock the two may differ slightly.
  BattleReloadTaskData reload{
      {common::tools::UIDUtil::createUID(clock, random)}, party, common::time::AppTime::now(clock), lang::None};
  // Written out in full because singleStart leaves the reload data and the continuation empty. The
  // party id is still filled in, while the party itself travels in the reload data.
  return changeScene(
      status, ChangeSceneNextKind::Loading{LoadingTaskKind{LoadingTaskKind::SingleBattleStart{
                  SingleQuestIdKind::ChallengeDungeonEvent{
                      {convertToChallengeDungeonEventQuestCompositeId(eventId, questNumber)}},
                  {kPartyId},
                  lang::None,
                  getQuestSceneTransitionSource(
                      EventIdKind::ChallengeDungeonEvent{{convertToChallengeDungeonEventId(eventId)}}, lang::None),
                  lang::Some(std::move(reload)),
                  lang::Some(BattleContinuationData::createDummy(
                      terrainIndex, zoneIndex, online::ElapsedMillisecond{kChallengeDungeonTimeLimitMs}))}}});
}

}  // namespace vavuzav::config
