#pragma once
// The replay state: executes the parts of a replay log at the frame and at
// the close of the phase in which they were recorded, and holds the logic
// still while a logged Ready part waits for its live twin.
//
// Lists: nextLogPartList (parts of the current frame waiting for the close
// of their phase, in log order), yetReadyList (logged Ready parts due before
// their live twin happened), aheadReadyList (live Ready parts that happened
// before their logged copy was due), toBeRemovedList (entries found with a
// closed entrance, to be dropped from the ahead list).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/reproduce/ReplayLog.hpp"
#include "jp/tenu/kabo/reproduce/ReproduceReplayState.hpp"
#include "jp/tenu/util/Note.hpp"

namespace jp::tenu::kabo::reproduce {

class ReproduceReplay final : public ReproduceReplayState {
 public:
  static constexpr std::string_view kTypeName = "jp.tenu.kabo.reproduce.ReproduceReplay";
  using PartList = std::vector<LogPartPtr>;

  static constexpr std::string_view START = "再現の開始";
  static constexpr std::string_view FINISHED = "再現が終了しました。";
  static constexpr std::string_view UNRESOLVED = "解消されていないLogPartが残っています。 ";
  static constexpr std::string_view REPLAY_AHEAD =
      "Readyイベントの再現が、実際の発生より先に到達しました。動作を待機してReadyイベントの実際の発生を待ちます。 ";
  static constexpr std::string_view LIVE_TWICE =
      "Readyイベントの実際の発生が２重に発生しました。２つ以上の同じReadyイベントは、処理が前後してしまう可能性があるため"
      "回避するようにしてください。最も簡単な回避方法は、イベントEnumにid引数を持たせることです。 ";
  static constexpr std::string_view LIVE_AHEAD =
      "Readyの実際の発生が、再現より先に到達しました。Readyの再現フレームを待ちます。 ";
  static constexpr std::string_view COMPENSATED = "Readyイベントが待機リストと相殺して解決しました。 ";
  static constexpr std::string_view CLOSED_ENTRANCE = "HookEntranceが閉じているため削除待ちリストに追加しました。";
  static constexpr std::string_view REMOVED_CLOSED =
      "HookEntranceが閉じているReadyイベントを待機リストから削除しました。 ";

  ReproduceReplay(std::shared_ptr<ReplayLog> log, Execute execute, std::function<void()> replayEnd,
                  LiveDuringReplay liveDuringReplay = nullptr);

  void update(lang::Int frame) override;
  void notifyLog(const LogPartPtr& part, bool canProgress) override;
  void endPhase(lang::Int phase, bool canProgress) override;
  bool checkCanProgress() const override { return yetReadyList_.empty(); }
  LogPartPtr waitingReady() const override { return yetReadyList_.empty() ? nullptr : yetReadyList_.front(); }
  std::string toString() const override;

  const PartList& nextLogPartList() const noexcept { return nextLogPartList_; }
  const PartList& yetReadyList() const noexcept { return yetReadyList_; }
  const PartList& aheadReadyList() const noexcept { return aheadReadyList_; }
  const std::shared_ptr<ReplayLog>& log() const noexcept { return log_; }

 private:
  LogPartPtr compensate(const LogPart& part, PartList& list);
  int sameLogIndex(const LogPart& part, const PartList& list);
  void cleanUpAheadList();
  void finish();

  std::shared_ptr<ReplayLog> log_;
  Execute execute_;
  std::function<void()> replayEnd_;
  LiveDuringReplay liveDuringReplay_;
  core::Absorb<::jp::tenu::util::Note> note{gear};
  PartList nextLogPartList_;
  PartList yetReadyList_;
  PartList aheadReadyList_;
  PartList toBeRemovedList_;
  bool finished_ = false;
};

}  // namespace jp::tenu::kabo::reproduce
