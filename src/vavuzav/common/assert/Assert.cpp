/*
 * Raises the errors behind the assertions, ending each message with the source position in
 * parentheses.
 */
#include "vavuzav/common/assert/Assert.hpp"

namespace vavuzav::common::assert {

void Assert::fail(lang::Int code, std::string_view message, lang::SourcePos pos) {
  throw error::ClientError(code, std::string(message) + "(" + pos.toString() + ")");
}

// Takes texts already rendered by assert_, so it needs no template.
void Assert::raiseMismatch(const std::string& expected, const std::string& found, const lang::SourcePos& pos) {
  throw error::ClientError(kAssertCode,
                           "\"" + expected + "\" expected but \"" + found + "\" found. (" + pos.toString() + ")");
}

}  // namespace vavuzav::common::assert
