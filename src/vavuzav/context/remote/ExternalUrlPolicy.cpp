/*
 * Decides whether a URL may be opened by testing its leading scheme, first against https and then
 * against the app-store schemes. An https address gets its answer at once; the store list is
 * consulted only for the rest.
 */
#include "vavuzav/context/remote/ExternalUrlPolicy.hpp"

#include <cctype>

#include "vavuzav/remote/http/StoreUriProtocol.hpp"
#include "vavuzav/remote/http/UriProtocol.hpp"

namespace vavuzav::context::remote {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  // The unsigned char casts keep bytes above 127 in the range std::tolower accepts; a negative
  // char would be undefined behaviour.
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}

}  // namespace

bool ExternalUrlPolicy::mayOpen(std::string_view url) {
  using vavuzav::remote::http::StoreUriProtocol;
  using vavuzav::remote::http::UriProtocol;
  // An https address needs a host after "//".
  if (startsWithNoCase(url, UriProtocol::Https))
    return url.substr(UriProtocol::Https.size()).starts_with("//") && url.size() > UriProtocol::Https.size() + 2;
  // A store scheme with nothing after it is refused.
  for (std::string_view scheme : StoreUriProtocol::kConstantValues)
    if (startsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
  return false;
}

}  // namespace vavuzav::context::remote
