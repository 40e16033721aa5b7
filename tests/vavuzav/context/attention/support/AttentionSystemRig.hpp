/*
 * Builds a complete invitation system whose surroundings are all fields of one struct. A test sets
 * the host's flags, the clock or the room contact, then calls tick or tickAt, and the system reads
 * those fields while it updates; what it sends ends up in the recording remote. The constructor
 * fixes the order: the quest table first, then the system, then its room contact, then
 * initialisation, and the server block last. The store is shared too, so a test can look at the
 * state the system was given to work on.
 */
#pragma once
// The invitation system over stand-ins: a host whose scene, flags and
// random draws the test sets, the scripted clock, the recording server
// client and a room connection, with a server block of distinct round
// timings applied.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/common/data/quest/common/QuestCategory.hpp"
#include "vavuzav/common/data/quest/common/QuestCategoryValues.hpp"
#include "vavuzav/common/data/quest/common/QuestTables.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/context/attention/AttentionInput.hpp"
#include "vavuzav/context/attention/AttentionSystemHost.hpp"
#include "vavuzav/context/attention/AttentionSystemLogic.hpp"
#include "vavuzav/context/attention/CooperationRoomSocketContact.hpp"
#include "vavuzav/context/attention/data/AttentionStore.hpp"
#include "vavuzav/context/attention/data/AttentionStoreTools.hpp"
#include "vavuzav/context/attention/support/AttentionDoubles.hpp"
#include "vavuzav/remote/common/config/CommonResponseConfigInfo.hpp"

namespace vztest {

// The defaults let every condition pass: enabled, loaded, unlocked, in the main loop, outside a
// tutorial and outside a room. A test therefore flips just the one flag whose effect it wants to
// see.
class ScriptedAttentionHost final : public vavuzav::context::attention::AttentionSystemHost {
 public:
  using SceneKind = vavuzav::common::data::scene::SceneKind;
  bool enableAttention() override { return enabled; }
  bool hasLoaded() override { return loaded; }
  bool isGlobalLoaded() override { return globalLoaded; }
  bool isDuringTutorial() override { return tutorial; }
  // Only the name "attention" can be unlocked; asking for another system gives false even while
  // the flag is set.
  bool isGameSystemUnlocked(std::string_view name) override { return unlocked && name == "attention"; }
  bool attentionEnableInBattle() override { return inBattleOption; }
  bool isInCooperationRoom() override { return inRoom; }
  std::uint32_t randomUInt() override {
    // Draws are used up from the front, in the order the test queued them. Once the queue is empty
    // each further draw is 0, so a test that doesn't care about chance need not queue anything.
    if (draws.empty()) return 0;
    const std::uint32_t u = draws.front();
    draws.pop_front();
    return u;
  }
  // The pointer leads into the scene field, so it is good only until the test assigns another
  // scene; None becomes null.
  const SceneKind* currentSceneKind() override { return scene.isSome() ? &scene.get() : nullptr; }
  bool isMainLoop() override { return mainLoop; }

  bool enabled = true;
  bool loaded = true;
  bool globalLoaded = true;
  bool tutorial = false;
  bool unlocked = true;
  bool inBattleOption = true;
  bool inRoom = false;
  bool mainLoop = true;
  std::deque<std::uint32_t> draws;
  lang::Option<SceneKind> scene = lang::Some(SceneKind{SceneKind::EventTop{}});
};

// Seconds in the block; the system holds them as milliseconds.
inline vavuzav::remote::common::config::CommonResponseConfigInfo attentionBlock() {
  vavuzav::remote::common::config::CommonResponseConfigInfo b;
  // Minimum and maximum are equal here and in the battle pair below, so the delay is the same
  // whatever number is drawn: 2 s, held as 2000 ms, outside battle and 1 s in it.
  b.polling_delay_normal_seconds_range_min = 2;
  b.polling_delay_normal_seconds_range_max = 2;
  b.polling_delay_battle_seconds_range_min = 1;
  b.polling_delay_battle_seconds_range_max = 1;
  b.attention_polling_interval_seconds_normal = 10;
  b.attention_polling_interval_seconds_battle = 5;
  b.multi_attention_lifetime_seconds = 60;
  b.attention_animation_time_seconds = 3;
  b.attention_log_interval_seconds = 30;
  b.contribution_score_rate_to_parasite = 0.1;
  // The pause durations all differ (50, 1000, 2000, 300, 400 and 100 s), so the length of a pause
  // tells which rule started it.
  b.disable_finish_duration_seconds = 50;
  b.disable_decline_count_seconds = 600;
  b.disable_decline_count_limit = 3;
  b.disable_decline_duration_seconds = 1000;
  b.disable_expire_count_limit = 2;
  b.disable_expire_duration_seconds = 2000;
  b.disable_intent_disconnect_duration_seconds = 300;
  b.disable_unintent_disconnect_duration_seconds = 400;
  b.disable_remote_error_duration_seconds = 100;
  b.attention_recruitment_interval_seconds = 60;
  b.attention_recruitment_redeliver_limit = 3;
  return b;
}

struct AttentionSystemRig {
  using SceneKind = vavuzav::common::data::scene::SceneKind;

  // Without the block the configuration reads its master row, which the
  // test puts into the assets.
  explicit AttentionSystemRig(
      const vavuzav::remote::common::config::CommonResponseConfigInfo& block = attentionBlock(), bool applyBlock = true) {
    // Main quests allow invitations in battle.
    using namespace vavuzav::common::data::quest::common;
    // Only the main quest category gets a row, keyed by its number as text. The table is put in
    // before the system is constructed with these assets.
    QuestCategoryValues main;
    main.attention_enable_in_battle = true;
    vztest::putTable<QuestCategoryTable>(
        assets, vztest::csvSource<QuestCategoryValues>({"#id", "boost_point", "attention_enable_in_battle"},
                                                       {{{std::to_string(QuestCategory::MainQuest.value)}, main}}));
    system = std::make_shared<vavuzav::context::attention::AttentionSystemLogic>(host, clock, store, remote, assets);
    // The room contact is handed over before the top gear is initialised, and the block is applied
    // only to an initialised system.
    system->gearOutside().otherDiffuse<vavuzav::context::attention::CooperationRoomSocketContact>(contact);
    system->gearOutside().initializeTop();
    if (applyBlock) system->applyConfig(block);
  }

  // One acting tick: twenty logic steps.
  void tick() {
    // The clock stands still during these steps, so all of them see the same time.
    for (int i = 0; i < vavuzav::context::attention::AttentionSystemLogic::TICK_STEPS; ++i) system->update();
  }
  // Moves the clock to the time and ticks once there.
  void tickAt(double ms) {
    // A jump, not a run: going from 0 to 10000 gives one tick at 10000 and none for the times
    // between.
    clock.now = ms;
    tick();
  }
  void input(vavuzav::context::attention::AttentionInput in) { system->processInput(in); }

  // The order of the fields matters. The constructor body needs all of them built, and the system,
  // declared last, is released first, while the host, clock, store and remote it was given still
  // exist.
  vztest::AbilityAssets assets;
  ScriptedAttentionHost host;
  vztest::ScriptedClock clock;
  vavuzav::context::attention::data::AttentionStore store =
      vavuzav::context::attention::data::AttentionStoreTools::getDefault();
  vztest::RecordingAttentionRemote remote;
  std::shared_ptr<vztest::ScriptedRoomContact> contact = std::make_shared<vztest::ScriptedRoomContact>();
  std::shared_ptr<vavuzav::context::attention::AttentionSystemLogic> system;
};

}  // namespace vztest
