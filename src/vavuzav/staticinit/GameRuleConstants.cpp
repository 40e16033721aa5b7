/*
 * Sets up the currency tools' static data on the first call and returns at once on later ones.
 */
#include "vavuzav/staticinit/GameRuleConstants.hpp"

#include "vavuzav/common/data/currency/Iso4217CurrencyTools.hpp"

namespace vavuzav::staticinit {

void initGameRuleConstants() {
  static bool initialised = false;
  if (initialised) return;
  initialised = true;
  common::data::currency::Iso4217CurrencyTools::initStatic();
}

}  // namespace vavuzav::staticinit
