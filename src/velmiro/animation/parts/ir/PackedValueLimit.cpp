/*
 * Builds the message for a value that a packer refuses and throws it as a TextError, so control
 * never returns to the packer.
 */
#include "velmiro/animation/parts/ir/PackedValueLimit.hpp"

#include <string>

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"

namespace velmiro::animation::parts::ir {

void PackedValueLimit::raise(std::string_view field, lang::Int value, lang::Int limit) {
  throw lang::TextError(std::string(field) + lang::intToText(value) + "が上限値" + lang::intToText(limit) +
                        "を超えています");
}

}  // namespace velmiro::animation::parts::ir
