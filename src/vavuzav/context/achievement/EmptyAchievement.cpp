/*
 * Stands in where no game service can be used, so that the achievement section has an object to
 * call in place of a null pointer. Each operation here ends in the same helper, which throws with
 * a text naming the refused method; callers avoid the exception by asking the support questions
 * first.
 */
#include "vavuzav/context/achievement/EmptyAchievement.hpp"

#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::achievement {

namespace {

// Being noreturn lets getAccountId() end without a return value.
[[noreturn]] void unsupported(const char* text) { throw error::ClientError(EmptyAchievement::kUnsupported, text); }

}  // namespace

void EmptyAchievement::signOut() { unsupported("不支持EmptyAchievement.signOut()"); }
void EmptyAchievement::signIn(const input::HookEntrancePtr<SignInAchievementInput>&) {
  unsupported("不支持EmptyAchievement.signIn() ");
}
void EmptyAchievement::showAchievements() { unsupported("不支持EmptyAchievement.showAchievements() "); }
void EmptyAchievement::revokeSignIn() { unsupported("不支持EmptyAchievement.revokeSignIn() "); }
void EmptyAchievement::resetAchievements() { unsupported("不支持EmptyAchievement.resetAchievements() "); }
void EmptyAchievement::reportAchievement(const common::data::achievement::AchievementId&, std::function<void()>) {
  // The end callback is dropped uncalled, so a caller learns of the refusal only through the
  // exception.
  unsupported("不支持EmptyAchievement.reportAchievement() ");
}
void EmptyAchievement::loadAchievementProgress(ProgressHandler) {
  unsupported("不支持EmptyAchievement.loadAchievementProgress() ");
}
void EmptyAchievement::getIdToken(const input::HookEntrancePtr<GetIdTokenInput>&) {
  unsupported("不支持EmptyAchievement.getIdToken() ");
}
lang::Option<std::string> EmptyAchievement::getAccountId() { unsupported("不支持EmptyAchievement.getAccountId() "); }

}  // namespace vavuzav::context::achievement
