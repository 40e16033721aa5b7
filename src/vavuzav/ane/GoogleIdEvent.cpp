/*
 * Builds an event's text form, in which a token that is present shows as the mask and a missing
 * one as null.
 */
#include "vavuzav/ane/GoogleIdEvent.hpp"

namespace vavuzav::ane {

std::string GoogleIdEvent::toString() const {
  return "[GoogleIdEvent type=" + type + ", idToken=" + (idToken.isSome() ? lang::SecretText::kMask : "null") +
         ", statusCode=" + std::to_string(statusCode) + ", message=" + (message.isSome() ? message.get() : "null") +
         "]";
}

}  // namespace vavuzav::ane
