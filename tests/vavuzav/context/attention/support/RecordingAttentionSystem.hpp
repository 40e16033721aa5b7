#pragma once
// The invitation system as its parts see it, recording every call: log
// entries, score actions, limit checks, pauses and log lines; the time and
// whether an invitation may be taken are set by the test.
#include <string>
#include <utility>
#include <vector>

#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/context/attention/AttentionSystemLogicForSubSystem.hpp"
#include "vavuzav/remote/multiBattleQuest/SelectedRoom.hpp"

namespace vztest {

class RecordingAttentionSystem final : public vavuzav::context::attention::AttentionSystemLogicForSubSystem {
 public:
  using LogKind = vavuzav::context::attention::data::AttentionLogKind;
  using ScoreKind = vavuzav::context::attention::data::AttentionScoreActionKind;

  vavuzav::common::time::AppTime getTime() override { return vavuzav::common::time::AppTime::make(now); }
  bool canReciveAttentionByPolling() override { return mayReceive; }
  void storeAttentionLog(LogKind kind, const vavuzav::remote::multiBattleQuest::SelectedRoom& room,
                         const std::string& key) override {
    entries.emplace_back(kind, key);
    entryRooms.push_back(room.roomNumber.value);
  }
  void sendScoreAction(ScoreKind kind) override { scores.push_back(kind); }
  void checkExpireLimit() override { ++expireChecks; }
  void checkDeclineLimit() override { ++declineChecks; }
  void resetCountExpire() override { ++expiryResets; }
  void startFinishAttentionCooldown() override { ++finishPauses; }
  void startDisconnectCooldown(bool intentional) override { disconnectPauses.push_back(intentional); }
  void log(const std::string& text) override { lines.push_back(text); }

  double now = 0;
  bool mayReceive = true;
  std::vector<std::pair<LogKind, std::string>> entries;
  std::vector<std::string> entryRooms;
  std::vector<ScoreKind> scores;
  int expireChecks = 0;
  int declineChecks = 0;
  int expiryResets = 0;
  int finishPauses = 0;
  std::vector<bool> disconnectPauses;
  std::vector<std::string> lines;
};

}  // namespace vztest
