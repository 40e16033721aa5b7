// The publisher SDK's recording stand-in: the level-up reports it is handed,
// in order, and their trace, which carries the player's name and id and so
// is printed only where developer tracing is on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/NoteCapture.hpp"
#include "vavuzav/channels/KestrunSDKExtension.hpp"

namespace vavuzav::channels {
namespace {

struct Sdk {
  Sdk() { sdk.clearReports(); }
  ~Sdk() {
    sdk.setDeveloperTrace(false);
    sdk.clearReports();
  }
  KestrunSDKExtension& sdk = KestrunSDKExtension::getInstance();
};

TEST(KestrunSDKExtension, RecordsTheReportsAndTracesThemOnlyForDevelopers) {
  Sdk s;
  vztest::NoteCapture notes;
  const auto traced = [&] {
    std::vector<std::string> out;
    for (const auto& l : notes.lines)
      if (l.text.find("levelUpReport") != std::string::npos) out.push_back(l.text);
    return out;
  };
  EXPECT_EQ(&s.sdk, &KestrunSDKExtension::getInstance());
  s.sdk.levelUpReport(R"({"roleName":"a"})");
  EXPECT_TRUE(traced().empty());
  s.sdk.setDeveloperTrace(true);
  s.sdk.levelUpReport(R"({"roleName":"b"})");
  const auto lines = traced();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(R"( levelUpReport params {"roleName":"b"})"), std::string::npos) << lines[0];
  EXPECT_EQ(s.sdk.levelUpReports(), (std::vector<std::string>{R"({"roleName":"a"})", R"({"roleName":"b"})"}));
}

TEST(KestrunSDKExtension, KeepsOnlyTheLatestReports) {
  Sdk s;
  for (std::size_t i = 0; i < KestrunSDKExtension::kKeptReports + 3; ++i) s.sdk.levelUpReport(std::to_string(i));
  ASSERT_EQ(s.sdk.levelUpReports().size(), KestrunSDKExtension::kKeptReports);
  EXPECT_EQ(s.sdk.levelUpReports().front(), "3");
  EXPECT_EQ(s.sdk.levelUpReports().back(), std::to_string(KestrunSDKExtension::kKeptReports + 2));
}

}  // namespace
}  // namespace vavuzav::channels
