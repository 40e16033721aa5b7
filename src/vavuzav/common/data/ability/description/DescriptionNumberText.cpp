/*
 * Supplies the number texts that the header only declares: two-decimal texts come from
 * FormatTools, while counts and real amounts go straight to the general number printers,
 * unrounded.
 */
#include "vavuzav/common/data/ability/description/DescriptionNumberText.hpp"

#include "lang/NumberText.hpp"
#include "vavuzav/common/tools/FormatTools.hpp"

namespace vavuzav::common::data::ability::description {

std::string DescriptionNumberText::standard(double x) { return tools::FormatTools::standardFloatFormat(x); }
std::string DescriptionNumberText::count(lang::Int n) { return lang::intToText(n); }
std::string DescriptionNumberText::amount(double x) { return lang::numberToText(x); }

}  // namespace vavuzav::common::data::ability::description
