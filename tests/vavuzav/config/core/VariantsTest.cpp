/*
 * Compares each ready-made configuration variant with the base defaults plus a list of overrides,
 * then checks what those variants lead to: API entries, save keys, strictness, log output and the
 * SDK dummy flag. The override helpers build on each other, staging first, then develop, then
 * individual, so an edit to one shifts the expectations of those after it. Expected and actual
 * objects are both built under the same pinned settings. The final test covers the factory that
 * picks the build's variant.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/util/Note.hpp"
#include "support/ScopedSettings.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/DevSwitcher.hpp"
#include "vavuzav/config/DevConfigTools.hpp"
#include "vavuzav/config/DevConfig_staging.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/config/core/DevConfigClass.hpp"
#include "vavuzav/config/core/DevConfig_develop.hpp"
#include "vavuzav/config/core/DevConfig_individual.hpp"
#include "vavuzav/config/desktop/DevConfig_headless.hpp"
#include "vavuzav/config/kind/ApiServerKindTools.hpp"
#include "vavuzav/config/tovix/DevConfig_custom.hpp"
#include "vavuzav/config/tovix/DevConfig_patch.hpp"

namespace {

namespace kind = vavuzav::config::kind;
using vavuzav::config::DevConfig_staging;
using vavuzav::config::DevConfigTools;
using vavuzav::config::core::DevConfig;
using vavuzav::config::core::DevConfig_develop;
using vavuzav::config::core::DevConfig_individual;
using vavuzav::config::core::DevConfigClass;
using vavuzav::config::desktop::DevConfig_headless;
using vavuzav::config::tovix::DevConfig_custom;
using vavuzav::config::tovix::DevConfig_patch;
using Key = vavuzav::config::setting::SettingKey;
using testsupport::ScopedSettings;
using testsupport::ScopedValue;
using LumoraPushMode = vavuzav::context::lumora::LumoraPushMode;

class Variants : public ::testing::Test {
 protected:
  ScopedSettings settings{{
      {Key::ReleaseApiHost, "release.t/game"},
      {Key::DevelopApiHost, "dev.t"},
      {Key::PrivateNetworkAddress, "192.168.3.4:8080"},
  }};
  ScopedValue<std::string> versionPath{kind::ApiServerKindTools::VERSION_PATH, "/p"};
  // Constructing the custom variant turns this static on, so each test has to begin with it off.
  ScopedValue<bool> sdkDummy{DevConfig::sdkDummy, false};
};

// The overrides of each variant, as its table gives them, applied to the
// base defaults: a variant differs from the base in these fields only.
void staging(DevConfig& c) {
  // The addresses come from the variant's own constants, so the test follows a change to them
  // instead of pinning their text.
  c.apiServer = kind::ApiServerKind::Staging{DevConfig_staging::SERVER_BASE_PATH, DevConfig_staging::AKAMIZED_SERVER_PATH};
  c.lumoraMode = lang::Some(lang::Int{1});
  c.lumoraPushMode = LumoraPushMode::SandboxJp{};
}
void develop(DevConfig& c) {
  // Staging's mode and push mode carry over from here, while its server is replaced on the next
  // line.
  staging(c);
  c.apiServer = kind::ApiServerKind::Sandbox{};
  c.apiBranch = lang::Some(std::string("nightly-dev"));
  c.assetDirectories = {"develop", "production"};
  c.operation = kind::OperationKind::Enabled{};
  c.webSiteServer = kind::WebSiteServerKind::PreTest{};
  c.contactServer = kind::ContactServerKind::PreTest{};
  c.newsServer = kind::NewsServerKind::PreTest{};
  c.showBuildDate = c.sendCrashReport = c.normalReport = c.showInternalErrorMessage = true;
  // An empty list lets the note through, whereas the base holds one entry without a value, which
  // silences it. The two must not be confused.
  c.noteTags = {};
}
void individual(DevConfig& c) {
  // The sandbox server and the "nightly-dev" branch stay set even though the fake client takes
  // over. That is why this variant remains strict while its save key is only "dummy".
  develop(c);
  c.remote = kind::RemoteKind::DummyRemote{DevConfigTools::dummyRemoteConfig};
  c.socket = 0;
  c.payment = kind::PaymentKind::DummyPayment{};
  c.remoteFormatKind = 0;
  // Takes back the value 1 that came in through staging. None is a separate state from the base's
  // 0.
  c.lumoraMode = lang::None;
  c.broadcasting = kind::BroadcastingConfigKind::Disabled{};
  c.twitterPostingKind = kind::TwitterPostingKind::Dummy{};
  c.noteTags = {};
}

TEST_F(Variants, EachVariantIsTheBaseWithItsOverrides) {
  struct Row {
    std::string name;
    // Each factory returns its variant as a DevConfig pointer, so both sides of the comparison are
    // handled as the base type.
    std::function<std::unique_ptr<DevConfig>()> make;
    std::function<void(DevConfig&)> overrides;
  };
  const std::vector<Row> rows{
      {"base", [] { return std::make_unique<DevConfig>(); }, [](DevConfig&) {}},
      {"patch", [] { return std::make_unique<DevConfig_patch>(); },
       [](DevConfig& c) {
         c.apiServer = kind::ApiServerKind::Custom{"https", "release.t/game"};
         c.showBuildDate = true;
         c.publishPlatform = kind::PublishPlatformKind::Channel{};
       }},
      {"staging", [] { return std::make_unique<DevConfig_staging>(); }, staging},
      {"develop", [] { return std::make_unique<DevConfig_develop>(); }, develop},
      {"individual", [] { return std::make_unique<DevConfig_individual>(); }, individual},
      {"custom", [] { return std::make_unique<DevConfig_custom>(); },
       [](DevConfig& c) {
         develop(c);
         c.apiServer = kind::ApiServerKind::Custom{"http", "192.168.3.4:8080"};
         // Without this the "nightly-dev" branch inherited from develop would replace the version
         // path in the custom address.
         c.apiBranch = lang::None;
         // Drops the "develop" directory that the develop overrides put in front.
         c.assetDirectories = {"production"};
         c.publishTarget = kind::PublishTargetKind::Dev{};
         c.publishPlatform = kind::PublishPlatformKind::Android{};
       }},
      {"headless", [] { return std::make_unique<DevConfig_headless>(); }, individual},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    DevConfig expected;
    row.overrides(expected);
    const auto made = row.make();
    // A failure here says only that the objects differ, not in which field; the trace supplies the
    // variant's name.
    EXPECT_TRUE(*made == expected);
    // Spot checks that do not lean on the comparison above.
    // No variant chooses the headless view.
    EXPECT_TRUE(made->view.is<kind::ViewKind::ProductionView>());
    // The first directory is "develop" for the variants that keep develop's list. The custom
    // variant builds on develop too but resets the list, so it falls on the production side.
    EXPECT_EQ(made->assetDirectories.front(), row.name == "develop" || row.name == "individual" ||
                                                      row.name == "headless"
                                                  ? "develop"
                                                  : "production");
  }
}

TEST_F(Variants, TheBaseDefaults) {
  const DevConfig c;
  EXPECT_TRUE(c.remote.is<kind::RemoteKind::RealRemote>());
  // Stops the test on a mismatch, because the next line reads the payload that only this
  // alternative holds.
  ASSERT_TRUE(c.payment.is<kind::PaymentKind::RealPayment>());
  EXPECT_EQ(c.payment.as<kind::PaymentKind::RealPayment>().text.reveal(), "xxxxxxxxxx");
  EXPECT_EQ(c.twitterConsumerKey.reveal(), "xxxxxxxxxx");
  EXPECT_TRUE(c.broadcasting.is<kind::BroadcastingConfigKind::Mirrativ>());
  EXPECT_TRUE(c.contactServer.is<kind::ContactServerKind::Production>());
  EXPECT_TRUE(c.apiServer.is<kind::ApiServerKind::Production>());
  EXPECT_EQ(c.lumoraMode, lang::Some(lang::Int{0}));
  EXPECT_EQ(c.socket, 1);
  EXPECT_EQ(c.remoteFormatKind, 1);
  EXPECT_EQ(c.assetReadKind, 2);
  EXPECT_EQ(c.connectionTotalTimeout, 60000);
  EXPECT_EQ(c.connectionIdleTimeout, 30000);
  EXPECT_EQ(c.connectionAssetDownloadTotalTimeout, 300000);
  EXPECT_EQ(c.initialBgmVolume, 0.7);
  EXPECT_EQ(c.menuOperation, "none");
  EXPECT_TRUE(c.reproduceLog.isNone());
  EXPECT_FALSE(c.csvConfig.validateRowWidths);
  EXPECT_TRUE(DevConfig::stoneBuyPage.isNone());
  // The size is asserted first because front() on an empty vector is undefined. The list must hold
  // exactly one entry, and that entry must have no value.
  ASSERT_EQ(c.noteTags.size(), 1u);
  EXPECT_FALSE(c.noteTags.front().isSome());
}

TEST_F(Variants, WhatTheVariantsReach) {
  struct Row {
    std::string name;
    std::unique_ptr<DevConfig> config;
    // An empty entry also marks the row as using the fake client, which the loop checks below.
    std::string apiEntry;  // empty: answered by the fake server
    std::string saveDataKey;
    bool strict;
  };
  // Rows own their config through a unique_ptr and cannot be copied, so they are pushed one at a
  // time; an initializer list would need copies.
  std::vector<Row> rows;
  rows.push_back({"patch", std::make_unique<DevConfig_patch>(), "https://release.t/game/p/api/index.php",
                  "custom_release.t_game", false});
  rows.push_back({"staging", std::make_unique<DevConfig_staging>(),
                  DevConfig_staging::SERVER_BASE_PATH + "/p/api/index.php", "staging", true});
  // The branch takes the place of "/p" in the address and is appended to the save key after "---".
  rows.push_back({"develop", std::make_unique<DevConfig_develop>(), "https://dev.t/nightly-dev/api/index.php",
                  "sandbox---nightly-dev", true});
  rows.push_back({"individual", std::make_unique<DevConfig_individual>(), "", "dummy", true});
  // Only slashes are replaced in the key. The colon before the port stays, while "release.t/game"
  // above becomes "release.t_game".
  rows.push_back({"custom", std::make_unique<DevConfig_custom>(), "http://192.168.3.4:8080/p/api/index.php",
                  "custom_192.168.3.4:8080", false});
  rows.push_back({"headless", std::make_unique<DevConfig_headless>(), "", "dummy", true});
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    if (!r.apiEntry.empty()) {
      EXPECT_EQ(r.config->getServerApiPath(), r.apiEntry);
    }
    EXPECT_EQ(r.config->remote.is<kind::RemoteKind::DummyRemote>(), r.apiEntry.empty());
    EXPECT_EQ(r.config->getSaveDataKey(), r.saveDataKey);
    // Strictness follows the server kind, not the client: custom servers are lenient, while the
    // offline variants still name the sandbox and stay strict.
    EXPECT_EQ(r.config->isStrictRemote(), r.strict);
  }
}

TEST_F(Variants, OnlyTheCustomVariantSwitchesToTheDummyChannel) {
  DevConfig_patch patch;
  DevConfig_individual offline;
  DevConfig_headless headless;
  // The three objects above are built first, so a false flag here shows that none of them touched
  // it.
  EXPECT_FALSE(DevConfig::sdkDummy);
  { DevConfig_custom custom; }
  // Set by constructing one, whether or not it is used, and kept.
  EXPECT_TRUE(DevConfig::sdkDummy);
  DevConfig_patch later;
  EXPECT_TRUE(DevConfig::sdkDummy);
}

TEST_F(Variants, TheBaseSilencesEveryLoggerAndTheDevelopmentVariantsShowAll) {
  using jp::tenu::util::Note;
  struct Row {
    std::string name;
    std::vector<jp::tenu::util::NoteCategory> tags;
    bool shown;
  };
  const std::vector<Row> rows{
      {"base", DevConfig().noteTags, false},
      {"patch", DevConfig_patch().noteTags, false},
      {"staging", DevConfig_staging().noteTags, false},
      {"develop", DevConfig_develop().noteTags, true},
      {"custom", DevConfig_custom().noteTags, true},
      {"headless", DevConfig_headless().noteTags, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // The tag filter is global, so it is cleared before each row and once more after the loop, to
    // keep one row's tags from reaching the next.
    Note::resetForTesting();
    Note::setTags(r.tags, {});
    const Note note({vavuzav::NoteTag::CancelInput});
    EXPECT_EQ(note.display(), r.shown);
  }
  Note::resetForTesting();
}

TEST(DevSwitcher, MakesAFreshObjectOfTheBuildsVariantEachTime) {
  const DevConfigClass& chosen = vavuzav::DevSwitcher::CONFIG_LOCAL;
  EXPECT_EQ(chosen, vavuzav::DevSwitcher::buildVariant());
  ASSERT_NE(chosen.create, nullptr);
  auto first = chosen.create();
  auto second = chosen.create();
  ASSERT_NE(first, nullptr);
  // Both objects are alive at this point, so differing addresses prove that they are separate.
  EXPECT_NE(first, second);
  // Changing one and reading the default 1 from the other shows that they share no speed setting.
  first->speedRate = 4;
  EXPECT_EQ(second->speedRate, 1);

  const auto patchClass = DevConfigClass::of<DevConfig_patch>();
  EXPECT_EQ(patchClass.typeName, "vavuzav.config.tovix.DevConfig_patch");
  // The created object lives until the end of the full expression, so the cast pointer is valid
  // for this check but must not be kept.
  EXPECT_NE(dynamic_cast<DevConfig_patch*>(patchClass.create().get()), nullptr);
}

}  // namespace
