#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/common/data/gacha/GachaSkillPreviewValuesFwd.hpp"
#include "vavuzav/master/generated/CharacterId.hpp"

namespace vavuzav::common::data::gacha {

// One featured piece of a banner, as the screens read it.
class GachaFeatureContentPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.gacha.GachaFeatureContentPeek";
  virtual ~GachaFeatureContentPeek() = default;
  // The character of a Character link; none for a Link link or none.
  virtual lang::Option<master::generated::CharacterId> get_characterId() const = 0;
};

class IGachaFeatureContentLogic : public GachaFeatureContentPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.gacha.IGachaFeatureContentLogic";
  // 8601 for an id without a row.
  virtual std::shared_ptr<const GachaSkillPreviewValues> getSkillPreviewValues(const std::string& id) const = 0;
};

}  // namespace vavuzav::common::data::gacha
