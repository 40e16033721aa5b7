/*
 * Each frame step moves the log's parts due at that frame into a queue, and each phase close
 * executes parts from the front of the queue while their phase matches. Of the logged and the live
 * copy of a Ready input, the first to come waits in a list and the second takes it out through
 * compensate. The logged copy is the one executed, with the live copy's completion handler. The
 * queue must be empty again before the next frame step.
 */
#include "jp/tenu/kabo/reproduce/ReproduceReplay.hpp"

#include <utility>

#include "lang/TextError.hpp"

namespace jp::tenu::kabo::reproduce {

namespace {
std::string listText(const ReproduceReplay::PartList& list) {
  std::string out = "[";
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) out += ",";
    out += list[i]->toString();
  }
  return out + "]";
}
}  // namespace

ReproduceReplay::ReproduceReplay(std::shared_ptr<ReplayLog> log, Execute execute, std::function<void()> replayEnd,
                                 LiveDuringReplay liveDuringReplay)
    : log_(std::move(log)),
      execute_(std::move(execute)),
      replayEnd_(std::move(replayEnd)),
      liveDuringReplay_(std::move(liveDuringReplay)) {
  gear.addRunHandler([this] {
    note->log(START);
    update(0);
    // A log with nothing left to play (empty, or started past its end) has
    // no part whose execution could end it: it ends here.
    if (nextLogPartList_.empty() && !log_->hasNext()) finish();
  });
}

void ReproduceReplay::update(lang::Int frame) {
  // Checked before the log is read, so a leftover part is reported instead of being mixed with
  // those of the new frame.
  if (!nextLogPartList_.empty()) throw lang::TextError(std::string(UNRESOLVED) + listText(nextLogPartList_));
  if (!toBeRemovedList_.empty()) cleanUpAheadList();
  // The match is exact, so update must be called for every frame that has parts: with parts at 3,
  // 3 and 5, update(3) queues two and update(5) one.
  while (log_->hasNext() && log_->nextPartFrame == frame) {
    LogPartPtr part = log_->next();
    if (part->isReadyLogway()) {
      if (LogPartPtr live = compensate(*part, aheadReadyList_)) {
        part->completeHandler = live->completeHandler;
      } else {
        note->log(std::string(REPLAY_AHEAD) + part->toString());
        // The part stands in both lists: the queue keeps its place in log order, and this list
        // blocks it there until notifyLog pairs it.
        yetReadyList_.push_back(part);
      }
    }
    nextLogPartList_.push_back(part);
  }
}

void ReproduceReplay::endPhase(lang::Int phase, bool) {
  // Executing a part may end this state (the replay's end, or a clear that
  // the executed input causes); keep it alive until the walk returns.
  std::shared_ptr<core::GearHolder> keep = shared_from_this();
  while (!nextLogPartList_.empty() && !gear.isDisposed()) {
    LogPartPtr first = nextLogPartList_.front();
    // The queue is in log order, so a front part of another phase also holds back everything
    // behind it.
    if (!first->equalPhase(phase)) break;
    // Testing the front is enough, since the waiting list keeps queue order. With A, Ready B and C
    // queued, A runs, B stops the walk until its twin comes, and C follows B.
    if (!yetReadyList_.empty() && yetReadyList_.front() == first) break;
    // Taken out first, so code run by the part no longer finds it queued.
    nextLogPartList_.erase(nextLogPartList_.begin());
    execute_(first);
    if (gear.isDisposed()) break;
    if (nextLogPartList_.empty() && !log_->hasNext()) {
      finish();
      break;
    }
  }
}

void ReproduceReplay::notifyLog(const LogPartPtr& part, bool canProgress) {
  if (part->logway.kind() == Logway::Kind::Instant) {
    // What the game lets through (a developer's command) acts now; any
    // other live input is replaced by its logged copy.
    if (liveDuringReplay_ && liveDuringReplay_(part->logway)) execute_(part);
    return;
  }
  if (!part->isReadyLogway()) return;  // a live snapshot: the log's own opens the run
  if (!canProgress) {
    if (LogPartPtr logged = compensate(*part, yetReadyList_)) {
      // endPhase later executes the logged part with this handler; the live part itself goes no
      // further.
      logged->completeHandler = part->completeHandler;
      return;
    }
  }
  // A repeated part is still kept; the search returns the first match, so equal parts pair in
  // order of arrival.
  if (sameLogIndex(*part, aheadReadyList_) >= 0) note->warning(std::string(LIVE_TWICE) + part->toString());
  note->log(std::string(LIVE_AHEAD) + part->toString());
  aheadReadyList_.push_back(part);
}

LogPartPtr ReproduceReplay::compensate(const LogPart& part, PartList& list) {
  const int index = sameLogIndex(part, list);
  if (index < 0) return nullptr;
  LogPartPtr found = list[static_cast<std::size_t>(index)];
  note->log(std::string(COMPENSATED) + found->toString());
  list.erase(list.begin() + index);
  return found;
}

int ReproduceReplay::sameLogIndex(const LogPart& part, const PartList& list) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const LogPartPtr& entry = list[i];
    // Tested before isSame, so an entry whose dispatcher is gone does not pair. An entry without
    // this function counts as alive.
    if (entry->isDispatcherAlive && !entry->isDispatcherAlive()) {
      note->log(std::string(CLOSED_ENTRANCE) + entry->toString());
      toBeRemovedList_.push_back(entry);
      continue;
    }
    if (entry->isSame(part)) return static_cast<int>(i);
  }
  return -1;
}

void ReproduceReplay::cleanUpAheadList() {
  while (!toBeRemovedList_.empty()) {
    LogPartPtr gone = toBeRemovedList_.back();
    toBeRemovedList_.pop_back();
    // The test comes before the decrement, so the unsigned index ends at 0 without wrapping: size
    // 2 visits 1, then 0.
    for (std::size_t i = aheadReadyList_.size(); i-- > 0;) {
      if (aheadReadyList_[i]->isSame(*gone)) {
        note->log(std::string(REMOVED_CLOSED) + aheadReadyList_[i]->toString());
        aheadReadyList_.erase(aheadReadyList_.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
    }
  }
}

void ReproduceReplay::finish() {
  if (finished_) return;
  // Set before the callback, so the end is reported once even if the callback leads back here.
  finished_ = true;
  note->log(FINISHED);
  replayEnd_();
}

std::string ReproduceReplay::toString() const {
  return "[ReproduceReplay position=" + std::to_string(log_->position) + "/" + std::to_string(log_->length) + "]";
}

}  // namespace jp::tenu::kabo::reproduce
