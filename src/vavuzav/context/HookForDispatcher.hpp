#pragma once
// The input gateway as the entrances and the dispatcher providers see it.
#include <functional>
#include <string_view>

#include "jp/tenu/kabo/core/handler/GenericGearDispatcher.hpp"
#include "lang/Int.hpp"
#include "lang/SourcePos.hpp"
#include "vavuzav/context/HookForSection.hpp"
#include "vavuzav/context/SectionCommandFwd.hpp"
#include "vavuzav/context/SectionCommandRecordFwd.hpp"

namespace vavuzav::context {

class HookForDispatcher : public virtual HookForSection {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.HookForDispatcher";
  using Handler = std::function<void()>;
  using AliveCheck = std::function<bool()>;

  // A ready input: the handler runs after the logic has received it; the
  // alive test lets a replay leave aside the input of a closed entrance.
  // Both take their arguments by reference and move them on once, into
  // the logged part.
  virtual void readyWithDetail(SectionCommandRecord&& record, Handler&& handler, AliveCheck&& isDispatcherAlive,
                               lang::SourcePos&& factorPos) = 0;
  // An instant input: the handler runs once the log call has returned.
  virtual void instantWithDetail(SectionCommandRecord&& record, Handler&& handler, lang::SourcePos&& factorPos) = 0;
  // The same for a whole command and its entrance's index (the root
  // entrance's, which the server's answers take): the record is made where
  // the logged part keeps it, the command moved once.
  virtual void instantCommandWithDetail(SectionCommand&& command, lang::Int index, Handler&& handler,
                                        lang::SourcePos&& factorPos) = 0;
  // Whether an input may be delivered now: a log phase is open and no
  // delivery is running. Entrances book their inputs otherwise.
  virtual bool canNotifyEvent() const = 0;
  // The providers' update steps, run in the order they were added by every
  // async update of the gateway.
  virtual jp::tenu::kabo::core::handler::GenericGearDispatcher<>& asyncUpdateDispatcher() = 0;
};

}  // namespace vavuzav::context
