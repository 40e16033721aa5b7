/*
 * Checks how an error kind becomes the text, detail and code shown to the player, and that an
 * error wrapped in the common input survives a round trip through JSON. The kind is the single
 * source: the tests build an error from it and compare what was derived. The storage kind also
 * carries a byte count, which is turned into megabytes for the message.
 */
#include "vavuzav/context/assetDownloader/AssetDownloaderError.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vavuzav/context/assetDownloader/AssetDownloaderCommonInput.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace vavuzav::context::assetDownloader {
namespace {

using Kind = AssetDownloaderErrorKind;

// Shared by the response, verify and download kinds, which differ for the player in their code
// alone.
constexpr const char* kUnexpected = "发生意想不到的错误\n回到登录界面";

// Each kind's message, detail and code; three kinds share one message.
TEST(AssetDownloaderError, EachKindGivesItsMessageDetailAndCode) {
  struct Case {
    Kind kind;
    std::string description;
    std::string code;
  };
  const std::vector<Case> cases = {
      {Kind::ResponseError{"r"}, kUnexpected, "U1000"},
      {Kind::VerifyError{"v"}, kUnexpected, "U1001"},
      {Kind::NoEnoughStorage{"s", 1}, "没有够的存储空间\n\n未能下载游戏数据\n需要1MB以上的空闲存储空间\n\n回到登录界面", "AD0000"},
      {Kind::DownloadError{"d"}, kUnexpected, "U1002"},
      {Kind::IoError{"i"}, "未能连网\n请确认", "AD0001"},
      {Kind::TimeoutError{"t"}, "网络连接超时，连接断开\n请确认网络连接", "AD0002"},
  };
  // Letter i is the detail given to case i, so a new case needs its letter here at the same
  // position.
  const std::string details = "rvsdit";
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const AssetDownloaderError e(cases[i].kind);
    EXPECT_EQ(e.description, cases[i].description) << i;
    EXPECT_EQ(e.internalMessage, details.substr(i, 1)) << i;
    EXPECT_EQ(e.getErrorCode(), cases[i].code) << i;
    EXPECT_FALSE(e.paymentFinish);
    // The display form ends in a line break that the description itself lacks.
    EXPECT_EQ(e.getDisplayMessage(false), cases[i].description + "\n");
    EXPECT_EQ(e.kind, cases[i].kind);
  }
}

// The shortage is named in whole megabytes, rounded up.
TEST(AssetDownloaderError, TheShortageIsNamedInWholeMegabytesRoundedUp) {
  // Cuts out the text between 需要 and the next MB. Offsets are in bytes, so the prefix's byte
  // length is added, not its count of characters.
  const auto named = [](double bytes) {
    const std::string d = AssetDownloaderError(Kind::NoEnoughStorage{"x", bytes}).description;
    const auto from = d.find("需要") + std::string("需要").size();
    return d.substr(from, d.find("MB") - from);
  };
  // 524288000 / 1048576 is exactly 500; one byte more already gives 501, so the player is not told
  // too little.
  EXPECT_EQ(named(524288000), "500");
  EXPECT_EQ(named(524288001), "501");
  EXPECT_EQ(named(0), "0");
  EXPECT_EQ(named(1048576.0 * 3000), "3000");
}

// Through the replay log's form the error keeps its kind, detail and bytes;
// the base's three fields come first, then the kind.
TEST(AssetDownloaderError, AStoredInputKeepsKindDetailAndBytes) {
  const auto* d = registry::SerializedTypeRegistry::lookup(AssetDownloaderCommonInput::kTypeName);
  ASSERT_NE(d, nullptr);
  const registry::TypedSerializer s;
  // The half byte shows that the count is stored as a double and not cut to an integer on the way.
  const AssetDownloaderCommonInput in =
      AssetDownloaderCommonInput::Error{AssetDownloaderError(Kind::NoEnoughStorage{"available=1", 524288001.5})};
  const std::string json = s.toJsonText(*d, in);
  EXPECT_LT(json.find("\"description\""), json.find("\"internalMessage\""));
  EXPECT_LT(json.find("\"internalMessage\""), json.find("\"paymentFinish\""));
  EXPECT_LT(json.find("\"paymentFinish\""), json.find("\"kind\""));
  const auto back = s.fromJsonText<AssetDownloaderCommonInput>(*d, json);
  const auto& e = back.as<AssetDownloaderCommonInput::Error>().value;
  ASSERT_TRUE(e.kind.is<Kind::NoEnoughStorage>());
  EXPECT_EQ(e.kind.as<Kind::NoEnoughStorage>().p0, "available=1");
  EXPECT_EQ(e.kind.as<Kind::NoEnoughStorage>().p1, 524288001.5);
  // The detail is the kind's first value again, so both must agree after reading.
  EXPECT_EQ(e.internalMessage, "available=1");
  EXPECT_EQ(e.getErrorCode(), "AD0000");
  EXPECT_EQ(back, in);
}

}  // namespace
}  // namespace vavuzav::context::assetDownloader
