#pragma once
// The one featured piece of the tutorial gacha: the tutorial row's feature
// image, tied to no character, without skill previews.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/gacha/GachaFeatureContentAssetKindFwd.hpp"
#include "vavuzav/common/data/gacha/GachaFeatureContentPeek.hpp"
#include "vavuzav/master/generated/CharacterId.hpp"
#include "vavuzav/master/generated/GachaId.hpp"

namespace vavuzav::common::data::gacha {

class TutorialGachaFeatureContentLogic final : public IGachaFeatureContentLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.gacha.TutorialGachaFeatureContentLogic";

  TutorialGachaFeatureContentLogic(master::generated::GachaId gachaId, std::string image);

  lang::Option<master::generated::CharacterId> get_characterId() const override { return lang::None; }
  // Always 3321: the tutorial draw shows no skill preview.
  std::shared_ptr<const GachaSkillPreviewValues> getSkillPreviewValues(const std::string& id) const override;

  const master::generated::GachaId gachaId;
  const lang::Int index = 0;
  // An Image whose one field is the feature image.
  const std::shared_ptr<const GachaFeatureContentAssetKind> assetKind;
};

}  // namespace vavuzav::common::data::gacha
