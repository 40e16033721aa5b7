#include "vavuzav/staticinit/GameRuleConstants.hpp"

#include "vavuzav/common/data/currency/Iso4217CurrencyTools.hpp"
#include "vavuzav/common/data/invoke/InvokeUrlTools.hpp"

namespace vavuzav::staticinit {

void initGameRuleConstants() {
  static bool initialised = false;
  if (initialised) return;
  initialised = true;
  common::data::currency::Iso4217CurrencyTools::initStatic();
  common::data::invoke::InvokeUrlTools::initStatic();
}

}  // namespace vavuzav::staticinit
