#pragma once
// The co-op invitation system's server operations: sharing the player's own
// room, sending invitation logs, polling for an invitation and reporting
// score actions.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKindFwd.hpp"
#include "vavuzav/remote/attention/logger/AttentionLogFwd.hpp"

namespace vavuzav::context::remote {

class RemoteForAttentionLogic {
 public:
  virtual ~RemoteForAttentionLogic() = default;
  virtual void multiBattleQuestShareRoom(const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest, const std::string& roomNumber, const ::std::vector<::lang::Int>& shareTypes) = 0;
  virtual void attentionLogger(const ::std::vector<::vavuzav::remote::attention::logger::AttentionLog>& logs) = 0;
  virtual void attentionCheck() = 0;
  virtual void attentionAction(const ::std::vector<::lang::Int>& actions, const std::function<void(const std::string&)>& log) = 0;
};

}  // namespace vavuzav::context::remote
