/*
 * Builds quoted and comma-joined text from UI strings, so the marks themselves come from the asset
 * container and not from the code.
 */
#include "vavuzav/common/data/quest/condition/QuestConditionTools.hpp"

#include "vavuzav/common/tools/UiStringContext.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::condition {

std::string QuestConditionTools::encloseInQuotation(const std::string& text,
                                                    const master::runtime::ILogicAssetContainer& assets) {
  return assets.getUiStringWithContext("japanese_single_quote_surround", {{"body", text}});
}

// Each text is quoted before joining, which keeps the commas outside the quotes. An empty list
// passes through to joinWithComma, which returns the empty text.
std::string QuestConditionTools::encloseInQuotationAll(const std::vector<std::string>& texts,
                                                       const master::runtime::ILogicAssetContainer& assets) {
  std::vector<std::string> quoted;
  quoted.reserve(texts.size());
  for (const auto& t : texts) quoted.push_back(encloseInQuotation(t, assets));
  return joinWithComma(quoted, assets);
}

std::string QuestConditionTools::joinWithComma(const std::vector<std::string>& texts,
                                               const master::runtime::ILogicAssetContainer& assets) {
  // Must come before texts.front(), which is undefined on an empty vector.
  if (texts.empty()) return {};
  const std::string comma = assets.getUiString("japanese_comma");
  // Starting from the first text puts a comma only between neighbours: three texts get two, a
  // single text none.
  std::string out = texts.front();
  for (std::size_t i = 1; i < texts.size(); ++i) out += comma + texts[i];
  return out;
}

}  // namespace vavuzav::common::data::quest::condition
