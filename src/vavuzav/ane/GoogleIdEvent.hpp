#pragma once
// What the platform account sign-in extension reports: a sign-in success
// or error (with the platform's status code and message), or an ID token
// or the error of asking for one. The token is a credential: its text form
// shows the mask.
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "lang/SecretText.hpp"

namespace vavuzav::ane {

struct GoogleIdEvent {
  static constexpr std::string_view kTypeName = "vavuzav.ane.GoogleIdEvent";
  static constexpr std::string_view SIGN_IN_SUCCESS = "SIGN_IN_SUCCESS";
  static constexpr std::string_view SIGN_IN_ERROR = "SIGN_IN_ERROR";
  static constexpr std::string_view GET_ID_TOKEN_SUCCESS = "GET_ID_TOKEN_SUCCESS";
  static constexpr std::string_view GET_ID_TOKEN_ERROR = "GET_ID_TOKEN_ERROR";

  std::string type;
  lang::Option<lang::SecretText> idToken;
  lang::Int statusCode = 0;
  lang::Option<std::string> message;

  // "[GoogleIdEvent type=..., idToken=(secret), statusCode=0, message=null]"
  std::string toString() const;
};

}  // namespace vavuzav::ane
