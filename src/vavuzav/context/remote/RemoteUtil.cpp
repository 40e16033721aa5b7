/*
 * Builds, hashes, sends and checks the API requests. startRequest encodes the body, adds an
 * integrity hash in the MessagePack form and starts a watched loader. The answer goes to
 * requestCompleteHandler, which decodes it, turns the result code into an error kind, compares the
 * answer's hash and only then calls success. Error payloads are read strictly: a field of the
 * wrong type throws ClientError instead of reaching the failure callable. The boundary generator
 * is the only state kept here between calls.
 */
#include "vavuzav/context/remote/RemoteUtil.hpp"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "lang/NumberText.hpp"
#include "vavuzav/AppInfo.hpp"
#include "vavuzav/common/random/Xorshift.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/remote/RemoteEventListenerManager.hpp"
#include "vavuzav/context/remote/RemoteTrace.hpp"
#include "vavuzav/context/remote/WireBase64.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/remote/common/ResultCodeTools.hpp"

namespace vavuzav::context::remote {

namespace {

using platform::http::HttpHeader;
using platform::http::HttpRequest;
using registry::NodeKind;
using registry::ValueTree;
namespace K = RemoteErrorKind_;

std::string lowerName(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The first header whose name, in lower case, is `name`.
const HttpHeader* findHeaderLower(const std::vector<HttpHeader>& hs, std::string_view name) {
  // Only the header's own name is lowered, so callers must pass `name` in lower case. The pointer
  // refers into `hs` and is valid only as long as that vector is unchanged.
  for (const auto& h : hs)
    if (lowerName(h.name) == name) return &h;
  return nullptr;
}

// Gives a text as it stands, without JSON quotes; arrays and objects come out as JSON.
std::string scalarText(const ValueTree& v) {
  switch (v.kind()) {
    case NodeKind::Null: return "null";
    case NodeKind::Bool: return v.asBool() ? "true" : "false";
    case NodeKind::Int: return lang::intToText(v.asInt());
    case NodeKind::Float: return lang::numberToText(v.asNumber());
    case NodeKind::Text: return v.asText();
    default: return registry::toJson(v);
  }
}

// Settles how each number is written to MessagePack, by its value and not by the kind it was built
// with: 3.0 becomes the integer 3, 3.5 stays a float, and an integer outside the range of
// lang::Int becomes a float. Arrays and objects are rebuilt recursively in their order.
ValueTree wireNumbers(const ValueTree& t) {
  constexpr double kMin = std::numeric_limits<lang::Int>::min();
  constexpr double kMax = std::numeric_limits<lang::Int>::max();
  switch (t.kind()) {
    case NodeKind::Float: {
      const double d = t.asNumber();
      // Negative zero stays a float because an integer would lose its sign. The finite and range
      // tests also keep the cast below defined.
      if (std::isfinite(d) && d == std::trunc(d) && d >= kMin && d <= kMax && !(d == 0 && std::signbit(d)))
        return ValueTree::integer(static_cast<std::int64_t>(d));
      return t;
    }
    case NodeKind::Int:
      if (t.asInt() < kMin || t.asInt() > kMax) return ValueTree::number(static_cast<double>(t.asInt()));
      return t;
    case NodeKind::Array: {
      ValueTree::Array a;
      for (const auto& e : t.asArray()) a.push_back(wireNumbers(e));
      return ValueTree::array(std::move(a));
    }
    case NodeKind::Object: {
      ValueTree::Object o;
      for (const auto& [n, v] : t.asObject()) o.emplace_back(n, wireNumbers(v));
      return ValueTree::object(std::move(o));
    }
    default:
      return t;
  }
}

// Typed reads of error payloads: the server's data block, field by field.
const std::string_view kIntEnding = "该数据已接收，但数据类型应为Int。";
const std::string_view kStringEnding = "该数据已接收，但数据类型应为String。";

// For field "message" holding 5 the text begins "data.message:5"; a missing field reads
// "data.message:null".
[[noreturn]] void wrongType(lang::Int code, std::string_view field, const ValueTree* v, std::string_view ending) {
  throw error::ClientError(code, "data." + std::string(field) + ":" + (v ? scalarText(*v) : std::string("null")) +
                                     std::string(ending));
}

// Missing, null and non-text values all throw, and so does every field when there is no data
// block.
std::string requiredText(const ValueTree* data, std::string_view field) {
  const ValueTree* v = data ? data->member(field) : nullptr;
  if (!v || v->kind() != NodeKind::Text) wrongType(8702, field, v, kStringEnding);
  return v->asText();
}

// Absent and null both give None; only a present value of another kind throws.
lang::Option<std::string> optionalText(const ValueTree* data, std::string_view field) {
  const ValueTree* v = data ? data->member(field) : nullptr;
  if (!v || v->isNull()) return lang::None;
  if (v->kind() != NodeKind::Text) wrongType(8702, field, v, kStringEnding);
  return lang::Some(v->asText());
}

lang::Option<lang::Int> optionalInt(const ValueTree* data, std::string_view field) {
  const ValueTree* v = data ? data->member(field) : nullptr;
  if (!v || v->isNull()) return lang::None;
  // A whole number outside lang::Int is treated like a wrong type, and so is a float such as 3.0:
  // both reach wrongType.
  if (v->kind() == NodeKind::Int && v->asInt() >= std::numeric_limits<lang::Int>::min() &&
      v->asInt() <= std::numeric_limits<lang::Int>::max())
    return lang::Some(static_cast<lang::Int>(v->asInt()));
  wrongType(8700, field, v, kIntEnding);
}

// Anything but an object becomes null, which the readers above treat as a block with no fields.
const ValueTree* objectOrNull(const ValueTree* v) { return v && v->kind() == NodeKind::Object ? v : nullptr; }

// The fallback stands in for an absent or null message only; an empty text from the server is
// kept.
std::string messageOr(const ValueTree* data, std::string_view fallback) {
  auto m = optionalText(data, "message");
  return m.isSome() ? m.get() : std::string(fallback);
}

constexpr std::string_view kMaintenanceText = "现在正在进行维护。\n请在后继再次启动。";
constexpr std::string_view kIndividualText =
    "一部機能について\nただいまメンテナンス中です。\n\nメンテナンス終了までしばらくお待ちください。\n\n「ヴァントレル」運営チーム";
constexpr std::string_view kTaskText = "部分功能现在正在维护中。\n\n请在时间结束之前稍等一会儿。\n\n“澜川”运营小组";
constexpr std::string_view kBlockText = "该账号已被禁止登录，申诉请联系客服人员。";
constexpr std::string_view kNoRegisterText = "注册功能未开放。";

// The error of a result code, or none for a success, by the first test of
// the response check that matches.
lang::Option<RemoteErrorKind> resultCodeError(lang::Int code, const ValueTree* data) {
  using ::vavuzav::remote::common::ResultCode;
  using C = ::vavuzav::remote::common::ResultCodeCheck;
  const ResultCode rc{code};
  auto some = [](RemoteErrorKind k) { return lang::Some(std::move(k)); };
  switch (::vavuzav::remote::common::ResultCodeTools::classify(rc)) {
    case C::AgreementVersionError:
      return some(K::AgreementVersionError{AgreementVersionErrorResponse{
          optionalInt(data, "agreed_privacy_version"), optionalInt(data, "agreed_terms_version"),
          optionalInt(data, "required_privacy_version"), optionalInt(data, "required_terms_version"),
          optionalText(data, "terms_text")}});
    case C::ResourceVersionError:
      return some(K::ResourceVersionError{});
    case C::AppVersionError: {
      ApplicationVersionErrorResponse r;
      // The required fields are read before the error is built, so an answer lacking one throws
      // ClientError 8702 and no ApplicationVersionError is made.
      r.message = requiredText(data, "message");
      r.url = requiredText(data, "url");
      return some(K::ApplicationVersionError{std::move(r)});
    }
    case C::Maintenance:
      return some(K::WholeMaintenanceError{messageOr(data, kMaintenanceText)});
    case C::PreparationMaintenance: {
      PreparationMaintenanceErrorResponse r;
      r.available_asset_version = requiredText(data, "available_asset_version");
      r.message = requiredText(data, "message");
      return some(K::PreparationMaintenanceError{std::move(r)});
    }
    case C::TaskMaintenanceToDefineIndividualProcess:
      return some(K::TaskMaintenanceToDefineIndividualProcessError{messageOr(data, kIndividualText)});
    case C::TaskMaintenance:
      return some(K::TaskMaintenanceError{rc, messageOr(data, kTaskText)});
    case C::TakeOverOldAccessError:
      return some(K::TakeOverOldAccessError{});
    case C::AccountBlockError:
      return some(K::AccountBlockError{rc, messageOr(data, kBlockText)});
    case C::LoginTokenNotMatch:
      return some(K::LoginTokenNotMatch{});
    case C::CannotRegisterNewUser:
      return some(K::CannotRegisterNewUser{messageOr(data, kNoRegisterText)});
    case C::HasUnfinishedOrder:
      return some(K::HasUnfinishedOrder{});
    case C::Success:
      return lang::None;
    case C::FailureResult:
      break;
  }
  // Codes classified as a plain failure end here, with the code kept in the error so the receiver
  // can tell them apart.
  return some(K::FailureResult{rc, std::nullopt});
}

// What the SDK's device information gives for one field; "none" when it
// cannot be read.
std::string sdkField(const ValueTree& info, std::string_view name) {
  const ValueTree* v = info.member(name);
  if (!v || v->kind() != NodeKind::Text || v->asText().empty()) return "none";
  return v->asText();
}

std::string orNone(std::string (*read)()) {
  try {
    std::string s = read();
    return s.empty() ? std::string("none") : s;
  } catch (const std::exception&) {
    return "none";
  }
}

}  // namespace

std::string RemoteUtil::getDeviceName(DeviceHeaderSource& device) {
  std::string model = device.getModel();
  // The sentinel is compared before the spaces are removed, so it is tested exactly as the device
  // source gives it.
  if (model == DeviceHeaderSource::kNoModel) return std::string(kUnknown);
  // DEVICE_NAME joins model and release with one space, so the model must hold none itself: "Model
  // X" with release "13" gives "ModelX 13".
  std::erase(model, ' ');
  return model;
}

std::string RemoteUtil::getOsName(DeviceHeaderSource& device) {
  std::string release = device.getVersionRelease();
  return release == DeviceHeaderSource::kNoVersionRelease ? std::string(kUnknown) : release;
}

std::vector<HttpHeader> RemoteUtil::deviceHeaders(DeviceHeaderSource& device) {
  // Each value starts as "none", so its header is sent even when the SDK is not initialised or
  // gives nothing.
  std::string imei = "none", mac = "none", oaid = "none", channel = "none", media = "none", androidId = "none";
  if (device.isSdkInited()) {
    try {
      const ValueTree info = registry::parseJson(device.getSdkDeviceInfo("1"));
      imei = sdkField(info, "imei");
      mac = sdkField(info, "mac");
      oaid = sdkField(info, "oaid");
      androidId = sdkField(info, "androidId");
    } catch (const std::exception&) {
      // Unreadable device information: the four values stay "none".
    }
    // Read outside the try above, so unreadable device information does not cost the channel and
    // media; orNone catches their own failures.
    channel = orNone(&config::core::DevConfig::getRealChannel);
    media = orNone(&config::core::DevConfig::getRealMedia);
  }
  return {
      {"DEVICE", lang::intToText(kDeviceKind)},
      {"APP_VER", AppInfo::VERSION},
      {"DEVICE_NAME", getDeviceName(device) + " " + getOsName(device)},
      {"IMEI", imei},
      {"MAC", mac},
      {"OAID", oaid},
      {"CHANNEL", channel},
      {"MEDIA", media},
      {"ANDROID_ID", androidId},
  };
}

HttpRequest RemoteUtil::getURLRequest(const std::string& url, lang::Int formatKind, DeviceHeaderSource& device) {
  HttpRequest r;
  r.method = "POST";
  r.url = formatKind == 0 ? url + "/?format=json" : url;
  r.headers = deviceHeaders(device);
  return r;
}

std::string RemoteUtil::urlPath(std::string_view url) {
  const auto sep = url.find("://");
  if (sep == std::string_view::npos || sep == 0 || url.substr(0, sep).find(':') != std::string_view::npos) return {};
  const auto hostStart = sep + 3;
  const auto slash = url.find('/', hostStart);
  if (slash == std::string_view::npos || slash == hostStart) return {};
  const auto query = url.find('?', slash);
  return std::string(url.substr(slash, query == std::string_view::npos ? std::string_view::npos : query - slash));
}

// A number gives its digits and a text itself, so both forms of the same id hash alike. Absent or
// null gives an empty text.
std::string RemoteUtil::viewerIdText(const ValueTree& record) {
  const ValueTree* v = record.member("viewer_id");
  if (!v || v->isNull()) return {};
  return scalarText(*v);
}

// Compares names with case, unlike findHeaderLower: startRequest finds "UDID" but would not find
// "udid".
std::string RemoteUtil::headerValue(const std::vector<HttpHeader>& headers, std::string_view name) {
  for (const auto& h : headers)
    if (h.name == name) return h.value;
  return {};
}

// Without a data block, optional fields are None and messages take their fallback texts; a code
// whose error needs a required text throws ClientError 8702.
lang::Option<RemoteErrorKind> RemoteUtil::errorOfResultCode(lang::Int code) { return resultCodeError(code, nullptr); }

std::string RemoteUtil::sha1Hex(std::string_view text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha1(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // The high half of the byte goes first, so 0x0f gives "0f" and the 20 bytes of SHA-1 always
    // give 40 characters.
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 15];
  }
  return out;
}

std::string RemoteUtil::encodeMessagePackBody(const ValueTree& body) {
  return WireBase64::encode(registry::toMessagePack(wireNumbers(body)));
}

// The parts are joined without separators and in this fixed order: "ab", "12", "/x" and "d" hash
// as "ab12/xd". Requests and answers both use it, so a change here affects both directions.
std::string RemoteUtil::requestHash(std::string_view udid, std::string_view viewerId, std::string_view path,
                                    std::string_view data) {
  std::string input;
  input.reserve(udid.size() + viewerId.size() + path.size() + data.size());
  input.append(udid).append(viewerId).append(path).append(data);
  return sha1Hex(input);
}

std::string RemoteUtil::headerToString(const HttpHeader& header) { return header.name + ": " + header.value; }

void RemoteUtil::validateRequest(const HttpRequest& request, bool strictRemote) {
  // rfind with position 0 tests only the start of the text. The match minds case, so "HTTPS:" is
  // refused too.
  if (strictRemote && request.url.rfind("https:", 0) != 0) throw error::ClientError(5120, "URL不是HTTPS协议。" + request.url);
}

bool RemoteUtil::isValidHash(const HttpRequest& request, std::string_view rawResponse, std::string_view udid,
                             std::string_view viewerId, const ResponseInfo& info) {
  if (request.url.find("signup") != std::string::npos) return true;
  // The hash covers the answer as received, before any decoding. The header's name is matched
  // without case but its value exactly, in lower-case hex; a missing header counts as a mismatch.
  const std::string expected = requestHash(udid, viewerId, urlPath(request.url), rawResponse);
  const HttpHeader* received = findHeaderLower(info.responseHeaders, "param");
  return received && received->value == expected;
}

void RemoteUtil::startRequest(const RemoteTransfer& transfer, HttpRequest request, const ValueTree& body,
                              Success success, Failure failure, jp::tenu::util::Note* logger, lang::Int formatKind,
                              lang::Int timeoutMilSec, std::function<void()> abandoned) {
  auto loader = std::make_shared<platform::http::HttpLoader>(*transfer.transport);
  // The udid for the hash comes from the request's own headers, so the caller must have added UDID
  // before this call; without it an empty text is hashed.
  const std::string udid = headerValue(request.headers, "UDID");
  const std::string viewerId = viewerIdText(body);
  if (formatKind == 0) {
    request.data = registry::toJson(body);
  } else {
    request.data = encodeMessagePackBody(body);
    const std::string path = urlPath(request.url);
    // Computed over the encoded Base64 text, so the data must not change after this point. The
    // JSON form gets no PARAM header.
    const std::string digest = requestHash(udid, viewerId, path, request.data);
    request.headers.push_back({"PARAM", digest});
    if (logger) {
      logger->lazyLog([&] {
        return "[encrypt][hash] " + std::string(udid.empty() ? "" : RemoteTrace::kMask) + viewerId + path +
               RemoteTrace::length(request.data) + ", " + digest;
      });
    }
  }
  if (logger) {
    logger->lazyLog([&] {
      std::vector<HttpHeader> shown;
      for (const auto& h : request.headers)
        if (h.name != "LOGIN_TOKEN") shown.push_back(h);
      return "[Http请求] " + RemoteTrace::url(request.url) + "\n\t" + RemoteTrace::headers(shown, "\n\t") + "\n\t" +
             RemoteTrace::record(body) + " " + RemoteTrace::length(request.data) + "\n\t";
    });
  }
  validateRequest(request, transfer.strictRemote);

  // The completion and failure callbacks need the request after it has been moved into the loader.
  auto req = std::make_shared<const HttpRequest>(request);
  std::weak_ptr<platform::http::HttpLoader> weakLoader = loader;
  auto onComplete = [req, success, failure, logger, formatKind, weakLoader, udid,
                     abandoned = std::move(abandoned)](const ResponseInfo& info) {
    auto l = weakLoader.lock();
    // An exception may come from a badly typed error payload or from the success or failure
    // callable itself. abandoned then lets the caller clean up before the exception goes on.
    try {
      requestCompleteHandler(*req, success, failure, logger, formatKind, *l, udid, info);
    } catch (...) {
      if (abandoned) abandoned();
      throw;
    }
  };
  auto onFailure = [req, failure, logger, weakLoader](const RemoteErrorPtr& error) {
    auto l = weakLoader.lock();
    requestFailHandler(*req, failure, logger, *l, error);
  };
  // Takes request.url before load moves the request away, and attaches the listeners before the
  // first event can arrive.
  auto manager = RemoteEventListenerManager::watch(loader, std::move(onComplete), std::move(onFailure), nullptr,
                                                   lang::Some(timeoutMilSec), request.url, *transfer.clock);
  try {
    loader->load(std::move(request));
  } catch (...) {
    manager->removeListeners();
    throw;
  }
}

// Adds only a trace of how much was received; the error is passed on unchanged, with or without a
// logger.
void RemoteUtil::requestFailHandler(const HttpRequest& request, const Failure& failure, jp::tenu::util::Note* logger,
                                    const platform::http::HttpLoader& loader, const RemoteErrorPtr& error) {
  if (logger) {
    logger->lazyLog([&] { return "[Http收到] " + RemoteTrace::url(request.url) + "\n\t" + RemoteTrace::length(loader.data()) + "\n\t"; });
  }
  failure(error);
}

void RemoteUtil::requestCompleteHandler(const HttpRequest& request, const Success& success, const Failure& failure,
                                        jp::tenu::util::Note* logger, lang::Int formatKind,
                                        const platform::http::HttpLoader& loader, const std::string& udid,
                                        const ResponseInfo& info) {
  const std::string& raw = loader.data();
  const std::string url = request.url;
  if (logger) {
    logger->lazyLog([&] {
      return "[Http收到] " + RemoteTrace::url(url) + " 状态代码:" + lang::intToText(info.httpStatus) +
             " 工作时间:" + lang::numberToText(info.responseTime) + "ms\n\t" +
             RemoteTrace::headers(info.responseHeaders, "\n\t") + "\n\t" + RemoteTrace::length(raw) + "\n\t";
    });
  }
  ValueTree response;
  try {
    const HttpHeader* type = findHeaderLower(info.responseHeaders, "content-type");
    // MessagePack is read only when it was asked for and the type matches exactly; any other
    // answer is read as JSON, even to a MessagePack request.
    if (formatKind != 0 && type && type->value == kMessagePackType) {
      auto bytes = WireBase64::decode(raw);
      if (!bytes) throw std::runtime_error("invalid Base64 text");
      response = registry::parseMessagePack(*bytes);
      if (logger) logger->lazyLog([&] { return "[decrypt] " + RemoteTrace::record(response); });
    } else {
      response = registry::parseJson(raw);
    }
  } catch (const std::exception& e) {
    if (logger) logger->log("[模式错误]" + std::string(e.what()));
    failure(RemoteError::make(K::ParseError{e.what()}, url));
    return;
  }
  const ValueTree* headers = objectOrNull(response.member("data_headers"));
  const ValueTree* code = headers ? headers->member("result_code") : nullptr;
  // The range is tested before the narrowing cast below, so an oversized number cannot turn into
  // some other valid code.
  if (!code || code->kind() != NodeKind::Int || code->asInt() < std::numeric_limits<lang::Int>::min() ||
      code->asInt() > std::numeric_limits<lang::Int>::max()) {
    // Nothing to test: the answer is not one of the server's.
    failure(RemoteError::make(K::ParseError{"data_headers.result_code is missing"}, url));
    return;
  }
  const auto resultCode = static_cast<lang::Int>(code->asInt());
  // The result code is tested before the hash, so an answer with an error code is reported as that
  // error and HashError arises only for a success code.
  auto kind = resultCodeError(resultCode, objectOrNull(response.member("data")));
  if (kind.isSome()) {
    failure(RemoteError::make(std::move(kind.get()), url));
    return;
  }
  // The viewer id comes from the answer's data_headers, not from the request body, and is empty
  // when the server sends none.
  if (!isValidHash(request, raw, udid, viewerIdText(*headers), info)) {
    failure(RemoteError::make(K::HashError{}, url));
    return;
  }
  success(response);
}

namespace {
// Empty until initStatic seeds it; later boundaries continue the same sequence.
std::optional<common::random::Xorshift> boundaryRandom;
}  // namespace

void RemoteUtil::initStatic() {
  // Seeding only once matters: a second seeding would restart the sequence and repeat earlier
  // boundaries.
  if (!boundaryRandom) boundaryRandom.emplace(kBoundarySeed);
}

std::string RemoteUtil::generateBoundary() {
  static constexpr std::string_view kCharacters = "abcdefghijklmnopqrstuvwxyz0123456789";
  initStatic();
  std::string out;
  out.reserve(16);
  for (int i = 0; i < 16; ++i) {
    // The text has 26 letters and 10 digits, so 35 is its last index; both bounds must follow if
    // it changes.
    out += kCharacters[static_cast<std::size_t>(boundaryRandom->randomRange(0, 35))];
  }
  return out;
}

}  // namespace vavuzav::context::remote
