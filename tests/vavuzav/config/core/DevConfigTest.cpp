/*
 * Checks how a configuration object turns its server kind, branch and client kind into addresses,
 * storage names and links, and how the static channel functions combine the publisher SDK's
 * answers with local overrides. The path tests share pinned settings, and most change one config
 * step by step, so a later expectation depends on the assignments above it. The channel tests feed
 * a replaceable reader that is installed and removed around each test. The final test runs without
 * a reader and expects the lookup to fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/TextError.hpp"
#include "support/ScopedSettings.hpp"
#include "vavuzav/channels/PublisherProperties.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/config/kind/ApiServerKindTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using vavuzav::config::core::DevConfig;
using vavuzav::config::kind::ApiServerKind;
using vavuzav::config::kind::RemoteKind;
using Key = vavuzav::config::setting::SettingKey;
using Tools = vavuzav::config::kind::ApiServerKindTools;
using testsupport::ScopedSettings;
using testsupport::ScopedValue;

class DevConfigPaths : public ::testing::Test {
 protected:
  // The hosts are short made-up names, so each expected string below shows which setting it was
  // built from.
  ScopedSettings settings{{
      {Key::ProductionApiBase, "https://prod.t"},
      {Key::ProductionCdnBase, "https://cdn.t"},
      {Key::DebugIntermediateBase, "https://im.t"},
      {Key::DevelopApiHost, "dev.t"},
      {Key::StorageDirectory, "/store"},
      {Key::CrashLogHost, "crash.t"},
  }};
  ScopedValue<std::string> versionPath{Tools::VERSION_PATH, "/p"};
};

TEST_F(DevConfigPaths, ApiEntryWithAndWithoutTheVersionPath) {
  DevConfig c;
  c.apiServer = ApiServerKind::Custom{"https", "h.t"};
  EXPECT_EQ(c.getServerApiPath(), "https://h.t/p/api/index.php");
  // This scopes the same static as the fixture's member. As a local it is destroyed before the
  // fixture, so the two are undone in reverse order.
  ScopedValue<std::string> noVersionPath{Tools::VERSION_PATH, ""};
  EXPECT_EQ(c.getServerApiPath(), "https://h.t/api/index.php");
}

TEST_F(DevConfigPaths, StorageFollowsTheServerClientServerAndBranch) {
  DevConfig c;
  c.apiServer = ApiServerKind::Sandbox{};
  c.apiBranch = lang::Some(std::string("a/b"));
  EXPECT_EQ(c.get_apiBranchPath(), "/a/b");
  // The branch stands where a version path would, so "/p" does not appear.
  EXPECT_EQ(c.getServerApiPath(), "https://dev.t/a/b/api/index.php");
  // The key is the kind's name, "---", then the branch with its slash turned into "___", which
  // keeps it a single directory name under the storage root.
  EXPECT_EQ(c.getSaveDataKey(), "sandbox---a___b");
  EXPECT_EQ(c.getStorageDirectory(), std::filesystem::path("/store/sandbox---a___b"));
  // The fake and the empty server clients keep their own data whatever the
  // server kind.
  c.remote = RemoteKind::DummyRemote{};
  EXPECT_EQ(c.getSaveDataKey(), "dummy");
  c.remote = RemoteKind::EmptyRemote{};
  EXPECT_EQ(c.getStorageDirectory(), std::filesystem::path("/store/empty"));
  // Downloaded assets lie apart from every server's data.
  EXPECT_EQ(c.getDownloadedAssetDirectory(), std::filesystem::path("/store/asset/asset_download/dummy"));
}

TEST_F(DevConfigPaths, AssetReadKinds) {
  struct Row {
    lang::Int kind;
    bool intermediate;
    bool masterOnDisk;
  };
  // Kinds 1 and 2 keep the master on disk and 3 downloads in parts. The values 4 and -1 lie
  // outside the known range and must turn both answers off rather than fail.
  for (const Row& r : {Row{0, false, false}, Row{1, false, true}, Row{2, false, true}, Row{3, true, false},
                       Row{4, false, false}, Row{-1, false, false}}) {
    DevConfig c;
    c.assetReadKind = r.kind;
    EXPECT_EQ(c.isIntermediateDownload(), r.intermediate) << r.kind;
    EXPECT_EQ(c.get_masterOnDisk(), r.masterOnDisk) << r.kind;
  }
}

TEST_F(DevConfigPaths, IntermediateAssetServer) {
  DevConfig c;
  c.apiServer = ApiServerKind::Debug{};
  c.apiBranch = lang::Some(std::string("br"));
  // Built as the intermediate base, the kind's "/debug", the branch "/br" and then "/asset".
  EXPECT_EQ(c.get_intermediateAssetServer(), "https://im.t/debug/br/asset");
  c.apiServer = ApiServerKind::Production{};
  // The branch is still set here. The production kind alone makes the call throw.
  EXPECT_THROW((void)c.get_intermediateAssetServer(), vavuzav::error::ClientError);
}

TEST_F(DevConfigPaths, FollowLinkGoesThroughTheCdnWhenThereIsOne) {
  DevConfig c;
  // A new config points at production, which has a CDN address, so the link uses the "/page" route
  // there.
  EXPECT_EQ(c.getFriendFollowUrl(123, 4), "https://cdn.t/page/friend/follow?id=123&c=4");
  c.apiServer = ApiServerKind::Sandbox{};
  // Sandbox has no CDN, so the link hangs off the API entry instead, and without "/page".
  EXPECT_EQ(c.getFriendFollowUrl(123, 4), c.getServerApiPath() + "/friend/follow?id=123&c=4");
  // The id is written as a whole number, also at the top of its range.
  EXPECT_EQ(c.getFriendFollowUrl(9007199254740991.0, -1),
            "https://dev.t/api/index.php/friend/follow?id=9007199254740991&c=-1");
}

TEST_F(DevConfigPaths, ReproduceIdAndCrashLogPath) {
  DevConfig c;
  // The default production server is recorded as the number "0", while a custom server is recorded
  // as its own address.
  EXPECT_EQ(c.getReproduceServerId().value, "0");
  c.apiServer = ApiServerKind::Custom{"https", "h.t"};
  EXPECT_EQ(c.getReproduceServerId().value, "https://h.t");
  EXPECT_EQ(c.getReproduceServerApiPath(), "https://h.t/p/api/index.php");
  // The path above contains "/p", yet no branch is recorded for a custom server, so a replay has
  // to supply its own version path.
  EXPECT_TRUE(c.getReproduceApiBranch().isNone());

  EXPECT_EQ(DevConfig::getCrashLogSendPath(c), "http://crash.t:8080/vt_crash/crash.php");
  // A path set on the config replaces the whole address, including the scheme and port that are
  // otherwise put around the host setting.
  c.crashLogSendPath = "https://mine.t/crash";
  EXPECT_EQ(DevConfig::getCrashLogSendPath(c), "https://mine.t/crash");
}

TEST(DevConfig, SilencedVoices) {
  // A name matches anywhere in the path, as "x_urban_soldier_y" shows. Matching is case-sensitive
  // and needs the full name, so "ruin_gir" still plays.
  const std::vector<std::pair<std::string, bool>> rows{
      {"voice/ruin_girl/attack.mp3", true},
      {"bishop_girl_smr20", true},
      {"x_urban_soldier_y", true},
      {"red_gunner", true},
      {"Red_Gunner", false},
      {"ruin_gir", false},
      {"", false},
  };
  for (const auto& [path, silent] : rows) EXPECT_EQ(DevConfig::noPlayVoice(path), silent) << path;
}

class PublisherChannel : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reader captures this fixture by pointer, so it must be uninstalled before the fixture is
    // destroyed. It logs the names asked for, in order.
    vavuzav::channels::PublisherProperties::installReader([this](const std::string& name) {
      asked.push_back(name);
      return name == "channelType" ? channel : std::string("m-1");
    });
  }
  void TearDown() override { vavuzav::channels::PublisherProperties::installReader(nullptr); }

  std::string channel = "110001";
  std::vector<std::string> asked;
  // The text "none" means that no override is in force, so both tests start with the SDK's own
  // values.
  ScopedValue<std::string> dummyChannel{DevConfig::dummyChannel, "none"};
  ScopedValue<std::string> dummyMedia{DevConfig::dummyMedia, "none"};
};

TEST_F(PublisherChannel, OverridesReplaceTheSdkValueUnlessExactlyNone) {
  EXPECT_EQ(DevConfig::getRealChannel(), "110001");
  EXPECT_EQ(DevConfig::getRealMedia(), "m-1");
  // Uppercase "NONE" and the empty string are ordinary overrides and are returned as they stand.
  for (const std::string override : {"NONE", "", "130005"}) {
    DevConfig::dummyChannel = override;
    DevConfig::dummyMedia = override;
    asked.clear();
    EXPECT_EQ(DevConfig::getRealChannel(), override);
    EXPECT_EQ(DevConfig::getRealMedia(), override);
    // The SDK is asked even when its answer is overridden.
    EXPECT_EQ(asked, (std::vector<std::string>{"channelType", "media"}));
  }
}

TEST_F(PublisherChannel, OwnChannelsAndMarkets) {
  for (const std::string own : {"110001", "610001", "610002", "210009"}) {
    channel = own;
    EXPECT_TRUE(DevConfig::isKestrunChannel()) << own;
  }
  channel = "110006";
  EXPECT_FALSE(DevConfig::isKestrunChannel());
  // The SDK still reports 110006, so this passes only because the own-channel check honours the
  // override.
  DevConfig::dummyChannel = "110001";
  EXPECT_TRUE(DevConfig::isKestrunChannel());

  const std::vector<std::pair<std::string, std::string>> markets{
      {"110006", "com.xiaomi.market"},   {"130005", "com.huawei.appmarket"},   {"130008", "com.bbk.appstore"},
      {"130002", "com.oppo.market"},     {"130061", "tv.peluna.market"},       {"110003", "cn.ninegame.gamemanager"},
      {"130009", "com.m4399.gamecenter"}, {"130063", ""}, {"110001", ""}, {"", ""},
  };
  // The market follows the SDK's own channel: the override does not apply.
  DevConfig::dummyChannel = "130005";
  // If the override leaked in, each row would give the market of 130005. Numbers without a market,
  // and an empty channel, give an empty string.
  for (const auto& [number, market] : markets) {
    channel = number;
    EXPECT_EQ(DevConfig::getMarketPackageNameParams(), market) << number;
  }
}

TEST(PublisherChannelWithoutExtension, FailsAsTheSdkWrapperDoes) {
  // An override is set on purpose: it does not spare the SDK call, so the missing reader still
  // raises the error.
  ScopedValue<std::string> dummyChannel{DevConfig::dummyChannel, "110001"};
  try {
    (void)DevConfig::getRealChannel();
    FAIL() << "no failure";
  } catch (const lang::TextError& e) {
    EXPECT_STREQ(e.what(), "extCtx is null.");
  }
  EXPECT_THROW((void)DevConfig::getMarketPackageNameParams(), lang::TextError);
}

}  // namespace
