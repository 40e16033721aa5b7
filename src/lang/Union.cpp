/*
 * Raises the exception that visit needs when a union is valueless.
 */
#include "lang/Union.hpp"

namespace lang {

void throwBadVariantAccess() { throw std::bad_variant_access(); }

}  // namespace lang
