#pragma once
// The currency of a store product: its price locale id (a language and
// region tag, "@currency=" and the ISO 4217 code) without everything up to
// and including the last "@currency=" of its line. The code is neither
// checked against ISO 4217 nor trimmed.
#include <string_view>

#include "lang/Regex.hpp"
#include "vavuzav/common/data/currency/Iso4217Currency.hpp"

namespace vavuzav::common::data::currency {

struct Iso4217CurrencyTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.currency.Iso4217CurrencyTools";
  static constexpr std::string_view MATCH_WITHOUT_CURRENCY_PATTERN = ".+@currency=";

  // Built by the start-up routine.
  static const lang::Regex& matchWithoutCurrencyRegex() noexcept;
  // The code of a locale id, empty when the id ends in "@currency=";
  // ClientError 4508 when no character precedes "@currency=" or there is
  // none.
  static Iso4217Currency fromStoreKitProductLocaleId(std::string_view localeId);
  static void initStatic();
};

}  // namespace vavuzav::common::data::currency
