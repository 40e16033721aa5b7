#pragma once
// Quoting texts for the condition phrases: one text in the single quote
// surround, a list of them quoted and joined by the list comma (an empty
// list: the empty text).
#include <string>
#include <string_view>
#include <vector>

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::quest::condition {

struct QuestConditionTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.condition.QuestConditionTools";

  static std::string encloseInQuotation(const std::string& text, const master::runtime::ILogicAssetContainer& assets);
  static std::string encloseInQuotationAll(const std::vector<std::string>& texts,
                                           const master::runtime::ILogicAssetContainer& assets);
  // The texts joined by the plain UI string "japanese_comma".
  static std::string joinWithComma(const std::vector<std::string>& texts,
                                   const master::runtime::ILogicAssetContainer& assets);
};

}  // namespace vavuzav::common::data::quest::condition
