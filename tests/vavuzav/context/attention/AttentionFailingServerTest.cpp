// A server that fails every invitation check and every log batch: the
// failure comes back as the server client reports it (a failed check as the
// system's own input, a failed batch as a common server error that the root
// logic passes on), one tick later. The system pauses after each failure,
// never raises, and never sends a failed batch again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vavuzav/context/attention/support/AttentionSystemRig.hpp"
#include "vavuzav/context/remote/RemoteError.hpp"

namespace {

using namespace vavuzav::context::attention;
using vavuzav::common::data::scene::SceneKind;
using System = data::AttentionSystemState;
using vavuzav::context::remote::RemoteError;
using vavuzav::context::remote::RemoteErrorKind;

class FailingServer final : public vavuzav::context::remote::RemoteForAttentionLogic {
 public:
  void multiBattleQuestShareRoom(const vavuzav::common::data::quest::id::MultiQuestIdKind&, const std::string&,
                                 const std::vector<lang::Int>&) override {}
  void attentionLogger(const std::vector<vavuzav::remote::attention::logger::AttentionLog>& logs) override {
    batches.push_back(logs);
    pending.push_back([this] { system->notifyRemoteError(*RemoteError::make(RemoteErrorKind::Timeout{}, "logger")); });
  }
  void attentionCheck() override {
    ++checks;
    pending.push_back([this] {
      system->processInput(AttentionInput{AttentionInput::IgnorableRemoteError{
          RemoteError::make(RemoteErrorKind::Timeout{}, "check")}});
    });
  }
  void attentionAction(const std::vector<lang::Int>&, const std::function<void(const std::string&)>&) override {}
  // The failures of the calls made so far arrive.
  int deliver() {
    auto now = std::move(pending);
    pending.clear();
    for (auto& f : now) f();
    return static_cast<int>(now.size());
  }

  AttentionSystemLogic* system = nullptr;
  int checks = 0;
  std::vector<std::vector<vavuzav::remote::attention::logger::AttentionLog>> batches;
  std::vector<std::function<void()>> pending;
};

// The rig's parts over the failing server.
struct FailingRig {
  FailingRig() {
    system = std::make_shared<AttentionSystemLogic>(base.host, base.clock, base.store, server, base.assets);
    system->gearOutside().otherDiffuse<CooperationRoomSocketContact>(base.contact);
    system->gearOutside().initializeTop();
    system->applyConfig(vztest::attentionBlock());
    server.system = system.get();
  }
  vztest::AttentionSystemRig base;
  FailingServer server;
  std::shared_ptr<AttentionSystemLogic> system;
};

TEST(AttentionFailingServer, EveryFailurePausesTheSystemAndAFailedBatchIsNotSentAgain) {
  FailingRig r;
  auto& store = r.base.store;
  r.base.clock.now = 1'000'000;
  r.system->startPolling(SceneKind{SceneKind::EventTop{}});  // delay 2 s, interval 10 s, pause 100 s
  vavuzav::remote::multiBattleQuest::SelectedRoom room;
  room.roomNumber = {"R1"};
  int failures = 0;
  std::size_t sentEntries = 0;
  // Four simulated hours, a tick (20 steps) every third of a second, a log
  // entry every ten minutes (the batch of its interval fails and pauses
  // the system for a while; the checks in between fail one by one).
  constexpr int kTicks = 4 * 3600 * 3;
  for (int tick = 0; tick < kTicks; ++tick) {
    const double t = 1'000'000 + tick * (1000.0 / 3);
    r.base.clock.now = t;
    if (tick % 1800 == 0) r.system->storeAttentionLog(data::AttentionLogKind::Open, room, "k");
    ASSERT_NO_THROW({
      for (int i = 0; i < AttentionSystemLogic::TICK_STEPS; ++i) r.system->update();
    });
    const std::size_t batchesBefore = r.server.batches.size();
    const int arrived = r.server.deliver();
    failures += arrived;
    if (arrived > 0) {
      // Paused by the failure, for the server-error pause from now (or a
      // pause already ending later).
      ASSERT_TRUE(store.systemState.is<System::DisabledByRemoteError>()) << t;
      EXPECT_GE(AttentionSystemLogic::getDisableExpireTime(store.systemState).ms(), t + 100'000);
    }
    EXPECT_EQ(r.server.batches.size(), batchesBefore);
  }
  // Checks and batches kept coming after each pause, and every one failed.
  EXPECT_GE(r.server.checks, 100);
  EXPECT_EQ(r.server.batches.size(), 24u);
  EXPECT_EQ(failures, r.server.checks + static_cast<int>(r.server.batches.size()));
  // Every entry went out once: no batch repeats an earlier one's entries.
  for (const auto& b : r.server.batches) sentEntries += b.size();
  EXPECT_EQ(sentEntries, 24u);
  EXPECT_TRUE(store.attentionLogs.empty());
}

}  // namespace
