#pragma once
// One featured piece of a banner over its row of the feature content table.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/gacha/GachaFeatureContentAssetKind.hpp"
#include "vavuzav/common/data/gacha/GachaFeatureContentLinkKind.hpp"
#include "vavuzav/common/data/gacha/GachaFeatureContentPeek.hpp"
#include "vavuzav/common/data/gacha/GachaFeatureContentValuesFwd.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::gacha {

class GachaFeatureContentLogic final : public IGachaFeatureContentLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.gacha.GachaFeatureContentLogic";

  // 8601 when the gacha has no piece of the index.
  GachaFeatureContentLogic(lang::Int gachaId, lang::Int index,
                           std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  lang::Option<master::generated::CharacterId> get_characterId() const override;
  std::shared_ptr<const GachaSkillPreviewValues> getSkillPreviewValues(const std::string& id) const override;
  // The piece's row, read again.
  std::shared_ptr<const GachaFeatureContentValues> getValues() const;

  const lang::Int gachaId;
  const lang::Int index;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  GachaFeatureContentAssetKind assetKind;
  lang::Option<GachaFeatureContentLinkKind> linkKind;
};

}  // namespace vavuzav::common::data::gacha
