#pragma once
// What a watched transfer reports on success: the last HTTP status and its
// headers, the milliseconds from the start of watching to completion, and
// the completion event.
#include <vector>

#include "lang/Int.hpp"
#include "platform/http/HttpEvent.hpp"

namespace vavuzav::context::remote {

struct ResponseInfo {
  lang::Int httpStatus = 0;
  std::vector<platform::http::HttpHeader> responseHeaders;
  double responseTime = 0;
  platform::http::HttpEvent event;
};

}  // namespace vavuzav::context::remote
