/*
 * Checks the functions that map a server kind to its addresses, save key and strictness, and the
 * ids by which a recording names its server. A table covers the kinds without a branch, and
 * further tests add a branch, intermediate assets and the id conversions in both directions. The
 * last test joins these parts: a kind becomes an id and a recorded branch, and both are later
 * resolved to an API entry under another build's version path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/Show.hpp"
#include "support/ScopedSettings.hpp"
#include "vavuzav/config/DevConfig_staging.hpp"
#include "vavuzav/config/kind/ApiServerId.hpp"
#include "vavuzav/config/kind/ApiServerKindTools.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/macro/BuildInfo.hpp"

namespace {

using vavuzav::config::kind::ApiServerId;
using vavuzav::config::kind::ApiServerKind;
using Tools = vavuzav::config::kind::ApiServerKindTools;
using Key = vavuzav::config::setting::SettingKey;
using testsupport::ScopedSettings;
using testsupport::ScopedValue;

// A typed empty option is needed because the table check below picks between it and another option
// in one conditional expression.
const lang::Option<std::string> kNone;

class ServerKinds : public ::testing::Test {
 protected:
  ScopedSettings settings{{
      {Key::ProductionApiBase, "https://prod.t"},
      {Key::ProductionCdnBase, "https://cdn.t"},
      {Key::DebugApiHost, "debug.t"},
      {Key::DebugIntermediateBase, "https://im.t"},
      {Key::DebugCdnBase, "https://dcdn.t"},
      {Key::DevelopApiHost, "dev.t"},
      {Key::Dev1Base, "https://dev1.t"},
  }};
  ScopedValue<std::string> versionPath{Tools::VERSION_PATH, "/v7"};
};

struct Row {
  ApiServerKind kind;
  std::string base;
  // Carries its own leading slash, or is empty for kinds that take no version path, so it can be
  // appended straight to the base.
  std::string branchPath;
  // Separate from the branch path: production and custom addresses contain the version path but do
  // not record it.
  bool reproducesVersionPath;
  lang::Option<std::string> cdn;
  std::string key;
  bool strict;
};

TEST_F(ServerKinds, AddressesWithoutABranch) {
  // Sandbox and dev1 ignore the version path altogether. In the custom row every slash of "h/x/y"
  // becomes an underscore in the key, while the address keeps them.
  const std::vector<Row> rows{
      {ApiServerKind::Production{}, "https://prod.t", "/v7", false, lang::Some(std::string("https://cdn.t")),
       "production", true},
      {ApiServerKind::Staging{"https://st.t", "https://stcdn.t"}, "https://st.t", "/v7", true,
       lang::Some(std::string("https://stcdn.t")), "staging", true},
      {ApiServerKind::Debug{}, "https://debug.t", "/v7", true, lang::Some(std::string("https://dcdn.t")), "debug",
       true},
      {ApiServerKind::Sandbox{}, "https://dev.t", "", false, kNone, "sandbox", true},
      {ApiServerKind::Dev1{}, "https://dev1.t", "", false, kNone, "dev1", true},
      {ApiServerKind::Localhost{}, "http://localhost", "/v7", true, kNone, "localhost", false},
      {ApiServerKind::Custom{"s", "h/x/y"}, "s://h/x/y", "/v7", false, kNone, "custom_h_x_y", false},
  };
  // Read from the build instead of being written out, so the expectation does not depend on the
  // "/v7" pinned by the fixture.
  const auto built = vavuzav::macro::BuildInfo::getOptionalVersionPath();
  for (const auto& r : rows) {
    SCOPED_TRACE(lang::show(r.kind));
    EXPECT_EQ(Tools::getServerBasePath(r.kind), r.base);
    EXPECT_EQ(Tools::getApiBranchPath(r.kind, kNone), r.branchPath);
    // The recorded branch is the build's own version path, without a slash.
    EXPECT_EQ(Tools::getReproduceApiBranch(r.kind, kNone), r.reproducesVersionPath ? built : kNone);
    EXPECT_EQ(Tools::getAkamizedServerPath(r.kind), r.cdn);
    EXPECT_EQ(Tools::getSaveDataKey(r.kind, kNone), r.key);
    EXPECT_EQ(Tools::isStrictRemote(r.kind), r.strict);
    EXPECT_EQ(Tools::getReproduceServerApiPath(r.kind, kNone), r.base + r.branchPath + "/api/index.php");
  }
}

TEST_F(ServerKinds, ABranchReplacesTheVersionPathForEveryKind) {
  const auto branch = lang::Some(std::string("a/b"));
  // The element type is spelled out because the entries are different alternatives, from which no
  // common type could be deduced.
  for (const ApiServerKind& kind : std::vector<ApiServerKind>{ApiServerKind::Production{}, ApiServerKind::Sandbox{},
                                                              ApiServerKind::Dev1{}, ApiServerKind::Custom{"s", "h"}}) {
    SCOPED_TRACE(lang::show(kind));
    EXPECT_EQ(Tools::getApiBranchPath(kind, branch), "/a/b");
    // The branch is recorded as given, "a/b", and gains its leading slash only when a path is
    // built. Production and custom record it too, although they record no version path.
    EXPECT_EQ(Tools::getReproduceApiBranch(kind, branch), branch);
  }
  EXPECT_EQ(Tools::getSaveDataKey(ApiServerKind::Sandbox{}, branch), "sandbox---a___b");
  // The two parts are escaped differently: a slash in the host becomes one underscore, a slash in
  // the branch three.
  EXPECT_EQ(Tools::getSaveDataKey(ApiServerKind::Custom{"s", "h/x"}, branch), "custom_h_x---a___b");
  EXPECT_EQ(Tools::getReproduceServerApiPath(ApiServerKind::Dev1{}, branch), "https://dev1.t/a/b/api/index.php");
}

TEST_F(ServerKinds, OnlyDebugLocalhostAndCustomServeIntermediateAssets) {
  // Debug uses its own intermediate base with "/debug" added, not its API host. Localhost and
  // custom servers serve these assets from their normal base.
  EXPECT_EQ(Tools::getIntermediateServerBasePath(ApiServerKind::Debug{}), "https://im.t/debug");
  EXPECT_EQ(Tools::getIntermediateServerBasePath(ApiServerKind::Localhost{}), "http://localhost");
  EXPECT_EQ(Tools::getIntermediateServerBasePath(ApiServerKind::Custom{"http", "10.0.0.1:80"}), "http://10.0.0.1:80");
  for (const ApiServerKind& kind : std::vector<ApiServerKind>{ApiServerKind::Production{},
                                                              ApiServerKind::Staging{"a", "c"}, ApiServerKind::Sandbox{},
                                                              ApiServerKind::Dev1{}}) {
    SCOPED_TRACE(lang::show(kind));
    try {
      (void)Tools::getIntermediateServerBasePath(kind);
      // Records the failure and lets the loop go on to the remaining kinds, where FAIL would leave
      // the test.
      ADD_FAILURE() << "no failure";
    } catch (const vavuzav::error::ClientError& e) {
      EXPECT_EQ(e.code(), 1300);
      EXPECT_EQ(e.messageText(), "未被允许从服务器分次下载数据。");
    }
  }
}

TEST_F(ServerKinds, IdsNameKindsBothWays) {
  const std::vector<std::pair<ApiServerKind, std::string>> rows{
      {ApiServerKind::Production{}, "0"}, {ApiServerKind::Debug{}, "2"},   {ApiServerKind::Sandbox{}, "3"},
      {ApiServerKind::Dev1{}, "4"},       {ApiServerKind::Localhost{}, "5"}, {ApiServerKind::Custom{"s", "h/x"}, "s://h/x"},
      {ApiServerKind::Custom{"", ""}, "://"},
  };
  for (const auto& [kind, id] : rows) {
    SCOPED_TRACE(id);
    EXPECT_EQ(ApiServerId::fromKind(kind).value, id);
    EXPECT_EQ(ApiServerId::toKind(ApiServerId::_new(id)), kind);
  }
  // A staging id names the staging variant's server, whatever was recorded.
  EXPECT_EQ(ApiServerId::fromKind(ApiServerKind::Staging{"x", "y"}).value, "1");
  EXPECT_EQ(ApiServerId::toKind(ApiServerId::_new("1")),
            ApiServerKind(ApiServerKind::Staging{vavuzav::config::DevConfig_staging::SERVER_BASE_PATH,
                                                 vavuzav::config::DevConfig_staging::AKAMIZED_SERVER_PATH}));
}

TEST_F(ServerKinds, IdsThatNameNoKindFail) {
  for (const std::string id : {"99", "a://b://c", "localhost", "", "6"}) {
    SCOPED_TRACE(id);
    try {
      (void)ApiServerId::toKind(ApiServerId::_new(id));
      ADD_FAILURE() << "no failure";
    } catch (const vavuzav::error::ClientError& e) {
      EXPECT_EQ(e.code(), 5100);
      // The message ends with the rejected id, so the empty id leaves just the fixed text.
      EXPECT_EQ(e.messageText(), "无法解析API类型" + id);
    }
  }
  EXPECT_EQ(ApiServerId::Unknown, "99");
}

TEST_F(ServerKinds, ReplaysResolveTheirRecordedServer) {
  // Production and Custom records carry no branch, so they resolve with the
  // replaying build's version path.
  const ApiServerKind custom = ApiServerKind::Custom{"https", "r.t"};
  const auto id = ApiServerId::fromKind(custom);
  const auto branch = Tools::getReproduceApiBranch(custom, kNone);
  // Changes the version path after the id and branch were taken, which imitates a replay on a
  // newer build. The result must contain "/v8", not the "/v7" in force at recording time.
  ScopedValue<std::string> replayingBuild{Tools::VERSION_PATH, "/v8"};
  EXPECT_EQ(Tools::resolveReproduceApiServerPath(id, branch), "https://r.t/v8/api/index.php");
  // A recorded branch is kept.
  EXPECT_EQ(Tools::resolveReproduceApiServerPath(ApiServerId::_new("3"), lang::Some(std::string("b"))),
            "https://dev.t/b/api/index.php");
  // An id that names no kind fails here as well, instead of falling back to some default server.
  EXPECT_THROW((void)Tools::resolveReproduceApiServerPath(ApiServerId::_new("99"), kNone),
               vavuzav::error::ClientError);
}

}  // namespace
