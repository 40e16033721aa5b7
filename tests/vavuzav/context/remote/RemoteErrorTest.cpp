// Request errors: the code, player message and detail of every kind, which
// kinds are retried, and the stored form the replay log carries.
#include <gtest/gtest.h>

#include <optional>

#include "vavuzav/context/remote/RemoteCommonInput.hpp"
#include "vavuzav/context/remote/RemoteError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace {

using namespace vavuzav::context::remote;
namespace K = RemoteErrorKind_;
using vavuzav::remote::common::ResultCode;

// Builds one error per table row and compares its code, player text, internal text and retry flag,
// then carries a single error through its JSON form and back. All errors share one address, which
// must turn up in the internal text and the cause. The second test finds the type by its
// registered name, so it also depends on that registration having run.
const std::string kUrl = "https://api.example/api/index.php/user/login";
// The start of the tail that follows the message in a description, cut off just before the code.
// For H404 the visible part reads (No.H404).
const std::string kGrey = "\n<font color=\"#CCCCCC\" size=\"-7\">(No.";

TEST(RemoteError, CodeMessageAndDetailOfEachKind) {
  struct Case {
    RemoteErrorKind kind;
    std::string code, message, detail;
    bool retried;
  };
  // F codes carry the transport's error number, H codes the HTTP status and A codes a result code,
  // so IoError 7 gives F7. Transport errors, HTTP statuses and timeouts may be retried; result
  // codes and unreadable bodies are final. The flag only permits a retry: the queue still ends a
  // request whose time budget is spent.
  const std::vector<Case> cases{
      {K::SecurityError{60, "SSL peer certificate"}, "F60", "发生意想不到的错误\n回到登录界面", "SSL peer certificate", true},
      {K::IoError{7, "Couldn't connect"}, "F7", "未能连网\n请确认", "Couldn't connect", true},
      {K::HttpStatusError{404, false}, "H404", "发生意想不到的错误\n回到登录界面", "HTT状态码404 completed:false", true},
      {K::HttpStatusError{500, true}, "H500", "发生意想不到的错误\n回到登录界面", "HTT状态码500 completed:true", true},
      {K::ParseError{"bad"}, "R1", "发生意想不到的错误\n回到登录界面", "bad", false},
      {K::AgreementVersionError{}, "A217", "同意版本更新\n回到登录界面", "同意规则", false},
      {K::ResourceVersionError{}, "A214", "有新的资源。\n回到登录界面。", "资源版本错误", false},
      {K::ApplicationVersionError{{"m", "u"}}, "A204", "有新版本更新\n请前往商店安装新版本", "程序错误", false},
      {K::FailureResult{ResultCode{4050}, std::nullopt}, "A4050", "发生意想不到的错误\n回到登录界面", "null", false},
      {K::WholeMaintenanceError{"维护"}, "A101", "维护", "服务器维护", false},
      {K::TaskMaintenanceError{ResultCode{9001}, "t"}, "A9001", "t", "功能维护: 9001", false},
      {K::TaskMaintenanceToDefineIndividualProcessError{"i"}, "A9003", "i", "功能维护(个别处理)", false},
      {K::PreparationMaintenanceError{{"0.0.0", "p"}}, "A9002", "p", "服务器开始维护", false},
      {K::TakeOverOldAccessError{}, "A516", "数据导入", "数据导入完成", false},
      {K::AccountBlockError{ResultCode{203}, "blocked"}, "A203", "blocked", "冻结帐户", false},
      {K::HashError{}, "A209", "发生意想不到的错误\n回到登录界面", "ハッシュエラー", false},
      {K::Timeout{}, "R2", "网络连接超时，连接断开\n请确认网络连接", "通信超时", true},
      {K::Debug{"d"}, "C9003", "未能连网\n请确认", "d", false},
      {K::LoginTokenNotMatch{}, "A223", "您的账号已在其它设备登录。", "被顶号", false},
      {K::CannotRegisterNewUser{"c"}, "A20000", "c", "未开放注册", false},
      {K::HasUnfinishedOrder{}, "A319", "当前有未完成的订单，请稍后再试。", "订单未完成", false},
  };
  for (const auto& c : cases) {
    const auto e = RemoteError::make(c.kind, kUrl);
    // Names the row by its code in a failure, since all rows share the checks below.
    SCOPED_TRACE(c.code);
    EXPECT_EQ(e->errorCode, c.code);
    EXPECT_EQ(e->description, c.message + kGrey + c.code + ")</font>");
    // The address belongs to the internal text only; the description compared above has no room
    // for it.
    EXPECT_EQ(e->internalMessage, c.detail + "\nURL: " + kUrl);
    EXPECT_EQ(e->causeUrl, kUrl);
    EXPECT_FALSE(e->paymentFinish);
    EXPECT_EQ(e->shouldRetry(), c.retried);
    EXPECT_EQ(e->getDisplayMessage(false), e->description + "\n");
  }
}

TEST(RemoteError, TravelsInsideItsInputThroughTheReplayLogForm) {
  // The type is looked up by its text name and the result is dereferenced below, so a missing
  // registration has to stop the test at the assertion.
  const auto* d = vavuzav::registry::SerializedTypeRegistry::lookup("vavuzav.context.remote.RemoteCommonInput");
  ASSERT_NE(d, nullptr);
  const vavuzav::registry::TypedSerializer s;
  RemoteCommonInput in = RemoteCommonInput::Error{RemoteError::make(K::HttpStatusError{503, true}, kUrl)};
  const std::string json = s.toJsonText(*d, in);
  // The base class's fields first, then the error's own, in declared order.
  EXPECT_EQ(json.find("[\"Error\",{\"description\":"), 0u) << json;
  // A kind is stored as an array of its name followed by its values in order, here the status 503
  // and the completed flag.
  EXPECT_LT(json.find("\"paymentFinish\":false"), json.find("\"kind\":[\"HttpStatusError\",503,true]")) << json;
  EXPECT_LT(json.find("\"kind\""), json.find("\"causeUrl\"")) << json;
  const auto back = s.fromJsonText<RemoteCommonInput>(*d, json);
  const auto& e = back.as<RemoteCommonInput::Error>().value;
  EXPECT_EQ(e->errorCode, "H503");
  // Kinds compare by value, so both the status and the flag must survive the trip.
  EXPECT_EQ(e->kind, (RemoteErrorKind(K::HttpStatusError{503, true})));
  // Compared with a freshly made error, the stored text must come back exactly, including the line
  // breaks and quotes that JSON has to escape.
  EXPECT_EQ(e->description, RemoteError::make(K::HttpStatusError{503, true}, kUrl)->description);
}

}  // namespace
