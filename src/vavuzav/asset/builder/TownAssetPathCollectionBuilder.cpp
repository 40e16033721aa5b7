/*
 * Books the assets of one town content, but not at construction. The constructor only keeps the id
 * and registers a handler, which looks the content up after the leading load and adds its paths.
 */
#include "vavuzav/asset/builder/TownAssetPathCollectionBuilder.hpp"

#include "vavuzav/asset/path/SpriteSheetPathTools.hpp"
#include "vavuzav/common/data/town/TownContentLogic.hpp"
#include "vavuzav/context/global/GlobalLogicForAssetResolver.hpp"

namespace vavuzav::asset::builder {

TownAssetPathCollectionBuilder::TownAssetPathCollectionBuilder(
    std::shared_ptr<context::global::GlobalLogicForAssetResolver> globalLogic, lang::Int townContentId)
    : globalLogic(std::move(globalLogic)), townContentId(townContentId) {
  leadingLogicLoadedDispatcher().add([this](logic::LeadingLogicAssetCache& cache) { leadingLogicLoadedHandler(cache); });
}

void TownAssetPathCollectionBuilder::leadingLogicLoadedHandler(logic::LeadingLogicAssetCache&) {
  // The lookup belongs here and not in the constructor, since it has to wait for the leading load.
  const auto content = globalLogic->getTownContentById(townContentId);
  addImage(content.get_backgroundImage());
  addImage(content.get_backgroundBluredImage());
  if (const auto mask = content.get_maskImage(); mask.isSome()) addImage(mask.get());
  if (const auto particle = content.get_particle(); particle.isSome()) {
    // Refers into particle, so it is valid only inside this block. A content without a particle
    // books neither layout nor sheet.
    const std::string& animation = particle.get().animation;
    addAnimationLayout(animation);
    // The sheet of the particle's folder whatever the path begins with.
    addSpriteSheet(path::SpriteSheetPathTools::getSpriteSheetPath(animation));
  }
  addBgm(content.get_bgm());
}

}  // namespace vavuzav::asset::builder
