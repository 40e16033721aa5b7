/*
 * Formats a coded error once, at construction, so that `what()` can hand out a pointer into text
 * the object owns.
 */
#include "vavuzav/error/ClientError.hpp"

#include "lang/NumberText.hpp"

namespace vavuzav::error {

ClientError::ClientError(lang::Int code, std::string internalMessage)
    : ClientError(code, lang::Some(std::move(internalMessage))) {}

// `what_` is declared last, so `toString()` already sees the other members set: code 5 with "x"
// gives "[ClientError]:5:x".
ClientError::ClientError(lang::Int code, lang::Option<std::string> internalMessage)
    : code_(code), internalMessage_(std::move(internalMessage)), what_(toString()) {}

ClientError::~ClientError() = default;

std::string ClientError::messageText() const {
  return internalMessage_.isSome() ? internalMessage_.get() : std::string("null");
}

std::string ClientError::toString() const { return "[ClientError]:" + lang::intToText(code_) + ":" + messageText(); }

}  // namespace vavuzav::error
