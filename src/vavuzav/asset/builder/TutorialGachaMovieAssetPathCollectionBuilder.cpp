/*
 * Books everything for the tutorial's draw movie in the constructor itself, with no handler for a
 * later stage. The master data for gachas and sounds must therefore be loaded before one is built.
 */
#include "vavuzav/asset/builder/TutorialGachaMovieAssetPathCollectionBuilder.hpp"

#include "vavuzav/asset/builder/GachaMovieAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/builder/MasterRecords.hpp"
#include "vavuzav/common/data/gacha/GachaOddsTools.hpp"
#include "vavuzav/common/data/gacha/GachaRepository.hpp"
#include "vavuzav/common/data/gacha/TutorialGachaLogic.hpp"
#include "vavuzav/context/global/GlobalLogicForAssetResolver.hpp"

namespace vavuzav::asset::builder {

TutorialGachaMovieAssetPathCollectionBuilder::TutorialGachaMovieAssetPathCollectionBuilder(
    ::vavuzav::master::generated::GachaId gachaId, const std::shared_ptr<context::global::GlobalLogicForAssetResolver>& globalLogic) {
  GachaMovieAssetPathCollectionBuilder::addMovieLayouts(*this, true);
  // An exception here leaves the constructor, so no half-filled builder reaches the caller.
  const auto gacha = globalLogic->getGachaRepositoryLogic()->getGachaAsTutorial(gachaId);
  addMaster(MasterRecords::oneFile(common::data::gacha::GachaOddsTools::getRarityOddsPath(gacha->rarityOddsId)));
  gacha->resolveAssetPathCollection(*this);
  // The configuration of its movie id, named as a gacha's own
  // (GachaLogic::getGachaConfigAssetPath); no guarantee configuration.
  gachaConfig().add("gacha/" + gacha->movieId);
  bookSoundFromMaster(GachaMovieAssetPathCollectionBuilder::SOUND_LOADING, *globalLogic->getLogicAssets());
}

}  // namespace vavuzav::asset::builder
