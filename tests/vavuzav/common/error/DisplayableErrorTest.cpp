/*
 * A DisplayableError starts with paymentFinish false, keeps its second text as the internal
 * message, and displays its first text plus one line break, even when that text is empty.
 */
#include <gtest/gtest.h>

#include <memory>

#include "vavuzav/common/error/DisplayableError.hpp"

namespace {

using vavuzav::common::error::DisplayableError;

TEST(DisplayableError, MadeWithoutPaymentFinishAndDisplaysDescriptionWithLineBreak) {
  DisplayableError empty("", "detail");
  EXPECT_FALSE(empty.paymentFinish);
  EXPECT_EQ(empty.getDisplayMessage(true), "\n");
  EXPECT_EQ(empty.getDisplayMessage(false), "\n");
  std::shared_ptr<DisplayableError> shown = std::make_shared<DisplayableError>("通信エラー\n再試行", "x");
  EXPECT_EQ(shown->getDisplayMessage(false), "通信エラー\n再試行\n");
  EXPECT_EQ(shown->internalMessage, "x");
}

}  // namespace
