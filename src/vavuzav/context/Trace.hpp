#pragma once
// The log sink: every line of the tagged logger leaves the program here,
// cut into pieces of at most 3,999 16-bit units. Each piece goes to the
// runtime's debug output, then to every listener, in the order added.
// Listeners stay registered across soft restarts until their key removes
// them. A listener that logs while the listeners run is refused (TenuError
// 1002).
#include <functional>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/core/handler/GenericGearDispatcher.hpp"
#include "lang/SourcePos.hpp"

namespace vavuzav::context {

class Trace {
 public:
  static constexpr std::string_view TAG_TRACE = "[Trace]";
  using DebugOutput = std::function<void(const std::string& piece)>;

  // Installs the sink (once per process; later calls do nothing).
  static void init();
  // The tagged logger now prints through the sink.
  static void setupForNote();
  // Formats one logger line and passes it on.
  static void defaultLog(const std::string& value, const lang::SourcePos& pos);
  static void defaultDebug(const std::string& value, const lang::SourcePos& pos);
  static void splitTrace(std::string_view text);

  static jp::tenu::kabo::core::handler::GenericGearDispatcher<const std::string&>& dispatcher();
  // Where the runtime's debug output goes (standard error by default).
  static void setDebugOutput(DebugOutput output);
};

}  // namespace vavuzav::context
