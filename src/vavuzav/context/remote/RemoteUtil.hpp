#pragma once
// The framing of every API request and the completion of its answer.
//
// Out: a POST with the nine device headers; the body as JSON text (format
// 0, "/?format=json" appended to the URL) or as padded Base64 of its
// MessagePack bytes (format 1, WireBase64) followed by the header "PARAM",
// the request integrity hash: SHA-1, in 40 lowercase hexadecimal digits, of UDID + viewer id +
// URL path + request data. The hash is a check against corruption on the
// way, not a protection: it uses no key and anyone can compute it.
// Insecure URLs are refused where the configuration demands HTTPS
// (ClientError 5120, thrown before anything is sent).
//
// Back: the body is decoded by its content type, the result code of
// data_headers is tested in a fixed order, and a success is checked against
// the response hash (header "param": SHA-1 of UDID + the response's viewer
// id + URL path + raw response text; URLs containing "signup" are not
// checked). Exactly one of the success and failure callables runs, unless
// reading an error payload throws (ClientError 8700/8702), in which case
// `abandoned` runs and the error passes on.
//
// Traces go to the given logger (none: no trace) with every secret masked
// (RemoteTrace).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "jp/tenu/util/Note.hpp"
#include "lang/Clock.hpp"
#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "platform/http/HttpLoader.hpp"
#include "platform/http/HttpRequest.hpp"
#include "platform/http/HttpTransport.hpp"
#include "vavuzav/context/remote/DeviceHeaderSource.hpp"
#include "vavuzav/context/remote/RemoteError.hpp"
#include "vavuzav/context/remote/ResponseInfo.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::context::remote {

// What the framing sends through and checks against.
struct RemoteTransfer {
  platform::http::HttpTransport* transport = nullptr;
  // Times the response (wall clock).
  const lang::Clock* clock = nullptr;
  // isStrictRemote of the running configuration.
  bool strictRemote = true;
};

struct RemoteUtil {
  using Success = std::function<void(const registry::ValueTree& response)>;
  using Failure = std::function<void(const RemoteErrorPtr&)>;

  static constexpr lang::Int kDeviceKind = 2;
  static constexpr std::string_view kMessagePackType = "application/x-msgpack";
  static constexpr std::string_view kUnknown = "<unknown>";

  // The POST request for the URL ("/?format=json" appended for format 0)
  // with the nine device headers.
  static platform::http::HttpRequest getURLRequest(const std::string& url, lang::Int formatKind,
                                                   DeviceHeaderSource& device);
  static std::vector<platform::http::HttpHeader> deviceHeaders(DeviceHeaderSource& device);
  // The model without blanks ("<unknown>" without the extension).
  static std::string getDeviceName(DeviceHeaderSource& device);
  static std::string getOsName(DeviceHeaderSource& device);

  // Encodes, hashes, traces, checks and sends one request.
  static void startRequest(const RemoteTransfer& transfer, platform::http::HttpRequest request,
                           const registry::ValueTree& body, Success success, Failure failure,
                           jp::tenu::util::Note* logger, lang::Int formatKind, lang::Int timeoutMilSec,
                           std::function<void()> abandoned = {});

  // The completion of one API request (see above).
  static void requestCompleteHandler(const platform::http::HttpRequest& request, const Success& success,
                                     const Failure& failure, jp::tenu::util::Note* logger, lang::Int formatKind,
                                     const platform::http::HttpLoader& loader, const std::string& udid,
                                     const ResponseInfo& info);
  static void requestFailHandler(const platform::http::HttpRequest& request, const Failure& failure,
                                 jp::tenu::util::Note* logger, const platform::http::HttpLoader& loader,
                                 const RemoteErrorPtr& error);

  static bool isValidHash(const platform::http::HttpRequest& request, std::string_view rawResponse,
                          std::string_view udid, std::string_view viewerId, const ResponseInfo& info);
  // ClientError 5120 "URL不是HTTPS协议。" + URL for an insecure URL when strict.
  static void validateRequest(const platform::http::HttpRequest& request, bool strictRemote);
  static std::string headerToString(const platform::http::HttpHeader& header);

  // The path of scheme "://" host path ["?" query]; "" for other forms.
  static std::string urlPath(std::string_view url);
  // The body's viewer_id as decimal text; "" without one.
  static std::string viewerIdText(const registry::ValueTree& record);
  // The value of the first header of that exact name; "" without one.
  static std::string headerValue(const std::vector<platform::http::HttpHeader>& headers, std::string_view name);
  static std::string sha1Hex(std::string_view text);
  // The error a reply of this result code (without data) is read as; none
  // for a success.
  static lang::Option<RemoteErrorKind> errorOfResultCode(lang::Int code);
  // The body's MessagePack bytes as padded Base64 text, numbers in their wire form:
  // integral values within 32 bits as integers, every other number as a
  // 64-bit float.
  static std::string encodeMessagePackBody(const registry::ValueTree& body);
  // The request data's digest input and digest.
  static std::string requestHash(std::string_view udid, std::string_view viewerId, std::string_view urlPath,
                                 std::string_view data);

  // An upload boundary: 16 characters of "a" to "z" and "0" to "9", each a
  // draw from 0 to 35 of the class's one generator. Its seed is fixed
  // (kBoundarySeed), so every run makes the same sequence of boundaries.
  static std::string generateBoundary();
  static constexpr lang::Int kBoundarySeed = 1234;
  // Makes the generator; once, at start-up.
  static void initStatic();
};

}  // namespace vavuzav::context::remote
