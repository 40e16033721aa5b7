/*
 * Passes the loading and release of sound assets on to one container, which the section owns and
 * books as its child when its gear is prepared. The groups named in the latest reset and reserved
 * reset are noted before the container is called, so they can be read back afterwards.
 */
#include "vavuzav/context/standin/ProductionSoundSection.hpp"

#include <utility>

#include "jp/tenu/kabo/core/GearPreparationTool.hpp"
#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::standin {

ProductionSoundSection::ProductionSoundSection(std::shared_ptr<const lang::Clock> clock)
    : StandInSection("ProductionSoundSection"),
      container_(std::make_shared<asset::sound::SoundAssetContainer>(std::move(clock))) {
  gear.addPreparationHandler([this](jp::tenu::kabo::core::GearPreparationTool& tool) { tool.bookChild(container_); });
}

void ProductionSoundSection::resetAssets(const std::vector<asset::AssetGroupKind>& keep) {
  keptGroups = keep;
  container_->reset(keep);
}

void ProductionSoundSection::reserveResetAssets(const std::vector<asset::AssetGroupKind>& keep) {
  reservedGroups = keep;
  container_->reserveReset(keep);
}

SoundSectionForLoading::ProgressPtr ProductionSoundSection::changeAssetGroups(
    const std::vector<asset::AssetGroupKind>& keep, const std::vector<asset::group::AssetGroup>& add) {
  return container_->changeGroups(keep, add);
}

// Counts listings, not distinct sounds: a path found in two groups adds two. Every group must have
// a builder, which is used unchecked.
std::size_t ProductionSoundSection::loadedAssets(const std::vector<asset::group::AssetGroup>& groups) const {
  std::size_t n = 0;
  for (const auto& g : groups) {
    const auto sound = g.builder->buildForSound();
    for (const auto& p : sound.soundEffect) n += container_->hasSoundEffect(p) ? 1 : 0;
    for (const auto& p : sound.bgm) {
      // The try sits inside the loop so that one unavailable track adds nothing and the count goes
      // on.
      try {
        n += container_->getBgm(p) != nullptr ? 1 : 0;
      } catch (const error::ClientError&) {
        // Not held (8011), or still loading or released.
      }
    }
  }
  return n;
}

}  // namespace vavuzav::context::standin
