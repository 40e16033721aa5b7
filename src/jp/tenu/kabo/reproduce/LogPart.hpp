#pragma once
// One logged input: the input (LogwayKind) stamped with the logic frame and
// the phase of the frame loop in which it arrived, with what only the live
// run has (the completion handler, the entrance check, the raising call).
// Parts are held by shared pointer: the record log, the replay lists and
// the hook refer to one part.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/reproduce/LogwayKind.hpp"
#include "lang/Int.hpp"
#include "lang/SourcePos.hpp"

namespace jp::tenu::kabo::reproduce {

class LogPart {
 public:
  static constexpr std::string_view kTypeName = "jp.tenu.kabo.reproduce.LogPart";
  using CompleteHandler = std::function<void()>;
  using AliveCheck = std::function<bool()>;

  LogPart(lang::Int phase, lang::Int frame, LogwayKind logway, CompleteHandler completeHandler = nullptr,
          AliveCheck isDispatcherAlive = nullptr, lang::SourcePos factorPos = {});

  lang::Int phase;
  lang::Int frame;
  LogwayKind logway;
  // Run right after the input has been executed; empty when none.
  CompleteHandler completeHandler;
  // Whether the entrance the input came through is still open; empty when
  // the input has no entrance to check.
  AliveCheck isDispatcherAlive;
  lang::SourcePos factorPos;
  // -1 until the part is added to a record log, then its position there.
  lang::Int id = -1;

  void setId(lang::Int value) noexcept { id = value; }
  // Same phase and kind, and for Instant and Ready equal records (entrance
  // index and command); two Snapshot parts are always the same. Frame and id
  // are not compared.
  bool isSame(const LogPart& other) const;
  bool isReadyLogway() const noexcept { return logway.is<LogwayKind::Ready>(); }
  bool isOutFramePhase() const noexcept;
  bool equalPhase(lang::Int other) const noexcept { return phase == other; }

  // "[LogPart " frame " logway=" input " phase=" phase name " id=" id "]".
  std::string toString() const;
};

using LogPartPtr = std::shared_ptr<LogPart>;

// The text form of a logged input: "Instant([SectionCommandRecord index: -1,
// command: BackButton(0)])", "Snapshot(Blank)".
std::string logwayText(const LogwayKind& logway);

}  // namespace jp::tenu::kabo::reproduce
