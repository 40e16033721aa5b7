/*
 * Packs quest id parts into one integer and takes them out again. Both create functions put their
 * parts in an array and go through multiplied, which does the range check; both split functions
 * are built from leadingPart and lastPart. Splitting gives back the composed parts as long as none
 * is negative and those after the first are below 1000.
 */
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"

#include <cstddef>
#include <limits>
#include <string>

#include "lang/NumberText.hpp"
#include "vavuzav/common/math/MixedRadix.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::quest::id {

namespace {

// Used for the error text: parts 1, 2 and 3 read "(1,2,3)".
std::string partsText(std::span<const lang::Int> parts) {
  std::string text = "(";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += ",";
    text += lang::intToText(parts[i]);
  }
  return text + ")";
}

}  // namespace

lang::Int QuestMultipliedIdTools::multiplied(std::span<const lang::Int> radixes, std::span<const lang::Int> parts) {
  const auto value = math::composeMixedRadix(radixes, parts, "a composite id needs one part more than radixes");
  // The emptiness test must come first, as the comparisons read the value. Parts (2147, 483, 648)
  // compose to 2147483648, one above the 32-bit maximum, and are refused.
  if (!value.exact || *value.exact < std::numeric_limits<lang::Int>::min() ||
      *value.exact > std::numeric_limits<lang::Int>::max()) {
    // The composed number is named only when there is one to name.
    const std::string composed = value.exact ? " is " + lang::intToText(*value.exact) + "," : "";
    throw error::ClientError(ID_OUT_OF_RANGE, "composite id of the parts " + partsText(parts) + composed +
                                                  " outside the 32-bit range");
  }
  return static_cast<lang::Int>(*value.exact);
}

lang::Int QuestMultipliedIdTools::createWithStageNode(lang::Int first, lang::Int second, lang::Int third) {
  const std::array<lang::Int, 3> parts{first, second, third};
  return multiplied(WITH_STAGE_NODE, parts);
}

lang::Int QuestMultipliedIdTools::createWithoutStageNode(lang::Int first, lang::Int second) {
  const std::array<lang::Int, 2> parts{first, second};
  return multiplied(WITHOUT_STAGE_NODE, parts);
}

lang::Int QuestMultipliedIdTools::leadingPart(lang::Int id) {
  // A double holds any 32-bit id exactly, and quotients lie 0.001 apart, so the tiny tolerance
  // cannot push 1999 / 1000 up to 2.
  return math::tolerantFloor(static_cast<double>(id) / 1000 + math::kTolerance);
}

QuestMultipliedIdTools::WithStageNodeParts QuestMultipliedIdTools::splitWithStageNode(lang::Int id) {
  // The id is peeled from the right: 1002003 gives node 1002 and last part 3, then the node gives
  // 1 and 2.
  const lang::Int node = leadingPart(id);
  return {leadingPart(node), lastPart(node), lastPart(id)};
}

QuestMultipliedIdTools::WithoutStageNodeParts QuestMultipliedIdTools::splitWithoutStageNode(lang::Int id) {
  return {leadingPart(id), lastPart(id)};
}

}  // namespace vavuzav::common::data::quest::id
