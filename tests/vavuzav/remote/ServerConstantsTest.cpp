// The patterns and codecs of the server, replay and option-file constants.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "lang/TextError.hpp"
#include "vavuzav/master/runtime/ParseTools.hpp"
#include "vavuzav/operation/dialog/shopManipulateDialog/OperationShopManipulateDialogView.hpp"
#include "vavuzav/remote/reproduce/download/ReproduceDownloadOperationRemote.hpp"
#include "vavuzav/remote/util/CompressUtil.hpp"

namespace {

using vavuzav::master::runtime::ParseTools;
using vavuzav::remote::reproduce::download::ReproduceDownloadOperationRemote;
using vavuzav::remote::util::CompressUtil;

// The whole text has to be a number, not just a part of it: " 1", "1 " and "1e5x" each hold a
// valid number and must still fail.
TEST(ParseTools, FloatPatternMatchesWholeDecimalNumbers) {
  struct Case {
    const char* text;
    bool matches;
  };
  // The accepted form is an optional minus, digits, an optional point that needs digits on both
  // sides, and an optional exponent that needs digits. A plus is taken only in the exponent, so
  // "1E+05" passes and "+1" does not. Leading zeros are allowed.
  const Case cases[] = {
      {"-0.5e-3", true}, {"12", true}, {"1E+05", true}, {"007", true}, {"3.25", true},
      {"+1", false},     {".5", false}, {"1.", false},  {"1e", false}, {"", false},
      {" 1", false},     {"1 ", false}, {"NaN", false}, {"Infinity", false}, {"1e5x", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseTools::floatEReg().search(c.text), c.matches) << '"' << c.text << '"';
  }
}

TEST(ReproduceDownload, HeaderLogNames) {
  using Name = ReproduceDownloadOperationRemote::HeaderLogName;
  struct Case {
    const char* file;
    std::optional<Name> expected;
  };
  // The first part is all that stands before "_header.log", the second what stands before its last
  // plus: "a+1+2" splits into "a+1" and the number 2. Only digits may follow that plus, at least
  // one, while nothing need precede it. The suffix must end the name.
  const Case cases[] = {
      {"battle+12_header.log", Name{"battle+12", "battle"}},
      {"a+1+2_header.log", Name{"a+1+2", "a+1"}},
      {"+7_header.log", Name{"+7", ""}},
      {"battle_header.log", std::nullopt},
      {"battle+12_header.log.bak", std::nullopt},
      {"battle+_header.log", std::nullopt},
      {"battle+1x_header.log", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReproduceDownloadOperationRemote::matchBattleHeaderLog(c.file), c.expected) << c.file;
  }
}

TEST(CompressUtil, TextRoundTripsWithItsByteCount) {
  for (const std::string& text : {std::string(), std::string("{\"bgm\":0.5}"), std::string("日本語"),
                                 std::string(CompressUtil::MAX_TEXT_BYTES, 'x')}) {
    const auto inflated = CompressUtil::uncompress(CompressUtil::compressString(text));
    // Two bytes of count come before the text. The check stops the test here on a wrong size, so
    // that the indexing below stays within the bytes.
    ASSERT_EQ(inflated.size(), text.size() + 2);
    // The count has its high byte first and counts bytes, not characters: the 11 bytes of the
    // "bgm" text give 0 and 11, and the longest text, 65,535 bytes, gives 255 and 255.
    EXPECT_EQ(inflated[0], text.size() >> 8);
    EXPECT_EQ(inflated[1], text.size() & 0xFF);
    EXPECT_EQ(CompressUtil::readUtf(inflated), text);
  }
}

TEST(CompressUtil, RefusesWhatCannotBeStoredOrRead) {
  // A count cannot say 65,536: the text would read back cut.
  EXPECT_THROW(CompressUtil::compressString(std::string(CompressUtil::MAX_TEXT_BYTES + 1, 'x')), lang::TextError);
  auto packed = CompressUtil::compressString("some text");
  // With its last three bytes gone the stream is unfinished, and uncompress must throw instead of
  // returning what it has inflated so far.
  packed.resize(packed.size() - 3);
  EXPECT_THROW(CompressUtil::uncompress(packed), lang::TextError);
  const std::uint8_t notZlib[] = {1, 2, 3, 4};
  EXPECT_THROW(CompressUtil::uncompress(notZlib), lang::TextError);
  // The count promises five bytes but only two follow, so readUtf has to compare it with what is
  // there before reading.
  const std::uint8_t shortCount[] = {0, 5, 'a', 'b'};
  EXPECT_THROW(CompressUtil::readUtf(shortCount), lang::TextError);
}

TEST(ShopManipulateDialog, SixShopsWithoutTheAwakeningExchange) {
  const auto& shops = vavuzav::operation::dialog::shopManipulateDialog::OperationShopManipulateDialogView::shops;
  EXPECT_EQ(shops.size(), 6u);
  // The size alone would not notice id 6 standing in for one of the six.
  for (const auto& s : shops) EXPECT_NE(s.id, 6) << s.name;
}

}  // namespace
