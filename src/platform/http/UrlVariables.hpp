#pragma once
// The name and value pairs of URL-encoded text
// (application/x-www-form-urlencoded: "a=1&b=x%20y"), in their order, each
// percent-decoded with "+" read as a space. A pair without "=" has an empty
// value; empty pairs are skipped.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::http {

using UrlVariables = std::vector<std::pair<std::string, std::string>>;

UrlVariables decodeUrlVariables(std::string_view text);
// The pairs as form text, in their order: letters, digits and "*-._" as
// they are, a space as "+", every other byte as "%" and two uppercase
// hexadecimal digits (a line break is "%0A").
std::string encodeUrlVariables(const UrlVariables& pairs);

}  // namespace platform::http
