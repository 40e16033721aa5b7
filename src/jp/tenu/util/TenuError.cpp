/*
 * Formats a coded error's text once, at construction, for what() to hand out.
 */
#include "jp/tenu/util/TenuError.hpp"

#include "lang/NumberText.hpp"

namespace jp::tenu::util {

// what_ must stay declared after code_ and message_, which toString() reads.
TenuError::TenuError(lang::Int code, std::string message, lang::SourcePos pos)
    : code_(code), message_(std::move(message)), pos_(std::move(pos)), what_(toString()) {}

std::string TenuError::toString() const { return "[TenuError]:" + lang::intToText(code_) + ":" + message_; }

}  // namespace jp::tenu::util
