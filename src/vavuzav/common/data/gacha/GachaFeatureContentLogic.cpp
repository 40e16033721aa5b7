/*
 * Finds one row by two keys, the gacha and then the index within it, and keeps its asset kind and
 * link kind from construction on. The character comes from that stored link, while the row itself
 * and the skill previews are looked up in their tables on every call.
 */
#include "vavuzav/common/data/gacha/GachaFeatureContentLogic.hpp"

#include <utility>

#include "vavuzav/common/data/gacha/GachaFeatureContentValues.hpp"
#include "vavuzav/common/data/gacha/GachaSkillPreviewValues.hpp"
#include "vavuzav/common/data/gacha/GachaTables.hpp"

namespace vavuzav::common::data::gacha {

GachaFeatureContentLogic::GachaFeatureContentLogic(
    lang::Int gacha, lang::Int at, std::shared_ptr<const master::runtime::ILogicAssetContainer> assets)
    : gachaId(gacha), index(at), logicAssets(std::move(assets)) {
  // getValues works here because the initializer list has already set both keys and the assets.
  const auto row = getValues();
  assetKind = row->asset_kind;
  linkKind = row->link_kind;
}

std::shared_ptr<const GachaFeatureContentValues> GachaFeatureContentLogic::getValues() const {
  return logicAssets->getMasterTable<GachaFeatureContentTable>()->get_data().get(gachaId)->get(index);
}

// Two checks are needed: the link may be absent, and a present one may hold another alternative.
lang::Option<master::generated::CharacterId> GachaFeatureContentLogic::get_characterId() const {
  const auto* link = linkKind.getIf();
  if (link == nullptr) return lang::None;
  const auto* character = link->getIf<GachaFeatureContentLinkKind::Character>();
  if (character == nullptr) return lang::None;
  return lang::Some(character->value.character_id);
}

std::shared_ptr<const GachaSkillPreviewValues> GachaFeatureContentLogic::getSkillPreviewValues(
    const std::string& id) const {
  return logicAssets->getMasterTable<GachaSkillPreviewTable>()->get_data().get(id);
}

}  // namespace vavuzav::common::data::gacha
