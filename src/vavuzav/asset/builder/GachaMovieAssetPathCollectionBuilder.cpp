/*
 * Collects the paths of a draw movie entirely during construction: fixed layouts first, then the
 * parts that depend on a gacha, and last the sound booking. `globalLogic` is read in the
 * constructor and not kept. The layouts sit in a static method that takes the target builder, so
 * another group can add them without creating this type.
 */
#include "vavuzav/asset/builder/GachaMovieAssetPathCollectionBuilder.hpp"

#include <string>

#include "vavuzav/asset/builder/MasterRecords.hpp"
#include "vavuzav/common/data/gacha/GachaLogic.hpp"
#include "vavuzav/common/data/gacha/GachaOddsTools.hpp"
#include "vavuzav/common/data/gacha/GachaRepository.hpp"
#include "vavuzav/context/global/GlobalLogicForAssetResolver.hpp"

namespace vavuzav::asset::builder {

void GachaMovieAssetPathCollectionBuilder::addMovieLayouts(group::AssetPathCollectionBuilder& builder,
                                                           bool isSingleDraw) {
  builder.addAnimationLayout("scene/gacha_movie/gacha_log");
  builder.addAnimationLayout("scene/gacha_movie/gacha_log_pick");
  if (isSingleDraw) {
    builder.addAnimationLayout("scene/gacha_movie/entry_movie_once");
  } else {
    // Adds entry_movie_ten_0 to entry_movie_ten_9, whatever the number of characters drawn.
    for (int i = 0; i < 10; ++i) builder.addAnimationLayout("scene/gacha_movie/entry_movie_ten_" + std::to_string(i));
  }
  builder.addUi("scene/gacha_movie/gacha_ball_movie");
}

GachaMovieAssetPathCollectionBuilder::GachaMovieAssetPathCollectionBuilder(
    lang::Option<::vavuzav::master::generated::GachaId> gachaId, bool isSingleDraw,
    const std::shared_ptr<context::global::GlobalLogicForAssetResolver>& globalLogic) {
  addMovieLayouts(*this, isSingleDraw);
  if (gachaId.isSome()) {
    const auto gacha = globalLogic->getGachaRepositoryLogic()->getGachaLogic(gachaId.get());
    // The odds table is chosen by the gacha's rarity odds string id, so it can be named only once
    // the gacha is resolved.
    addMaster(MasterRecords::oneFile(common::data::gacha::GachaOddsTools::getRarityOddsPath(gacha->get_oddsRarityStringId())));
    gacha->resolveAssetPathCollection(*this);
    gachaConfig().add(gacha->getGachaConfigAssetPath());
    gachaConfig().add(gacha->getGuaranteeGachaConfigAssetPath());
  }
  // Outside the gacha branch, so the sounds are booked without a gacha too.
  bookSoundFromMaster(SOUND_LOADING, *globalLogic->getLogicAssets());
}

}  // namespace vavuzav::asset::builder
