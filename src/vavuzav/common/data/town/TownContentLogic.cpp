/*
 * Copies one table row at construction and answers from that copy. The particle overrides are kept
 * beside the row and merged in only when the particle is read, so resetting them brings the row's
 * numbers back.
 */
#include "vavuzav/common/data/town/TownContentLogic.hpp"

#include "vavuzav/common/data/town/TownContentTable.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::town {

TownContentLogic::TownContentLogic(lang::Int id_, const master::runtime::ILogicAssetContainer& logicAssets)
    : id(id_), values(*logicAssets.getMasterTable<TownContentTable>()->get_data().get(id_)) {}

bool TownContentLogic::isWithinPeriod(time::AppTime time) const {
  // getIf gives null for a kind other than Event, which is why the pointer is tested before the
  // dates.
  const auto* event = values.kind.getIf<TownContentKind::Event>();
  return event != nullptr && event->start <= time && time <= event->end;
}

void TownContentLogic::overwriteValues(lang::Int emissionRate, lang::Int frameRateDivision) {
  overwrittenParticleEmittionRate = lang::Some(emissionRate);
  overwrittenParticleFrameRateDivision = lang::Some(frameRateDivision);
}

void TownContentLogic::resetOverwrittenValues() {
  overwrittenParticleEmittionRate = lang::None;
  overwrittenParticleFrameRateDivision = lang::None;
}

lang::Option<TownContentParticle> TownContentLogic::getOverwrittenParticleValues() const {
  // Overrides cannot create an effect: a row without a particle stays None even after
  // overwriteValues.
  if (values.particle.isNone()) return lang::None;
  // Works on a copy, so the const row keeps its own numbers for a later reset.
  TownContentParticle particle = values.particle.get();
  if (overwrittenParticleEmittionRate.isSome()) particle.emittion_rate = overwrittenParticleEmittionRate.get();
  if (overwrittenParticleFrameRateDivision.isSome()) {
    particle.framerate_division = overwrittenParticleFrameRateDivision.get();
  }
  return lang::Some(particle);
}

}  // namespace vavuzav::common::data::town
