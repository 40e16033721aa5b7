#include "vavuzav/common/data/currency/Iso4217CurrencyTools.hpp"

#include <optional>
#include <string>

#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::currency {

namespace {
std::optional<std::regex> matchWithoutCurrency;
}

const std::regex& Iso4217CurrencyTools::matchWithoutCurrencyRegex() noexcept { return *matchWithoutCurrency; }

Iso4217Currency Iso4217CurrencyTools::fromStoreKitProductLocaleId(std::string_view localeId) {
  const std::string id(localeId);
  std::smatch m;
  if (!std::regex_search(id, m, matchWithoutCurrencyRegex())) {
    throw error::ClientError(4508, "给定 localeId: " + id + " 不包含货币代码");
  }
  // The first match removed, the rest kept.
  return Iso4217Currency{m.prefix().str() + m.suffix().str()};
}

void Iso4217CurrencyTools::initStatic() {
  matchWithoutCurrency.emplace(std::string(MATCH_WITHOUT_CURRENCY_PATTERN), std::regex::ECMAScript);
}

}  // namespace vavuzav::common::data::currency
