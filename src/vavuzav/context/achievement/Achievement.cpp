/*
 * Passes the game's achievement calls to one platform implementation, which run() settles on
 * before other methods may be used. Synchronisation is a chain of callbacks: load the platform's
 * progress, work out which unlocked ids it lacks, report them one at a time, then call the
 * caller's end callback. The remaining operations go straight to the chosen implementation.
 */
#include "vavuzav/context/achievement/Achievement.hpp"

#include <algorithm>
#include <utility>

#include "vavuzav/NoteTag.hpp"
#include "vavuzav/context/achievement/EmptyAchievement.hpp"
#include "vavuzav/context/achievement/SynchronizeAchievementInput.hpp"

namespace vavuzav::context::achievement {

using common::data::achievement::AchievementId;

Achievement::Achievement(Candidate candidate) : candidate_(std::move(candidate)) {
  gear.addRunHandler([this] { run(); });
}

// Sets note_ and platformAchievement_, both null until then, so the forwarding methods below need
// this to have run.
void Achievement::run() {
  note_ = std::make_unique<jp::tenu::util::Note>(std::vector<jp::tenu::util::NoteCategory>{NoteTag::Achievement});
  auto chosen = candidate_ ? candidate_() : nullptr;
  // isSupported() is asked before the candidate joins the tree, so its answer may rest only on
  // what its constructor set up.
  if (!chosen || !chosen->isSupported()) {
    // The one tried is dropped without entering the tree.
    note_->log("PlatformAchievement: not supported");
    chosen = std::make_shared<EmptyAchievement>();
  }
  platformAchievement_ = gear.addChild(std::move(chosen));
}

void Achievement::synchronizeAchievement(const input::HookEntrancePtr<SynchronizeAchievementInput>& entrance) {
  synchronizeAchievementWithCallback([entrance] { entrance->instant(SynchronizeAchievementInput::Completed); });
}

void Achievement::synchronizeAchievementWithoutInput() {
  synchronizeAchievementWithCallback([] {});
}

void Achievement::synchronizeAchievementWithCallback(std::function<void()> done) {
  note_->log("synchronizeAchievement: start");
  // With EmptyAchievement in place this call throws, so neither the reports nor `done` are
  // reached.
  platformAchievement_->loadAchievementProgress(
      [this, done = std::move(done)](const std::vector<AchievementProgress>& progress) {
        // The list is shared so that each step of the chain passes on a pointer and an index
        // instead of copying the ids.
        auto ids = std::make_shared<std::vector<AchievementId>>(getReportableAchievement(progress));
        reportAchievementOf(std::move(ids), 0, done);
      });
}

void Achievement::reportAchievementOf(std::shared_ptr<std::vector<AchievementId>> ids, std::size_t next,
                                      std::function<void()> done) {
  if (next >= ids->size()) {
    note_->log("synchronizeAchievement: completed");
    done();
    return;
  }
  // Copied out of the list first, because the callback built below moves `ids` away.
  const AchievementId id = (*ids)[next];
  // The next report starts only from this one's end.
  platformAchievement_->reportAchievement(
      id, [this, ids = std::move(ids), next, done = std::move(done)] { reportAchievementOf(ids, next + 1, done); });
}

// An entry with completed false does not count as held. With a, b and c unlocked and progress {a,
// true}, {b, false}, the result is b, c. Empty progress returns every unlocked id.
std::vector<AchievementId> Achievement::getReportableAchievement(const std::vector<AchievementProgress>& progress) const {
  std::vector<AchievementId> out;
  for (const auto& id : records_->getUnlockedAchievementIds()) {
    const bool done = std::any_of(progress.begin(), progress.end(), [&](const AchievementProgress& p) {
      return p.completed && p.achievementId == id.value;
    });
    if (!done) out.push_back(id);
  }
  return out;
}

void Achievement::signIn(const input::HookEntrancePtr<SignInAchievementInput>& entrance) {
  platformAchievement_->signIn(entrance);
}
void Achievement::signOut() { platformAchievement_->signOut(); }
void Achievement::showAchievements() { platformAchievement_->showAchievements(); }
void Achievement::revokeSignIn() { platformAchievement_->revokeSignIn(); }
// Passes a null end callback, so an implementation must test it before calling.
void Achievement::reportAchievement(const AchievementId& id) { platformAchievement_->reportAchievement(id, nullptr); }
bool Achievement::isSupported() { return platformAchievement_->isSupported(); }
bool Achievement::isSignedIn() { return platformAchievement_->isSignedIn(); }
bool Achievement::isSignOutSupported() { return platformAchievement_->isSignOutSupported(); }
void Achievement::getIdToken(const input::HookEntrancePtr<GetIdTokenInput>& entrance) {
  platformAchievement_->getIdToken(entrance);
}
lang::Option<std::string> Achievement::getAccountId() { return platformAchievement_->getAccountId(); }

void Achievement::resetAchievements() {
  auto& p = *platformAchievement_;
  // The checks come first because an implementation may throw on a reset it does not support, as
  // EmptyAchievement does.
  if (p.isSupported() && p.isSignedIn() && p.isResetAchievementsSupported()) p.resetAchievements();
}

}  // namespace vavuzav::context::achievement
