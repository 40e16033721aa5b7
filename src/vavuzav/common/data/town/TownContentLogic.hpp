#pragma once
// One town content over its row (8601 for an id the table lacks). Its
// particle effect's emission rate and frame-rate division may be
// overridden for the object's life; the other particle values and every
// other field are always the row's.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/town/TownContentPeek.hpp"
#include "vavuzav/common/data/town/TownContentValues.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::town {

class TownContentLogic final : public TownContentPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.town.TownContentLogic";

  TownContentLogic(lang::Int id, const master::runtime::ILogicAssetContainer& logicAssets);

  // An event content from its start to its end, both included, to the
  // millisecond; a normal content never.
  bool isWithinPeriod(time::AppTime time) const;
  void overwriteValues(lang::Int emissionRate, lang::Int frameRateDivision);
  void resetOverwrittenValues();
  lang::Option<TownContentParticle> getOverwrittenParticleValues() const;

  std::string get_stringId() const override { return values.string_id; }
  lang::Option<TownContentParticle> get_particle() const override { return getOverwrittenParticleValues(); }
  lang::Option<std::string> get_maskImage() const override { return values.mask_image; }
  TownContentKind get_kind() const override { return values.kind; }
  std::string get_bgm() const override { return values.bgm; }
  std::string get_backgroundImage() const override { return values.background_image; }
  std::string get_backgroundBluredImage() const override { return values.background_blured_image; }

  const lang::Int id;
  const TownContentValues values;
  lang::Option<lang::Int> overwrittenParticleEmittionRate;
  lang::Option<lang::Int> overwrittenParticleFrameRateDivision;
};

}  // namespace vavuzav::common::data::town
