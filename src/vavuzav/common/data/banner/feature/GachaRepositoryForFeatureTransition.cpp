/*
 * Answers the transitions' questions by looking the banner up in the gacha repository at each call
 * and keeping no result. That repository must not be null, since both methods dereference it
 * directly.
 */
#include "vavuzav/common/data/banner/feature/GachaRepositoryForFeatureTransition.hpp"

#include "vavuzav/common/data/gacha/GachaPeek.hpp"

namespace vavuzav::common::data::banner::feature {

time::TimeRange PeekGachaRepositoryForFeatureTransition::getPeriod(master::generated::GachaId id) const {
  return gachas_->getGacha(id)->getPeriod();
}

bool PeekGachaRepositoryForFeatureTransition::isAvailable(master::generated::GachaId id,
                                                          const player::PlayerLogic& player, time::AppTime now) const {
  return gachas_->getGacha(id)->isAvailable(player, now, false);
}

}  // namespace vavuzav::common::data::banner::feature
