/*
 * Cuts the currency code out of a store locale id with one shared regex, which initStatic must
 * build before the first conversion.
 */
#include "vavuzav/common/data/currency/Iso4217CurrencyTools.hpp"

#include <optional>
#include <string>

#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::currency {

namespace {
// Empty until initStatic runs; the accessor dereferences it without a check.
std::optional<lang::Regex> matchWithoutCurrency;
}

const lang::Regex& Iso4217CurrencyTools::matchWithoutCurrencyRegex() noexcept { return *matchWithoutCurrency; }

Iso4217Currency Iso4217CurrencyTools::fromStoreKitProductLocaleId(std::string_view localeId) {
  // For "zh_CN@currency=CNY" the match covers "zh_CN@currency=", leaving an empty prefix and the
  // suffix "CNY".
  const auto m = matchWithoutCurrencyRegex().firstMatch(localeId);
  if (!m) throw error::ClientError(4508, "给定 localeId: " + std::string(localeId) + " 不包含货币代码");
  // The first match removed, the rest kept.
  return Iso4217Currency{m->prefix + m->suffix};
}

void Iso4217CurrencyTools::initStatic() {
  matchWithoutCurrency.emplace(MATCH_WITHOUT_CURRENCY_PATTERN);
}

}  // namespace vavuzav::common::data::currency
