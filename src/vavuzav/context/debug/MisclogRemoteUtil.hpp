#pragma once
// The misc-log upload of the debug tools: one form POST to the tool
// server's registration entry on the Dev1 server, whatever server the
// configuration selects. The record's present fields go in a fixed order
// (category, bigint_0 ... bigint_15, varchar_0 ... varchar_4, text_0),
// then device_name and client_create_time (the build's time, not the
// device's); the headers are DEVICE, APP_VER and DEVICE_NAME, then the
// form's content type. It is a
// general request (no framing, no hash, never retried): the answer must be
// JSON with status 200, and exactly one of the two callables runs. Under a
// configuration that demands HTTPS an insecure address throws ClientError
// 5120 before anything is sent.
#include <functional>
#include <string>
#include <string_view>

#include "jp/tenu/util/Note.hpp"
#include "lang/Int.hpp"
#include "platform/http/HttpRequest.hpp"
#include "vavuzav/context/debug/MisclogChannel.hpp"
#include "vavuzav/context/debug/MisclogRecord.hpp"
#include "vavuzav/context/remote/RemoteError.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::context::debug {

struct MisclogRemoteUtil {
  static constexpr std::string_view kTypeName = "vavuzav.context.debug.MisclogRemoteUtil";
  static constexpr std::string_view kEntryPath = "/tool_server/public/index_misclog.php/entry/regist";
  static constexpr std::string_view kFormType = "application/x-www-form-urlencoded";

  using Success = std::function<void(const registry::ValueTree& answer)>;
  using Failure = std::function<void(const remote::RemoteErrorPtr&)>;

  // ("register" is a keyword.) strictRemote: isStrictRemote of the running
  // configuration. Without a network the failure runs at once (IoError).
  static void register_(const MisclogChannel& channel, bool strictRemote, const MisclogRecord& record,
                        Success success, Failure failure, jp::tenu::util::Note* logger, lang::Int timeoutMilSec);

  // The request as sent: address, method, headers and form body.
  static platform::http::HttpRequest request(remote::DeviceHeaderSource& device, const MisclogRecord& record);
};

}  // namespace vavuzav::context::debug
