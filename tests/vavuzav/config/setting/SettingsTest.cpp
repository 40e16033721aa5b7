#include <gtest/gtest.h>

#include <map>
#include <string>

#include "lang/SecretText.hpp"
#include "lang/Show.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/config/kind/PaymentKind.hpp"
#include "vavuzav/config/setting/Settings.hpp"

namespace {

using vavuzav::config::setting::SettingKey;
using vavuzav::config::setting::Settings;

struct FakeMachine {
  std::map<std::string, std::string> env;
  std::map<std::string, std::string> files;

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

std::string failureOf(const FakeMachine& machine) {
  try {
    (void)machine.read();
  } catch (const lang::TextError& e) {
    return e.what();
  }
  return "(no failure)";
}

TEST(Settings, EnvironmentOverFileOverDefault) {
  FakeMachine m;
  m.env["HOME"] = "/home/u";
  m.files["/home/u/.config/vavuzav/settings"] =
      "# release\n"
      "\n"
      "  release_api_host =  file.example/game  \r\n"
      "news_server_base=https://news.file.example\n"
      "broadcast_link = https://b.example/?a=1&b=2\n";
  m.env["VZ_NEWS_SERVER_BASE"] = "https://news.env.example";
  const Settings s = m.read();
  EXPECT_EQ(s.text(SettingKey::ReleaseApiHost), "file.example/game");
  EXPECT_EQ(s.text(SettingKey::NewsServerBase), "https://news.env.example");
  // Only the first "=" separates; the value keeps the rest.
  EXPECT_EQ(s.text(SettingKey::BroadcastLink), "https://b.example/?a=1&b=2");
  EXPECT_EQ(s.text(SettingKey::Dev1Base), "https://dev1-api.vavuzav.example");
  EXPECT_EQ(s.text(SettingKey::StorageDirectory), "/home/u/.local/share/vavuzav");
}

TEST(Settings, WhereTheFileAndTheStorageDirectoryAre) {
  FakeMachine xdg;
  xdg.env = {{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", "/cfg"}, {"XDG_DATA_HOME", "/data"}};
  xdg.files["/cfg/vavuzav/settings"] = "dev1_base = https://dev1.xdg.example\n";
  xdg.files["/home/u/.config/vavuzav/settings"] = "dev1_base = https://dev1.home.example\n";
  EXPECT_EQ(xdg.read().text(SettingKey::Dev1Base), "https://dev1.xdg.example");
  EXPECT_EQ(xdg.read().text(SettingKey::StorageDirectory), "/data/vavuzav");

  FakeMachine named = xdg;
  named.env["VZ_SETTINGS_FILE"] = "/etc/vz.conf";
  named.files["/etc/vz.conf"] = "dev1_base = https://dev1.named.example\n";
  EXPECT_EQ(named.read().text(SettingKey::Dev1Base), "https://dev1.named.example");

  // No home and no file: every default, nothing fails.
  FakeMachine bare;
  EXPECT_EQ(bare.read().text(SettingKey::Dev1Base), "https://dev1-api.vavuzav.example");
  EXPECT_EQ(bare.read().text(SettingKey::StorageDirectory), "vavuzav-storage");
}

TEST(Settings, BadFilesFailWithTheirPlaceButNeverTheValue) {
  FakeMachine missing;
  missing.env["VZ_SETTINGS_FILE"] = "/nowhere/settings";
  EXPECT_EQ(failureOf(missing), "settings file not found: /nowhere/settings");

  FakeMachine unknown;
  unknown.env["VZ_SETTINGS_FILE"] = "/s";
  unknown.files["/s"] = "dev1_base = https://x.example\nrelease_host = s3cr3t-value\n";
  EXPECT_EQ(failureOf(unknown), "/s:2: unknown setting \"release_host\"");

  FakeMachine noEquals;
  noEquals.env["VZ_SETTINGS_FILE"] = "/s";
  noEquals.files["/s"] = "twitter_consumer_secret s3cr3t-value\n";
  const std::string message = failureOf(noEquals);
  EXPECT_EQ(message.find("s3cr3t"), std::string::npos) << message;
  EXPECT_EQ(message, "/s:1: a setting line needs \"name = value\"");
}

TEST(Settings, SecretsAreReadOnlyAsSecretsAndNeverShown) {
  FakeMachine m;
  m.env["VZ_TWITTER_CONSUMER_SECRET"] = "s3cr3t-value";
  const Settings s = m.read();
  EXPECT_THROW((void)s.text(SettingKey::TwitterConsumerSecret), lang::TextError);
  const lang::SecretText secret = s.secret(SettingKey::TwitterConsumerSecret);
  EXPECT_EQ(secret.reveal(), "s3cr3t-value");
  EXPECT_EQ(lang::show(secret), "(secret)");
  // Nor through the text form of a value that carries one.
  vavuzav::config::kind::PaymentKind payment = vavuzav::config::kind::PaymentKind::RealPayment{secret};
  EXPECT_EQ(lang::show(payment), "RealPayment((secret))");
  // The placeholder the build carries where no key is configured.
  EXPECT_EQ(Settings().secret(SettingKey::RealPaymentText).reveal(), "xxxxxxxxxx");
  EXPECT_EQ(Settings::environmentName(SettingKey::RealPaymentText), "VZ_REAL_PAYMENT_TEXT");
}

}  // namespace
