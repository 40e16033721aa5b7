#pragma once
// One stored log entry as text and back, through the type registry's
// serializer: the payload of one line of a stored log (ReproduceLogFormat).
// Text fields the schema marks secret are written empty, so credentials
// never reach a stored log.
#include <string>
#include <string_view>

#include "vavuzav/context/reproduce/LogPartStruct.hpp"

namespace vavuzav::context::reproduce {

struct LogPartStructCodec {
  // Text without line breaks. Fails (with the serializer's error) for a
  // value that cannot be written, such as one of a type not yet described.
  static std::string encode(const LogPartStruct& entry);
  // Fails with a text that says what is wrong when the text is not an
  // entry; the serializer bounds the nesting and sizes it accepts.
  static LogPartStruct decode(std::string_view text);
};

}  // namespace vavuzav::context::reproduce
