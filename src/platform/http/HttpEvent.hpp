#pragma once
// What a transfer reports to its loader, in the runtime's order: the
// response status with its headers (at most once), progress, and then
// exactly one of completion, an input/output error or a security error.
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "platform/http/HttpRequest.hpp"

namespace platform::http {

enum class HttpEventKind { Complete, IoError, SecurityError, HttpStatus, Progress };

struct HttpEvent {
  HttpEventKind kind = HttpEventKind::Complete;
  // IoError, SecurityError: the transport's error id and text.
  lang::Int errorId = 0;
  std::string text;
  // HttpStatus: the status and the response headers.
  lang::Int status = 0;
  std::vector<HttpHeader> headers;
  // Progress: bytes received so far and expected (0 when unknown).
  double bytesLoaded = 0;
  double bytesTotal = 0;
};

}  // namespace platform::http
