/*
 * Holds a two-valued result, compared by its number.
 */
#pragma once
// The outcome a push switch reports: SUCCESS (1) or FAILURE (0).
#include <string>
#include <string_view>

#include "jp/halvern/LumoraANE/LumoSalt.hpp"

namespace jp::halvern::LumoraANE {

class PushCallbackResult {
 public:
  static constexpr std::string_view kTypeName = "jp.halvern.LumoraANE.PushCallbackResult";
  static const PushCallbackResult SUCCESS;
  static const PushCallbackResult FAILURE;
  bool operator==(const PushCallbackResult&) const = default;
  std::string toString() const { return number_ == 1 ? "SUCCESS" : "FAILURE"; }

 private:
  // Private, so outside code can copy the two constants but not make a third value.
  constexpr PushCallbackResult(LumoSalt, int number) : number_(number) {}
  int number_;
};

// Defined after the class because the type is incomplete inside it; inline lets many sources
// include the header.
inline const PushCallbackResult PushCallbackResult::SUCCESS{LumoSalt{}, 1};
inline const PushCallbackResult PushCallbackResult::FAILURE{LumoSalt{}, 0};

}  // namespace jp::halvern::LumoraANE
