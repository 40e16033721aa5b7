#pragma once
// The publisher SDK's answer as the client hears it: the event type, which
// is the native status code that caused it, and the payload text, copied
// from the status level.
#include <string>
#include <string_view>

namespace com::tovax::kestrunaar {

struct CallBack {
  static constexpr std::string_view kTypeName = "com.tovax.kestrunaar.CallBack";

  static constexpr std::string_view INITCALLBACK = "INITCALLBACK";
  static constexpr std::string_view LOGINCALLBACK = "LOGINCALLBACK";
  static constexpr std::string_view LOGOUTCALLBACK = "LOGOUTCALLBACK";
  static constexpr std::string_view QUITCALLBACK = "QUITCALLBACK";
  static constexpr std::string_view RECEIVECLIENTIDBACK = "RECEIVECLIENTID";
  static constexpr std::string_view PAYCALLBACK = "PAYCALLBACK";
  static constexpr std::string_view PAYWALLCALLBACK = "PAYWALLCALLBACK";
  static constexpr std::string_view DEVICETOKENCALLBACK = "TOKEN_SUCCESS";
  static constexpr std::string_view AGREEPRIVACYCALLBACK = "AGREEPRIVACY";
  static constexpr std::string_view MONITORINGNETWORKCALLBACK = "monitoringNetwork";
  static constexpr std::string_view StartCALLBACK = "startCallback";
  // Declared for the SDK's vocabulary; no status leads to them.
  static constexpr std::string_view EXCHANGECALLBACK = "EXCHANGECALLBACK";
  static constexpr std::string_view UNLOCKCALLBACK = "UNLOCKCALLBACK";

  std::string type;
  std::string callBackString;
};

}  // namespace com::tovax::kestrunaar
