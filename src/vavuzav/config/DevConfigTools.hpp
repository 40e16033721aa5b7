#pragma once
// Tools for development builds: the logic states and snapshots a
// development build starts from (a chosen scene, story or battle instead of
// the splash scene), quest ids composed from their parts, dummy co-op mates,
// battle parties and battle characters, and the fake server's default
// settings. Nothing of the release build calls them but those settings.
//
// Composite ids are mixed-radix numbers in 32-bit integers, most
// significant part first: with a stage node (chapter x 1000 + stage) x 1000
// + node, without one event id x 1000 + quest number. Like every integer of
// the game rules they wrap instead of overflowing.
//
// Failures that carry only a text (a play mode or an event kind without the
// quest asked for) are lang::TextError; an invalid mate id is ClientError
// 5230.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Clock.hpp"
#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "platform/random/UniformRandomSource.hpp"
#include "vavuzav/common/data/cooperation/MateFwd.hpp"
#include "vavuzav/common/data/party/BattleCharacterData.hpp"
#include "vavuzav/common/data/party/BattlePartyFwd.hpp"
#include "vavuzav/common/data/quest/event/EventIdKindFwd.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKindFwd.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKindFwd.hpp"
#include "vavuzav/common/data/quest/transition/QuestSceneTransitionSourceFwd.hpp"
#include "vavuzav/common/data/save/LoadedDataFwd.hpp"
#include "vavuzav/common/data/scene/ChangeSceneNextKindFwd.hpp"
#include "vavuzav/common/data/scene/SceneKindFwd.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/config/DummyRemoteDefaults.hpp"
#include "vavuzav/context/debug/GlobalDebugInputFwd.hpp"
#include "vavuzav/context/reproduce/LogicStatusFwd.hpp"
#include "vavuzav/context/reproduce/SnapshotImplFwd.hpp"
#include "vavuzav/context/reproduce/SnapshotKindFwd.hpp"
#include "vavuzav/master/generated/CharacterId.hpp"

namespace vavuzav::config {

namespace core {
class DevConfig;
}

class DevConfigTools {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.config.DevConfigTools";
  // A toolbox of static operations only.
  DevConfigTools() = delete;

  using Status = std::shared_ptr<context::reproduce::LogicStatus>;
  using Snapshot = context::reproduce::SnapshotImpl;

  // The fake server's settings: the numeric loopback address, port 9090,
  // made at start-up; the offline developer variant takes them.
  static inline std::shared_ptr<context::remote::dummy::DummyRemoteConfig>& dummyRemoteConfig =
      DummyRemoteDefaults::dummyRemoteConfig;

  // Quest ids.
  static lang::Int convertToQuestId(lang::Int chapter, lang::Int stage, lang::Int node);
  // The same composition, for co-op normal and boss-battle quests.
  static lang::Int convertToMultiNormalQuestId(lang::Int chapter, lang::Int stage, lang::Int node);
  static lang::Int convertToChallengeDungeonEventId(lang::Int id);
  static lang::Int convertToChallengeDungeonEventQuestCompositeId(lang::Int eventId, lang::Int questNumber);
  // The loading that starts main quest `questId` with party `partyId`, with
  // no suggested party, reload data or continuation.
  static common::data::scene::ChangeSceneNextKind getSingleBattleChangeSceneNextKind(lang::Int questId,
                                                                                     lang::Int partyId);
  static context::reproduce::SnapshotKind getSingleBattleSnapshotKind(lang::Int questId, lang::Int partyId);
  // Coming from the event's quest selection.
  static common::data::quest::transition::QuestSceneTransitionSource getQuestSceneTransitionSource(
      const common::data::quest::event::EventIdKind& event, lang::Option<lang::Int> value);
  // The single-play quest `questNumber` of the event. A day-of-week quest
  // needs both odds values (odds group id x 1000 + odds id); a daily
  // experience and mana quest cannot be named this way.
  static common::data::quest::id::SingleQuestIdKind getEventSingleQuestId(
      const common::data::quest::event::EventIdKind& event, lang::Int questNumber, lang::Option<lang::Int> oddsGroupId,
      lang::Option<lang::Int> oddsId);
  // The co-op quest `questNumber` of an advent or world-story event.
  static common::data::quest::id::MultiQuestIdKind getEventMultiQuestId(
      const common::data::quest::event::EventIdKind& event, lang::Int questNumber);

  // Dummy records.
  // Integers from min up to, not including, max.
  struct IntRange {
    lang::Int min = 0;
    lang::Int max = 0;
  };
  struct DummyCharacterSpecification {
    lang::Int id = 0;
    std::vector<IntRange> abilities;
  };
  using DummyCharacters = std::vector<lang::Option<DummyCharacterSpecification>>;
  struct DummyBattlePartySpecification {
    DummyCharacters mainCharacters;
    DummyCharacters unisonCharacters;
  };
  struct DummyMateSpecification {
    double id = 0;
    std::string name;
    lang::Int rank = 0;
    DummyCharacters mainCharacters;
    DummyCharacters unisonCharacters;
    common::time::AppTime appTime;
  };
  // A fresh character (no evolution, experience, episodes, soul or limit
  // break) whose mana nodes are, for each range in order and each n of it
  // in ascending order, node n of its board 1; none for none.
  static lang::Option<common::data::party::BattleCharacterData> generateDummyCharacter(
      const lang::Option<DummyCharacterSpecification>& specification);
  // The characters in specification order and three empty equipment slots.
  static common::data::party::BattleParty generateDummyBattleParty(const DummyBattlePartySpecification& specification);
  // A ready mate on autoplay with the initial title, connected under its
  // id's text; ClientError 5230 for an id that is not a valid viewer id.
  static common::data::cooperation::Mate generateDummyMate(const DummyMateSpecification& specification);

  // A new status past the global load: the loaded data, the back stack to
  // the title and home, payment unsupported, the generator's fixed seed,
  // the configuration's start commands held (they run when the root logic
  // next applies its held commands), the device clock's time, the default
  // option and miscellany, and the resident groups loaded.
  static Status createLogicStatus(const common::data::save::LoadedData& data, const core::DevConfig& config,
                                  const lang::Clock& deviceClock);

  // Snapshots over `status`; every battle starts with party 1.
  static Snapshot sceneSnapshot(const Status& status, const common::data::scene::SceneKind& scene);
  static Snapshot minigameSnapShot(const Status& status);
  static Snapshot dialogTestSanpshot(const Status& status);
  static Snapshot chapterSelectSanpshot(const Status& status);
  static Snapshot stageSelectSnapshot(const Status& status, lang::Int chapter);
  // A main chapter from 1 to 7 is first unleashed: that chapter's quest
  // command is appended to `commands`; other chapters add nothing.
  static Snapshot stageSelectFromChapter(const Status& status, std::vector<context::debug::GlobalDebugInput>& commands,
                                         lang::Int chapter);
  static Snapshot partySelctSnapshot(const Status& status, lang::Int chapter, lang::Int stage, lang::Int node);
  static Snapshot partyEditSnapshot(const Status& status);
  static Snapshot storySnapShot(const Status& status, lang::Int chapter, lang::Int stage, lang::Int node);
  static Snapshot storyQuestSnapshot(const Status& status, lang::Int chapter, lang::Int stage, lang::Int node,
                                     bool flag, const std::vector<master::generated::CharacterId>& characters);
  static Snapshot characterStorySnapshot(const Status& status, lang::Int characterQuestId, lang::Int characterId,
                                         const std::vector<common::data::scene::SceneKind>& scenes, bool flag,
                                         const std::vector<master::generated::CharacterId>& characters);
  // By play mode: 1 main quest (a, b, c), 2 its co-op meet-up, 3 the boss
  // battle (a, b, c) alone, 4 challenge dungeon, 5 advent and 6 ranking
  // quest c of event b; any other mode fails.
  static Snapshot battleSnapShot(const Status& status, lang::Int playMode, lang::Int a, lang::Int b, lang::Int c);
  // By play mode: 1 the event's single quest, 2 its co-op meet-up, 3 a
  // world-story event's boss battle alone; any other mode (3 of another
  // kind too) fails.
  static Snapshot eventBattleQuestSnapShot(const Status& status, const common::data::quest::event::EventIdKind& event,
                                           lang::Int playMode, lang::Int questNumber, lang::Int oddsGroupId,
                                           lang::Int oddsId);
  // A challenge dungeon quest reloaded at a terrain and zone: the reload
  // data (a new play id from `clock` and `random`, the party, the clock's
  // time) and a continuation with a 30-minute limit.
  static Snapshot battleChallengeDungeonSnapShot(const Status& status, lang::Int eventId, lang::Int questNumber,
                                                 lang::Int terrainIndex, lang::Int zoneIndex,
                                                 const common::data::party::BattleParty& party,
                                                 const lang::Clock& clock,
                                                 platform::random::UniformRandomSource& random);
};

}  // namespace vavuzav::config
