/*
 * Turns a failure kind into the texts and the short code that a RemoteError carries. textsOf maps
 * the kind to a player message, a developer detail and a code, and the constructor joins these
 * with the markup constants and the URL. Codes starting with F or H carry a number from the
 * transfer, while those starting with A either repeat a result code or are fixed for the kind.
 * shouldRetry reads the kind alone, not these texts.
 */
#include "vavuzav/context/remote/RemoteError.hpp"

#include <utility>

#include "lang/NumberText.hpp"

namespace vavuzav::context::remote {

namespace {

namespace K = RemoteErrorKind_;

constexpr std::string_view kUnexpected = "发生意想不到的错误\n回到登录界面";
constexpr std::string_view kNoConnection = "未能连网\n请确认";

struct Texts {
  std::string message;
  std::string detail;
  std::string code;
};

std::string a(lang::Int code) { return "A" + lang::intToText(code); }

// Merges the lambdas' call operators into one overload set, so the type of the stored kind selects
// the matching lambda.
template <class... F>
struct Overload : F... {
  using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

Texts textsOf(const RemoteErrorKind& kind) {
  return kind.visit(Overload{
      [](const K::SecurityError& k) -> Texts { return {std::string(kUnexpected), k.text, "F" + lang::intToText(k.errorId)}; },
      [](const K::IoError& k) -> Texts { return {std::string(kNoConnection), k.text, "F" + lang::intToText(k.errorId)}; },
      [](const K::HttpStatusError& k) -> Texts {
        // Status 503 on a finished transfer gives the code "H503" and a detail ending in "503
        // completed:true".
        return {std::string(kUnexpected),
                "HTT状态码" + lang::intToText(k.status) + " completed:" + (k.completed ? "true" : "false"),
                "H" + lang::intToText(k.status)};
      },
      [](const K::ParseError& k) -> Texts { return {std::string(kUnexpected), k.text, "R1"}; },
      [](const K::AgreementVersionError&) -> Texts { return {"同意版本更新\n回到登录界面", "同意规则", "A217"}; },
      [](const K::ResourceVersionError&) -> Texts { return {"有新的资源。\n回到登录界面。", "资源版本错误", "A214"}; },
      [](const K::ApplicationVersionError&) -> Texts { return {"有新版本更新\n请前往商店安装新版本", "程序错误", "A204"}; },
      [](const K::FailureResult& k) -> Texts {
        // The failure's text may be absent, and the detail then reads "null". A result code of
        // 1234 becomes "A1234".
        return {std::string(kUnexpected), k.text ? *k.text : std::string("null"), a(k.code.value)};
      },
      [](const K::WholeMaintenanceError& k) -> Texts { return {k.message, "服务器维护", "A101"}; },
      [](const K::TaskMaintenanceError& k) -> Texts {
        return {k.message, "功能维护: " + lang::intToText(k.code.value), a(k.code.value)};
      },
      [](const K::TaskMaintenanceToDefineIndividualProcessError& k) -> Texts {
        return {k.message, "功能维护(个别处理)", "A9003"};
      },
      [](const K::PreparationMaintenanceError& k) -> Texts {
        return {k.value.message, "服务器开始维护", "A9002"};
      },
      [](const K::TakeOverOldAccessError&) -> Texts { return {"数据导入", "数据导入完成", "A516"}; },
      // The server's own code for a blocked account is always shown.
      [](const K::AccountBlockError& k) -> Texts { return {k.message, "冻结帐户", "A203"}; },
      [](const K::HashError&) -> Texts { return {std::string(kUnexpected), "ハッシュエラー", "A209"}; },
      [](const K::Timeout&) -> Texts { return {"网络连接超时，连接断开\n请确认网络连接", "通信超时", "R2"}; },
      [](const K::Debug& k) -> Texts { return {std::string(kNoConnection), k.text, "C9003"}; },
      [](const K::LoginTokenNotMatch&) -> Texts { return {"您的账号已在其它设备登录。", "被顶号", "A223"}; },
      [](const K::CannotRegisterNewUser& k) -> Texts { return {k.message, "未开放注册", "A20000"}; },
      [](const K::HasUnfinishedOrder&) -> Texts { return {"当前有未完成的订单，请稍后再试。", "订单未完成", "A319"}; },
  });
}

}  // namespace

// The body works from the members, since both parameters have been moved from by then. A Timeout
// gives errorCode "R2" and a description ending in "(No.R2)</font>"; the URL stays out of that
// player text.
RemoteError::RemoteError(RemoteErrorKind k, std::string url) : kind(std::move(k)), causeUrl(std::move(url)) {
  Texts t = textsOf(kind);
  errorCode = t.code;
  description = t.message + std::string(kCodePrefix) + t.code + std::string(kCodeSuffix);
  internalMessage = t.detail + "\nURL: " + causeUrl;
  paymentFinish = false;
}

std::shared_ptr<RemoteError> RemoteError::make(RemoteErrorKind kind, std::string causeUrl) {
  return std::make_shared<RemoteError>(std::move(kind), std::move(causeUrl));
}

// Debug shares its player message with IoError but is not retried. An HttpStatusError is, whatever
// its status or completed flag.
bool RemoteError::shouldRetry() const {
  return kind.is<K::SecurityError>() || kind.is<K::IoError>() || kind.is<K::HttpStatusError>() || kind.is<K::Timeout>();
}

}  // namespace vavuzav::context::remote
