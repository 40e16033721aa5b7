// The settings section of a client that cannot change the settings: one
// line per request, with the optional viewer id in its text form.
#include "vavuzav/context/preference/DummySettingsAndPreferences.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/NoteCapture.hpp"

namespace vavuzav::context::preference {
namespace {

TEST(DummySettingsAndPreferencesTest, EachRequestIsOneLineNamingTheOptionalId) {
  vztest::NoteCapture capture;
  DummySettingsAndPreferences settings;
  settings.setViewerIdForContactNumber(lang::None);
  settings.setViewerIdForContactNumber(lang::Some(common::data::player::ViewerId{123456789}));
  // The logger's own notice of a missing filter may come first.
  std::vector<std::string> texts;
  for (const auto& t : capture.texts()) {
    if (t.find("お問い合わせ番号") != std::string::npos) texts.push_back(t);
  }
  ASSERT_EQ(texts.size(), 2u);
  const std::string ending = " の設定が要求されましたが、設定の変更をサポートしない環境です";
  EXPECT_NE(texts[0].find("お問い合わせ番号 None" + ending), std::string::npos) << texts[0];
  EXPECT_NE(texts[1].find("お問い合わせ番号 Some(123456789)" + ending), std::string::npos) << texts[1];
}

}  // namespace
}  // namespace vavuzav::context::preference
