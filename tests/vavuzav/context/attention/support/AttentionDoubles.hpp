/*
 * Each class overrides a production interface and keeps its behaviour in public fields. The test
 * writes the clock's and the room's fields, and the code under test reads them through the
 * overrides. In the other direction, the server client stores or counts what it is called with,
 * and the test inspects that afterwards. Nothing is cleared between calls, so the records grow for
 * as long as the object lives.
 */
#pragma once
// Stand-ins the invitation system's parts are tested with: a scripted
// clock, a server client that records the invitation calls, and a room
// connection whose state a test sets.
#include <functional>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKind.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/AppTimeProvider.hpp"
#include "vavuzav/context/attention/CooperationRoomSocketContact.hpp"
#include "vavuzav/context/remote/RemoteForAttentionLogic.hpp"
#include "vavuzav/remote/attention/logger/AttentionLog.hpp"

namespace vztest {

class ScriptedClock final : public vavuzav::common::time::AppTimeProvider {
 public:
  vavuzav::common::time::AppTime getTime() override { return vavuzav::common::time::AppTime::make(now); }
  // Goes through getTime, so both readings agree. It is never None, so this clock cannot play one
  // that has no time yet.
  lang::Option<vavuzav::common::time::AppTime> getOptionTime() override { return lang::Some(getTime()); }
  // Stays 0 whatever now is: moving now moves the app time alone.
  double getElapsedTime() override { return 0; }
  double now = 0;
};

class RecordingAttentionRemote final : public vavuzav::context::remote::RemoteForAttentionLogic {
 public:
  // Holds copies, because the call passes references that need not outlive it.
  struct Share {
    vavuzav::common::data::quest::id::MultiQuestIdKind quest;
    std::string roomNumber;
    std::vector<lang::Int> shareTypes;
  };
  void multiBattleQuestShareRoom(const vavuzav::common::data::quest::id::MultiQuestIdKind& quest,
                                 const std::string& roomNumber, const std::vector<lang::Int>& shareTypes) override {
    shares.push_back({quest, roomNumber, shareTypes});
  }
  void attentionLogger(const std::vector<vavuzav::remote::attention::logger::AttentionLog>& logs) override {
    logged.push_back(logs);
  }
  void attentionCheck() override { ++checks; }
  // The answer handler is left unnamed and dropped, so whatever a caller does on an answer does
  // not run with this client.
  void attentionAction(const std::vector<lang::Int>& actions, const std::function<void(const std::string&)>&) override {
    actionCalls.push_back(actions);
  }
  std::vector<Share> shares;
  std::vector<std::vector<vavuzav::remote::attention::logger::AttentionLog>> logged;
  int checks = 0;
  std::vector<std::vector<lang::Int>> actionCalls;
};

class ScriptedRoomContact final : public vavuzav::context::attention::CooperationRoomSocketContact {
 public:
  bool isConnecting() const override { return connecting; }
  lang::Int currentMatesCount() const override { return mates; }
  bool connecting = true;
  lang::Int mates = 1;
};

}  // namespace vztest
