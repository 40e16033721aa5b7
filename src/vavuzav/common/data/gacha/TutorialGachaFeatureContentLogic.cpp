/*
 * Supplies the tutorial gacha's featured piece, wrapping one image path into an asset kind at
 * construction and refusing skill previews.
 */
#include "vavuzav/common/data/gacha/TutorialGachaFeatureContentLogic.hpp"

#include <utility>

#include "vavuzav/common/data/gacha/GachaFeatureContentAssetKind.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::gacha {

TutorialGachaFeatureContentLogic::TutorialGachaFeatureContentLogic(master::generated::GachaId id, std::string image)
    : gachaId(id),
      assetKind(std::make_shared<const GachaFeatureContentAssetKind>(
          GachaFeatureContentAssetKind::Image{GachaFeatureContentImageRecord{std::move(image)}})) {}

// The id goes unread, since no id names a preview here; callers must be ready for the throw.
std::shared_ptr<const GachaSkillPreviewValues> TutorialGachaFeatureContentLogic::getSkillPreviewValues(
    const std::string&) const {
  throw error::ClientError(3321, "教程扭蛋未定义技能预览");
}

}  // namespace vavuzav::common::data::gacha
