/*
 * Pins the text of coded errors: class name in brackets, code, then message, where an absent
 * message prints as null and is described by a general Japanese sentence.
 */
#include <gtest/gtest.h>

#include "jp/tenu/util/TenuError.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

TEST(CodedErrors, TextForms) {
  vavuzav::error::ClientError absent(1234, lang::Option<std::string>());
  EXPECT_EQ(absent.toString(), "[ClientError]:1234:null");
  EXPECT_EQ(absent.getDescription(), "エラーが発生しました。");
  vavuzav::error::ClientError withText(8510, "没有被锁定");
  EXPECT_EQ(withText.toString(), "[ClientError]:8510:没有被锁定");
  EXPECT_STREQ(withText.what(), "[ClientError]:8510:没有被锁定");
  jp::tenu::util::TenuError tenu(5000, "msg");
  EXPECT_EQ(tenu.toString(), "[TenuError]:5000:msg");
  // The position keeps the file name without its directories.
  EXPECT_EQ(tenu.pos().fileName, "CodedErrorsTest.cpp");
}

}  // namespace
