#include "lang/TextError.hpp"

namespace lang {

TextError::~TextError() = default;

}  // namespace lang
