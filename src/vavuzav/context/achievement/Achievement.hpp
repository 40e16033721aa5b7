#pragma once
// The achievement section: the game logic's view of the device platform's
// game service. It picks one platform implementation when it runs (the
// first candidate that is supported, else EmptyAchievement) and passes
// every operation to it. Synchronisation reports, one after another, each
// achievement the player has unlocked in the game that the platform does
// not hold as completed.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/util/Note.hpp"
#include "vavuzav/context/achievement/AchievementForDebugLogic.hpp"
#include "vavuzav/context/achievement/AchievementRecordsForAchievement.hpp"
#include "vavuzav/context/achievement/PlatformAchievement.hpp"

namespace vavuzav::context::achievement {

class Achievement final : public jp::tenu::kabo::core::GearHolderImpl, public AchievementForDebugLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.achievement.Achievement";
  using Candidate = std::function<std::shared_ptr<PlatformAchievement>()>;

  // `candidate` makes the platform's implementation (none: always empty).
  explicit Achievement(Candidate candidate = nullptr);

  void synchronizeAchievement(const input::HookEntrancePtr<SynchronizeAchievementInput>& entrance) override;
  void synchronizeAchievementWithoutInput() override;
  void signIn(const input::HookEntrancePtr<SignInAchievementInput>& entrance) override;
  void signOut() override;
  void showAchievements() override;
  void revokeSignIn() override;
  void reportAchievement(const common::data::achievement::AchievementId& id) override;
  bool isSupported() override;
  bool isSignedIn() override;
  bool isSignOutSupported() override;
  void getIdToken(const input::HookEntrancePtr<GetIdTokenInput>& entrance) override;
  lang::Option<std::string> getAccountId() override;
  void resetAchievements() override;

  // The unlocked ids, in the game's order, that no progress entry holds as
  // completed.
  std::vector<common::data::achievement::AchievementId> getReportableAchievement(
      const std::vector<AchievementProgress>& progress) const;
  PlatformAchievement& platformAchievement() const { return *platformAchievement_; }
  std::string toString() const override { return "[Achievement]"; }

 private:
  void run();
  void synchronizeAchievementWithCallback(std::function<void()> done);
  void reportAchievementOf(std::shared_ptr<std::vector<common::data::achievement::AchievementId>> ids,
                           std::size_t next, std::function<void()> done);

  Candidate candidate_;
  std::shared_ptr<PlatformAchievement> platformAchievement_;
  std::unique_ptr<jp::tenu::util::Note> note_;
  jp::tenu::kabo::core::Absorb<AchievementRecordsForAchievement> records_{gear};
};

}  // namespace vavuzav::context::achievement
