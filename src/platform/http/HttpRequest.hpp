#pragma once
// One HTTP request as the client builds it: method, URL, headers in the
// order they are sent, and the body text.
#include <string>
#include <vector>

namespace platform::http {

struct HttpHeader {
  std::string name;
  std::string value;
  bool operator==(const HttpHeader&) const = default;
};

struct HttpRequest {
  std::string method = "POST";
  std::string url;
  std::vector<HttpHeader> headers;
  std::string data;
};

}  // namespace platform::http
