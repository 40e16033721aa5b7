// The developer scene jumps: every jump but Title changes the current scene
// with its next step and back-stack rule.
#include <ctime>
#include <type_traits>
#include <utility>
#include <vector>

#include "vavuzav/common/data/battle/BattleSceneKind.hpp"
#include "vavuzav/common/data/battle/BattleSource.hpp"
#include "vavuzav/common/data/battle/MultiBattleSource.hpp"
#include "vavuzav/common/data/battle/restore/BattleReloadTaskData.hpp"
#include "vavuzav/common/data/battle/restore/MultiBattleSceneValues.hpp"
#include "vavuzav/common/data/battle/restore/SingleBattleSceneSource.hpp"
#include "vavuzav/common/data/battle/restore/SingleBattleSceneValues.hpp"
#include "vavuzav/common/data/character/evolution/EvolutionSceneParameter.hpp"
#include "vavuzav/common/data/cooperation/Mate.hpp"
#include "vavuzav/common/data/degree/DegreeConstants.hpp"
#include "vavuzav/common/data/event/EventRepository.hpp"
#include "vavuzav/common/data/party/PartyLogic.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/data/quest/event/EventIdKind.hpp"
#include "vavuzav/common/data/quest/event/ExpertSingleEventLogic.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKind.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"
#include "vavuzav/common/data/quest/transition/QuestSceneTransitionSource.hpp"
#include "vavuzav/common/data/scene/ChangeSceneBackKind.hpp"
#include "vavuzav/common/data/scene/ChangeSceneNextKind.hpp"
#include "vavuzav/common/data/scene/ChangeSceneOrLoading.hpp"
#include "vavuzav/common/data/scene/LoadingTaskKind.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/common/data/scene/TransitionRouterResult.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/debug/ChangeSceneDebugInput.hpp"
#include "vavuzav/context/debug/GlobalDebugCommandInterpreter.hpp"
#include "vavuzav/context/debug/KindIs.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/scene/characterGet/CharacterGetKind.hpp"
#include "vavuzav/scene/storyQuest/ScenarioSourceKind.hpp"

namespace vavuzav::context::debug {

namespace {

using common::data::scene::ChangeSceneBackKind;
using common::data::scene::ChangeSceneNextKind;
using common::data::scene::ChangeSceneOrLoading;
using common::data::scene::SceneKind;
using scene::home::HomeSceneState;

// 1 May 2019, 00:00:00 in the device's local time zone.
common::time::AppTime limitedLoginBonusTime() {
  // Each field follows the C calendar conventions: tm_year counts from 1900, so 2019 is stored as
  // 119, and tm_mon counts from zero, so 4 is May. The fields left out stay zero through the
  // braces, which gives midnight.
  std::tm local{};
  local.tm_year = 2019 - 1900;
  local.tm_mon = 4;
  local.tm_mday = 1;
  // A negative value makes mktime work out for itself whether daylight saving applies on that
  // date; zero would assert that it does not and could shift the result by an hour in some zones.
  local.tm_isdst = -1;
  // mktime returns whole seconds, so they are scaled to milliseconds. The cast comes first so that
  // the multiplication is done in double and not in time_t.
  return common::time::AppTime::make(static_cast<double>(std::mktime(&local)) * 1000);
}

// The follow-up step for the jumps whose scene needs to be told where to go when it ends. Home
// gets no explicit state here, unlike the Home jump below, which names one.
ChangeSceneOrLoading homeAfterwards() { return ChangeSceneOrLoading::Scene{SceneKind{SceneKind::Home{lang::None}}}; }

}  // namespace

// Runs one developer jump. Title and QuestStart leave early, because the first uses the state's
// own title entrance and the second must look up its quest before it knows which scene fits. The
// others are dispatched on their type in the visitor and end in a single call of the local helper
// go.
void GlobalDebugCommandInterpreter::executeChangeScene(const ChangeSceneDebugInput& command) {
  using D = ChangeSceneDebugInput;
  if (command.is<D::Title>()) {
    logic().state()->gotoTitleScene();
    return;
  }
  if (const auto* quest = command.getIf<D::QuestStart>()) {
    questStart(quest->value);
    return;
  }
  const ChangeSceneBackKind addCurrent = ChangeSceneBackKind::AddCurrent{};
  // The visitor is compiled once for each command type, and `if constexpr` drops the branches that
  // do not match. That is needed because `value` has a different type from command to command and
  // some branches use none. There is no final else, so a command type without a branch compiles
  // and does nothing: a new jump needs its own branch here.
  command.visit([&](const auto& c) {
    using C = std::decay_t<decltype(c)>;
    // Wraps a plain scene as the next step, so the branches only choose a scene and a back rule. A
    // jump that needs a loading task cannot use it; questStart builds that kind itself.
    const auto go = [&](SceneKind next, const ChangeSceneBackKind& back) {
      changeSceneWithDetail(ChangeSceneNextKind::Scene{std::move(next)}, back);
    };
    if constexpr (is<C, D::Blank>) {
      go(SceneKind::DebugBlank{}, ChangeSceneBackKind::Empty{});
    } else if constexpr (is<C, D::Home>) {
      // Both arms are spelled out as HomeSceneState because the conditional operator needs one
      // common type, and FullshotDebug and Main are different types.
      go(SceneKind::Home{lang::Some(c.value ? HomeSceneState{HomeSceneState::FullshotDebug{}}
                                            : HomeSceneState{HomeSceneState::Main{}})},
         addCurrent);
    } else if constexpr (is<C, D::TownCharDeploy>) {
      go(SceneKind::Home{lang::Some(HomeSceneState{HomeSceneState::TownCharDeployDebug{c.value}})}, addCurrent);
    } else if constexpr (is<C, D::CharacterEvolution>) {
      // Two separate transitions are set up here. nextKind and sceneBackKind travel inside the
      // parameter and describe the step after the evolution scene, while the back rule given to go
      // belongs to the jump into it. Both use FromTitle, and the character is shown at level 1.
      common::data::character::evolution::EvolutionSceneParameter parameter;
      parameter.characterId = c.value;
      parameter.level = {1};
      parameter.nextKind = homeAfterwards();
      parameter.sceneBackKind = ChangeSceneBackKind{ChangeSceneBackKind::FromTitle{}};
      go(SceneKind::Evolution{std::move(parameter)}, ChangeSceneBackKind::FromTitle{});
    } else if constexpr (is<C, D::GachaJoinMovie>) {
      using scene::characterGet::CharacterGetKind;
      // The router result holds the step after the join movie, which is home with the FromTitle
      // rule. The jump into the movie has a different rule, Empty, so the two must not be merged.
      common::data::scene::TransitionRouterResult router;
      router.nextKind = homeAfterwards();
      router.backKind = ChangeSceneBackKind{ChangeSceneBackKind::FromTitle{}};
      // The list holds a single character, the one the command names, marked as a new entry so
      // that there is a join movie kind to play.
      CharacterGetKind kind = CharacterGetKind::General{
          {scene::characterGet::CharacterGetCharacterInfo{c.value,
                                                          common::data::character::joinMovie::JoinMovieKind::NewEntry}},
          0,
          router,
          scene::characterGet::CharacterGetBgmKind::Continuation,
          {}};
      go(SceneKind::CharacterGetJoinMovie{std::move(kind)}, ChangeSceneBackKind::Empty{});
    } else if constexpr (is<C, D::Minigame>) {
      go(SceneKind::Minigame{}, addCurrent);
    } else if constexpr (is<C, D::DebugTop>) {
      go(SceneKind::DebugTop{}, addCurrent);
    } else if constexpr (is<C, D::PracticeQuestSelect>) {
      go(SceneKind::PracticeQuestSelect{}, addCurrent);
    } else if constexpr (is<C, D::EquipmentList>) {
      go(SceneKind::EquipmentList{{0}, lang::None}, addCurrent);
    } else if constexpr (is<C, D::LimitedLoginBonus>) {
      std::vector<common::data::bonus::LoginBonusKey> keys{{{"start_dash"}, {3}}};
      // The bonus scene is given a fixed key and a fixed time instead of the player's own bonus
      // state, so the jump asks for the same bonus on every run.
      go(SceneKind::LimitedLoginBonus{std::move(keys), limitedLoginBonusTime(), lang::Option<SceneKind>(lang::None)},
         addCurrent);
    } else if constexpr (is<C, D::BoxGacha>) {
      go(SceneKind::BoxGacha{c.value, lang::None}, addCurrent);
    } else if constexpr (is<C, D::FlowTest>) {
      go(SceneKind::FlowTest{}, addCurrent);
    } else if constexpr (is<C, D::Any>) {
      // The command holds its scene indirectly, so the value must be set before it gets here; the
      // scene is copied and the command stays unchanged.
      go(*c.value, addCurrent);
    }
    // Title and QuestStart are handled above.
  });
}

namespace {

using common::data::quest::event::EventIdKind;
using common::data::quest::id::SingleQuestIdKind;
using common::data::quest::transition::QuestSceneTransitionSource;

// The composite id a single quest id carries.
lang::Int compositeOf(const SingleQuestIdKind& quest) {
  // The quest kinds come in two shapes: some wrap their id in `value`, the others carry it in
  // `p0`. The requires test picks the shape at compile time, so a new kind with neither member
  // fails to build instead of yielding a wrong id.
  return quest.visit([](const auto& q) -> lang::Int {
    if constexpr (requires { q.value.value; }) {
      return q.value.value;
    } else {
      return q.p0.value;
    }
  });
}

// Where the jump's quest says it came from: the event id is the composite
// id over 1,000, tolerantly floored.
QuestSceneTransitionSource transitionSourceOf(const SingleQuestIdKind& quest, global::GlobalLogic& facade) {
  // Dividing by 1000.0 keeps the fraction for the floor to remove: a composite id of 12034 gives
  // 12.034 and so event 12. The value is computed for every kind, but only the event branches
  // below use it.
  const lang::Int e = common::math::tolerantFloor(compositeOf(quest) / 1000.0);
  // Builds the source shared by all event branches. Points stay None unless a branch passes them,
  // which only the expert event does.
  const auto event = [](EventIdKind kind, lang::Option<lang::Int> points = lang::None) {
    return QuestSceneTransitionSource{QuestSceneTransitionSource::EventSingleQuestSelect{std::move(kind), false, points}};
  };
  using S = SingleQuestIdKind;
  // The return type is written out because the branches return different source types, and each
  // must convert to the common one for the visit to have a single result.
  return quest.visit([&](const auto& q) -> QuestSceneTransitionSource {
    using C = std::decay_t<decltype(q)>;
    if constexpr (is<C, S::Ex>) {
      return QuestSceneTransitionSource::ExQuest{};
    } else if constexpr (is<C, S::BossBattle>) {
      return QuestSceneTransitionSource::BossBattleAsSingle{false};
    } else if constexpr (is<C, S::AdventEvent>) {
      return event(EventIdKind::AdventEvent{{e}});
    } else if constexpr (is<C, S::RankingEvent>) {
      return event(EventIdKind::RankingEvent{{e}});
    } else if constexpr (is<C, S::StoryEvent>) {
      return event(EventIdKind::StoryEvent{{e}});
    } else if constexpr (is<C, S::DailyWeekEvent>) {
      return event(EventIdKind::DailyWeekEvent{{e}});
    } else if constexpr (is<C, S::DailyExpManaEvent>) {
      return event(EventIdKind::DailyExpManaEvent{{e}});
    } else if constexpr (is<C, S::ChallengeDungeonEvent>) {
      return event(EventIdKind::ChallengeDungeonEvent{{e}});
    } else if constexpr (is<C, S::WorldStoryEvent> || is<C, S::WorldStoryEventBossBattle>) {
      // A world story event's boss battle has its own quest kind but belongs to the same event, so
      // both kinds lead back to the same event source.
      return event(EventIdKind::WorldStoryEvent{{e}});
    } else if constexpr (is<C, S::TowerDungeonEvent>) {
      return event(EventIdKind::TowerDungeonEvent{{e}});
    } else if constexpr (is<C, S::ExpertSingleEvent>) {
      // The one branch that needs more than the id: the daily challenge points are read from the
      // event found under the derived number and handed on with the source.
      const auto points = facade.getEventRepositoryLogic()->getExpertSingleEvent(e)->getDailyChallengePoint();
      return event(EventIdKind::ExpertSingleEvent{{e}}, lang::Some(points));
    } else {
      // Normal, Character, Tutorial, Practice and the skill previews.
      return QuestSceneTransitionSource::MainQuest{};
    }
  });
}

}  // namespace

// Starts a single quest straight away. The quest data decides the route: a battle goes through a
// loading task with the player's current party, and any other quest opens the story scene
// directly. Both routes carry the same transition source and use the Empty back rule.
void GlobalDebugCommandInterpreter::questStart(const SingleQuestIdKind& questId) {
  const auto quest = globalLogic->getQuestRepository()->getQuest(common::data::quest::id::QuestIdGroupKind::Single{questId});
  const auto source = transitionSourceOf(questId, *globalLogic);
  const auto player = globalLogic->get_player();
  if (quest->isBattle()) {
    using common::data::scene::LoadingTaskKind;
    changeSceneWithDetail(ChangeSceneNextKind::Loading{LoadingTaskKind{LoadingTaskKind::SingleBattleStart{
                              questId, player->get_currentPartyId(), lang::None, source, lang::None, lang::None}}},
                          ChangeSceneBackKind::Empty{});
  } else {
    using scene::storyQuest::ScenarioSourceKind;
    // The third value is true while the player has not cleared the quest, so it depends on the
    // player's progress at the moment of the jump.
    changeSceneWithDetail(
        ChangeSceneNextKind::Scene{SceneKind{SceneKind::StoryQuest{
            ScenarioSourceKind{ScenarioSourceKind::StoryQuest{questId, source, !quest->isCleared(*player), {}}}}}},
        ChangeSceneBackKind::Empty{});
  }
}

}  // namespace vavuzav::context::debug

namespace vavuzav::context::debug {

// Starts the battle on screen again with another party. It reads everything else from the running
// battle's scene values, so it does nothing when the scene is not a battle, or when a cooperative
// battle did not come from a MultiQuest source. Both routes leave the back stack as it is through
// NotChange, since the player stays in the same place.
void GlobalDebugCommandInterpreter::reloadBattleScene(const SceneKind& scene, lang::Int partyId) {
  const auto* battle = scene.getIf<SceneKind::Battle>();
  if (battle == nullptr) return;
  const auto player = globalLogic->get_player();
  const common::data::party::PartyId party{partyId};
  // Only the single battle's reload data uses this resolved party; the cooperative route passes
  // the party id on instead.
  const auto battleParty = player->getParty(party)->getBattleParty();
  using common::data::battle::BattleSceneKind;
  using common::data::scene::LoadingTaskKind;
  const BattleSceneKind& kind = *battle->value;
  if (const auto* single = kind.getIf<BattleSceneKind::Single>()) {
    const auto& v = *single->value->values;
    // The play id and start time are taken over from the running battle, so the restart continues
    // the same play, and only the party is new. The autoplay data is carried over too.
    common::data::battle::restore::BattleReloadTaskData reload{v.playId, battleParty, v.startTime,
                                                                lang::Some(v.source.autoplayData)};
    logic().state()->changeSceneWithLoading(
        LoadingTaskKind::SingleBattleStart{v.questId, party, v.suggestedParty, *v.transitionSource, lang::Some(reload),
                                           v.continuationData},
        ChangeSceneBackKind::NotChange{});
    return;
  }
  // Single returned above, so the kind is read as Cooperative from here on.
  const auto& values = *kind.as<BattleSceneKind::Cooperative>().p0;
  const auto* multi = values.transitionSource->getIf<QuestSceneTransitionSource::MultiQuest>();
  if (multi == nullptr) return;
  const auto& own = values.source.myBattleSource.autoplayData;
  // The player's own mate comes first and is built anew with the chosen party, keeping the
  // autoplay settings of the running battle. The other mates are added behind it with the parties
  // they already had.
  std::vector<common::data::cooperation::Mate> mates{player->getMate(multi->p1.connectionId, party, own.autoButtonMode,
                                                                     own.autoskillMode, own.autoSpeedLevel)};
  for (const auto& other : values.source.otherBattleSources) {
    // Both values are unwrapped below, so a source that lacks either one is left out of the new
    // battle's mates.
    if (other.viewerId.isNone() || other.entryTime.isNone()) continue;
    common::data::cooperation::Mate mate;
    mate.viewerId = other.viewerId.get();
    mate.name = other.username;
    mate.playerRoleKind = other.playerRoleKind;
    // Rank and degree are fixed values and are not read from the battle source, so a mate's real
    // ones do not appear after the reload.
    mate.rank = {1};
    mate.degreeId = common::data::degree::DegreeConstants::INITITIAL_DEGREE_ID;
    mate.party = other.party;
    mate.autoplayMode = other.autoplayData.autoButtonMode;
    mate.autoskillMode = other.autoplayData.autoskillMode;
    mate.autoSpeedLevel = other.autoplayData.autoSpeedLevel;
    mate.connectionId = other.id;
    // Each mate is entered as ready, as the battle is started directly from this list.
    mate.state = common::data::cooperation::ReadyState::Ready;
    mate.entryTime = other.entryTime.get();
    mates.push_back(std::move(mate));
  }
  logic().state()->changeSceneWithLoading(LoadingTaskKind::MultiBattleStart{multi->p1, party, std::move(mates), multi->p2},
                                          ChangeSceneBackKind::NotChange{});
}

}  // namespace vavuzav::context::debug
