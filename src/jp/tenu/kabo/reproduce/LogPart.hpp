#pragma once
// One logged input: the input (Logway) stamped with the logic frame and
// the phase of the frame loop in which it arrived, with what only the live
// run has (the completion handler, the entrance check, the raising call).
// Parts are held by shared pointer: the record log, the replay lists and
// the hook refer to one part.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/reproduce/Logway.hpp"
#include "lang/Int.hpp"
#include "lang/SourcePos.hpp"

namespace jp::tenu::kabo::reproduce {

class LogPart {
 public:
  static constexpr std::string_view kTypeName = "jp.tenu.kabo.reproduce.LogPart";
  using CompleteHandler = std::function<void()>;
  using AliveCheck = std::function<bool()>;

  LogPart(lang::Int phase, lang::Int frame, Logway logway, CompleteHandler completeHandler = nullptr,
          AliveCheck isDispatcherAlive = nullptr, lang::SourcePos factorPos = {});

  lang::Int phase;
  lang::Int frame;
  Logway logway;
  // Run right after the input has been executed; empty when none.
  CompleteHandler completeHandler;
  // Whether the entrance the input came through is still open; empty when
  // the input has no entrance to check.
  AliveCheck isDispatcherAlive;
  lang::SourcePos factorPos;
  // -1 until the part is added to a record log, then its position there.
  lang::Int id = -1;

  void setId(lang::Int value) noexcept { id = value; }
  // Same phase, and logways that are the same (Logway::isSame: same kind,
  // for Instant and Ready equal records; two snapshots always). Frame and
  // id are not compared.
  bool isSame(const LogPart& other) const;
  bool isReadyLogway() const { return logway.kind() == Logway::Kind::Ready; }
  bool isOutFramePhase() const noexcept;
  bool equalPhase(lang::Int other) const noexcept { return phase == other; }

  // "[LogPart " frame " logway=" input " phase=" phase name " id=" id "]".
  std::string toString() const;
};

using LogPartPtr = std::shared_ptr<LogPart>;

// The text form of a logged input: "Instant([SectionCommandRecord index: -1,
// command: BackButton(0)])", "Snapshot(Blank)".
inline std::string logwayText(const Logway& logway) { return logway.toString(); }

}  // namespace jp::tenu::kabo::reproduce
