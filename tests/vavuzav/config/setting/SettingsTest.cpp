/*
 * Checks how settings are gathered from environment variables, a settings file and built-in
 * defaults, in that order of precedence. Most tests describe a machine as two maps and let
 * Settings::fromEnvironment look names and paths up in them, so nothing outside the process
 * matters. The SettingsFiles fixture uses real files instead, to tell an absent file from an
 * unreadable one. Error texts are compared whole, because they must name the place of a fault
 * without repeating any part of the line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "lang/SecretText.hpp"
#include "lang/Show.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/config/kind/PaymentKind.hpp"
#include "vavuzav/config/setting/Settings.hpp"
#include "vavuzav/config/setting/SettingsError.hpp"

namespace {

using vavuzav::config::setting::SettingKey;
using vavuzav::config::setting::Settings;
using vavuzav::config::setting::SettingsError;

// A machine in memory: env maps variable names to values, files maps full paths to contents. A
// test fills both before calling read().
struct FakeMachine {
  std::map<std::string, std::string> env;
  std::map<std::string, std::string> files;

  // Both lookups answer None for an absent entry, which keeps "not set" apart from "set but
  // empty". They capture this, so they are valid only while the machine lives.
  Settings read() const {
    return Settings::fromEnvironment(
        [this](const std::string& name) -> lang::Option<std::string> {
          auto it = env.find(name);
          if (it == env.end()) return lang::None;
          return lang::Some(it->second);
        },
        [this](const std::string& path) -> lang::Option<std::string> {
          auto it = files.find(path);
          if (it == files.end()) return lang::None;
          return lang::Some(it->second);
        });
  }
};

// Turns the outcome into text, so that a read which wrongly succeeds shows up as a plain mismatch.
// Exceptions other than SettingsError pass through and fail the test.
std::string failureOf(const FakeMachine& machine) {
  try {
    (void)machine.read();
  } catch (const SettingsError& e) {
    return e.what();
  }
  return "(no failure)";
}

TEST(Settings, EnvironmentOverFileOverDefault) {
  FakeMachine m;
  m.env["HOME"] = "/home/u";
  // The text mixes a comment, a blank line, spaces around name and value, and a CRLF ending; none
  // of these may end up in a value.
  m.files["/home/u/.config/vavuzav/settings"] =
      "# release\n"
      "\n"
      "  release_api_host =  file.example/game  \r\n"
      "news_server_base=https://news.file.example\n"
      "broadcast_link = https://b.example/?a=1&b=2\n";
  // The same key also stands in the file, with another value, so the result shows which source
  // wins.
  m.env["VZ_NEWS_SERVER_BASE"] = "https://news.env.example";
  const Settings s = m.read();
  EXPECT_EQ(s.text(SettingKey::ReleaseApiHost), "file.example/game");
  EXPECT_EQ(s.text(SettingKey::NewsServerBase), "https://news.env.example");
  // Only the first "=" separates; the value keeps the rest.
  EXPECT_EQ(s.text(SettingKey::BroadcastLink), "https://b.example/?a=1&b=2");
  EXPECT_EQ(s.text(SettingKey::Dev1Base), "https://dev1-api.vavuzav.example");
  // The storage directory has no entry of its own here; it is derived from HOME.
  EXPECT_EQ(s.text(SettingKey::StorageDirectory), "/home/u/.local/share/vavuzav");
}

TEST(Settings, WhereTheFileAndTheStorageDirectoryAre) {
  FakeMachine xdg;
  xdg.env = {{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", "/cfg"}, {"XDG_DATA_HOME", "/data"}};
  // Both candidate files exist with different values, so the value read tells which one was
  // opened.
  xdg.files["/cfg/vavuzav/settings"] = "dev1_base = https://dev1.xdg.example\n";
  xdg.files["/home/u/.config/vavuzav/settings"] = "dev1_base = https://dev1.home.example\n";
  EXPECT_EQ(xdg.read().text(SettingKey::Dev1Base), "https://dev1.xdg.example");
  EXPECT_EQ(xdg.read().text(SettingKey::StorageDirectory), "/data/vavuzav");

  FakeMachine named = xdg;
  // A file named outright goes before the XDG location, which still exists in this copy.
  named.env["VZ_SETTINGS_FILE"] = "/etc/vz.conf";
  named.files["/etc/vz.conf"] = "dev1_base = https://dev1.named.example\n";
  EXPECT_EQ(named.read().text(SettingKey::Dev1Base), "https://dev1.named.example");

  // No home and no file: every default, nothing fails.
  FakeMachine bare;
  EXPECT_EQ(bare.read().text(SettingKey::Dev1Base), "https://dev1-api.vavuzav.example");
  // With neither HOME nor XDG_DATA_HOME the directory is a relative path.
  EXPECT_EQ(bare.read().text(SettingKey::StorageDirectory), "vavuzav-storage");
}

TEST(Settings, BadFilesFailWithTheirPlaceButNeverTheValue) {
  FakeMachine missing;
  // A file asked for by name must exist. Only the file at the default location may be absent
  // without a fault.
  missing.env["VZ_SETTINGS_FILE"] = "/nowhere/settings";
  EXPECT_EQ(failureOf(missing), "settings file not found: /nowhere/settings");

  FakeMachine unknown;
  unknown.env["VZ_SETTINGS_FILE"] = "/s";
  unknown.files["/s"] = "dev1_base = https://x.example\nrelease_host = s3cr3t-value\n";
  EXPECT_EQ(failureOf(unknown), "/s:2: unknown setting name");

  FakeMachine noEquals;
  noEquals.env["VZ_SETTINGS_FILE"] = "/s";
  noEquals.files["/s"] = "twitter_consumer_secret s3cr3t-value\n";
  const std::string message = failureOf(noEquals);
  EXPECT_EQ(message.find("s3cr3t"), std::string::npos) << message;
  EXPECT_EQ(message, "/s:1: a setting line needs \"name = value\"");
}

TEST(Settings, AMistypedLineShowsNothingOfItself) {
  // The value holds "=" of its own, so the text before it reads as a name.
  struct Case {
    const char* line;
    const char* where;
  };
  // Comments and blank lines count towards the line number, as the third case shows. Its control
  // characters must not reach the message either, since a terminal could act on them.
  const Case cases[] = {
      {"twitter_consumer_secret: czNkedP7ODZqeMXq==\n", "/s:1"},
      {"twitter_consumer_secret czNjcjN0=\n", "/s:1"},
      {"# comment\n\n\x1b]0;czNjcjN0\x07 = x\n", "/s:3"},
      {"dev1_base = https://x.example\nreal_payment_text\tczNjcjN0=1\n", "/s:2"},
  };
  for (const Case& c : cases) {
    FakeMachine m;
    m.env["VZ_SETTINGS_FILE"] = "/s";
    m.files["/s"] = c.line;
    EXPECT_EQ(failureOf(m), std::string(c.where) + ": unknown setting name") << c.line;
  }
}

// Files of the real file system, as the reader of the machine's settings
// meets them.
struct SettingsFiles : ::testing::Test {
  // Creating "a-directory" also creates its parent, which the next file needs. The stream is a
  // temporary, so it is closed and its text written out before a test reads the file.
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("vz-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir / "a-directory");
    std::ofstream(dir / "plain") << "dev1_base = https://dev1.file.example\n";
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string path(const char* name) const { return (dir / name).string(); }
  std::filesystem::path dir;
};

TEST_F(SettingsFiles, AFileThatCannotBeReadIsAFaultNotAnAbsence) {
  EXPECT_TRUE(Settings::readSettingsFile(path("missing")).isNone());
  EXPECT_EQ(Settings::readSettingsFile(path("plain")).get(), "dev1_base = https://dev1.file.example\n");
  // A directory, a path that runs through a plain file, and a device that never reaches an end of
  // file. Reading the last one to its end would not return, so it has to be refused.
  for (const std::string& bad : {path("a-directory"), path("plain") + "/settings", std::string("/dev/zero")}) {
    EXPECT_THROW((void)Settings::readSettingsFile(bad), SettingsError) << bad;
  }
  // A home that is a file is no home to read settings from.
  const auto env = [&](const std::string& name) -> lang::Option<std::string> {
    // The default settings path now runs through a plain file. That counts as unreadable, not as
    // absent, even though nobody named the file.
    if (name == "HOME") return lang::Some(path("plain"));
    return lang::None;
  };
  EXPECT_THROW((void)Settings::fromEnvironment(env, Settings::readSettingsFile), SettingsError);
}

TEST(Settings, SecretsAreReadOnlyAsSecretsAndNeverShown) {
  FakeMachine m;
  m.env["VZ_TWITTER_CONSUMER_SECRET"] = "s3cr3t-value";
  const Settings s = m.read();
  // Asking for a secret key as plain text throws, so its value can be had only through SecretText
  // and an explicit reveal().
  EXPECT_THROW((void)s.text(SettingKey::TwitterConsumerSecret), lang::TextError);
  const lang::SecretText secret = s.secret(SettingKey::TwitterConsumerSecret);
  EXPECT_EQ(secret.reveal(), "s3cr3t-value");
  // The general text form prints a fixed mask, which hides even the length of the secret.
  EXPECT_EQ(lang::show(secret), "(secret)");
  // Nor through the text form of a value that carries one.
  vavuzav::config::kind::PaymentKind payment = vavuzav::config::kind::PaymentKind::RealPayment{secret};
  EXPECT_EQ(lang::show(payment), "RealPayment((secret))");
  // The placeholder the build carries where no key is configured.
  EXPECT_EQ(Settings().secret(SettingKey::RealPaymentText).reveal(), "xxxxxxxxxx");
  // The variable name is the name used in the file, in capitals, with "VZ_" before it.
  EXPECT_EQ(Settings::environmentName(SettingKey::RealPaymentText), "VZ_REAL_PAYMENT_TEXT");
}

}  // namespace
