// The facade's achievements: each request builds its repository afresh, so
// a mission stage recorded since the last one is seen.
#include <memory>
#include <vector>

#include "lang/Option.hpp"
#include "vavuzav/common/data/achievement/AchievementRepository.hpp"
#include "vavuzav/common/data/achievement/LoadedDataForAchievementRepository.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"

namespace vavuzav::context::global {

namespace {

namespace achievement = common::data::achievement;

// The repository reads the loaded record only while it is built.
class LoadedDataOf final : public achievement::LoadedDataForAchievementRepository {
 public:
  explicit LoadedDataOf(const GlobalLogic& global) : global_(global) {}
  const lang::Option<common::data::save::LoadedData>& getLoadedData() const override {
    return global_.getLoadedData();
  }

 private:
  const GlobalLogic& global_;
};

}  // namespace

std::shared_ptr<achievement::AchievementRepository> GlobalLogic::getAchievementRepository() const {
  return std::make_shared<achievement::AchievementRepository>(*logicAssets_, LoadedDataOf(*this));
}

std::vector<achievement::AchievementId> GlobalLogic::getUnlockedAchievementIds() const {
  return getAchievementRepository()->getUnlockedIds();
}

}  // namespace vavuzav::context::global
