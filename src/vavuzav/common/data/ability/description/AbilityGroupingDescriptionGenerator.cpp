#include "vavuzav/common/data/ability/description/AbilityGroupingDescriptionGenerator.hpp"

#include "lang/Show.hpp"

namespace vavuzav::common::data::ability::description {

std::string AbilityGroupingDescriptionGenerator::stringfy(const std::vector<AbilityDescriptionEntry>& entries,
                                                          bool newline) const {
  const std::string delimiter = logicAssets_.getUiString(newline ? "ability_description_delimiter_newline"
                                                                 : "ability_description_delimiter");
  std::string out;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) out += delimiter;
    if (!entries[i].unisonable) out += logicAssets_.getUiString("ability_description_not_unisonable_full");
    out += lang::show(entries[i].trigger);
  }
  return out;
}

}  // namespace vavuzav::common::data::ability::description
