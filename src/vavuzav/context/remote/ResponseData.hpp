#pragma once
// A decoded API response as the request's success handler receives it: the
// whole record and its data_headers block, in which a missing or null field
// is none.
#include <optional>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::context::remote {

struct ResponseHeader {
  // The server's time in seconds since the Unix epoch.
  lang::Option<double> servertime;
  lang::Option<lang::Int> force_news;
  lang::Option<lang::Int> result_code;
};

struct ResponseData {
  registry::ValueTree rawData;
  ResponseHeader header;

  // Reads the header block; a field of the wrong type counts as missing.
  static ResponseData fromRecord(registry::ValueTree record);
};

}  // namespace vavuzav::context::remote
