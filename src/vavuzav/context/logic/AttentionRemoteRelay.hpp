#pragma once
// The invitation system's server operations as the root logic hands them
// on: the system is made with the root logic, before the top object's
// server client is found, so each call asks for the client at that moment.
// While the top object has none with operations (a replay's empty client
// aside) a call is dropped: the invitation system's requests are never
// needed for the game to go on.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKind.hpp"
#include "vavuzav/context/remote/RemoteForAttentionLogic.hpp"
#include "vavuzav/remote/attention/logger/AttentionLog.hpp"

namespace vavuzav::context::logic {

class AttentionRemoteRelay final : public remote::RemoteForAttentionLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.logic.AttentionRemoteRelay";
  using Find = std::function<std::shared_ptr<remote::RemoteForAttentionLogic>()>;

  explicit AttentionRemoteRelay(Find find) : find_(std::move(find)) {}

  void multiBattleQuestShareRoom(const common::data::quest::id::MultiQuestIdKind& quest, const std::string& roomNumber,
                                 const std::vector<lang::Int>& shareTypes) override {
    if (const auto r = find_()) r->multiBattleQuestShareRoom(quest, roomNumber, shareTypes);
  }
  void attentionLogger(const std::vector<::vavuzav::remote::attention::logger::AttentionLog>& logs) override {
    if (const auto r = find_()) r->attentionLogger(logs);
  }
  void attentionCheck() override {
    if (const auto r = find_()) r->attentionCheck();
  }
  void attentionAction(const std::vector<lang::Int>& actions,
                       const std::function<void(const std::string&)>& log) override {
    if (const auto r = find_()) r->attentionAction(actions, log);
  }

 private:
  Find find_;
};

}  // namespace vavuzav::context::logic
