/*
 * Turns the settings and the fields of a configuration into the paths, keys and channel names the
 * client uses. The constructor and initStatic read the settings, so these must be loaded first.
 * The getters store nothing: they work from apiServer, apiBranch and the other fields at each
 * call, so a variant can change a field after the base constructor and the derived paths follow.
 * The static functions at the end combine the publisher SDK's answers with the process-wide
 * overrides.
 */
#include "vavuzav/config/core/DevConfig.hpp"

#include <array>
#include <cmath>
#include <utility>

#include "lang/NumberText.hpp"
#include "vavuzav/channels/ChannelType.hpp"
#include "vavuzav/channels/PublisherProperties.hpp"
#include "vavuzav/config/kind/ApiServerKindTools.hpp"
#include "vavuzav/config/kind/ContactServerKindTools.hpp"
#include "vavuzav/config/kind/NewsServerKindTools.hpp"
#include "vavuzav/config/kind/TwitterPostingKindTools.hpp"
#include "vavuzav/config/kind/WebSiteServerKindTools.hpp"
#include "vavuzav/config/setting/Settings.hpp"

namespace vavuzav::config::core {

namespace {

using kind::ApiServerKindTools;
using setting::SettingKey;
using setting::Settings;

const std::string& settingText(SettingKey key) { return Settings::current().text(key); }

}  // namespace

DevConfig::DevConfig()
    : payment(kind::PaymentKind::RealPayment{Settings::current().secret(SettingKey::RealPaymentText)}),
      broadcasting(kind::BroadcastingConfigKind::Mirrativ{settingText(SettingKey::BroadcastLink)}),
      storeUrl(settingText(SettingKey::StoreUrl)),
      crashLogSendDefaultPath("http://" + settingText(SettingKey::CrashLogHost) + ":8080/vt_crash/crash.php"),
      twitterConsumerKey(Settings::current().secret(SettingKey::TwitterConsumerKey)),
      twitterConsumerSecret(Settings::current().secret(SettingKey::TwitterConsumerSecret)) {}

void DevConfig::initStatic() {
  taptapSuggestView = settingText(SettingKey::ReviewUrl);
  // Emptied here too, so a second call drops the messages collected so far and the chosen dialog
  // tab.
  logMessages = {};
  stoneBuyPage = lang::None;
}

// The three parts are joined without adding a separator, so each must bring its own leading slash:
// base B with branch "x" gives B/x/api/index.php.
std::string DevConfig::getServerApiPath() const {
  return ApiServerKindTools::getServerBasePath(apiServer) + get_apiBranchPath() +
         std::string(ApiServerKindTools::kApiEntry);
}

std::string DevConfig::get_apiBranchPath() const { return ApiServerKindTools::getApiBranchPath(apiServer, apiBranch); }

std::string DevConfig::get_intermediateAssetServer() const {
  return ApiServerKindTools::getIntermediateServerBasePath(apiServer) + get_apiBranchPath() + "/asset";
}

bool DevConfig::isStrictRemote() const { return ApiServerKindTools::isStrictRemote(apiServer); }

bool DevConfig::isIntermediateDownload() const { return assetReadKind == 3; }

bool DevConfig::get_masterOnDisk() const { return assetReadKind == 1 || assetReadKind == 2; }

// The order decides: the dummy and empty clients come first, so an override of "w1" still yields
// "dummy" under DummyRemote and takes effect only with the real client. A different result moves
// getStorageDirectory, and data stored under the old key is no longer found.
std::string DevConfig::getSaveDataKey() const {
  if (remote.is<kind::RemoteKind::DummyRemote>()) return "dummy";
  if (remote.is<kind::RemoteKind::EmptyRemote>()) return "empty";
  if (saveDataKeyOverride.isSome()) return saveDataKeyOverride.get();
  return ApiServerKindTools::getSaveDataKey(apiServer, apiBranch);
}

std::filesystem::path DevConfig::getStorageDirectory() const {
  // The path operator drops its left side when the right side is absolute, so an override key must
  // not begin with a slash.
  return std::filesystem::path(settingText(SettingKey::StorageDirectory)) / getSaveDataKey();
}

// Constant, unlike getSaveDataKey, so a change of server or branch keeps using the same downloaded
// assets.
std::string DevConfig::getDownloadedAssetDataKey() const { return "dummy"; }

std::filesystem::path DevConfig::getDownloadedAssetDirectory() const {
  return std::filesystem::path(settingText(SettingKey::StorageDirectory)) / "asset" / "asset_download" /
         getDownloadedAssetDataKey();
}

std::string DevConfig::getDownloadedAssetFilesDirectory() const {
  // Trailing slashes are cut so that the join gives exactly one; a lone "/" is left as it is.
  std::string root = getDownloadedAssetDirectory().generic_string();
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  return root + "/download";
}

kind::ApiServerId DevConfig::getReproduceServerId() const { return kind::ApiServerId::fromKind(apiServer); }

std::string DevConfig::getReproduceServerApiPath() const {
  return ApiServerKindTools::getReproduceServerApiPath(apiServer, apiBranch);
}

lang::Option<std::string> DevConfig::getReproduceApiBranch() const {
  return ApiServerKindTools::getReproduceApiBranch(apiServer, apiBranch);
}

// The web, news and contact pages follow their own kind fields, not apiServer: a variant that sets
// only apiServer keeps the production pages.
std::string DevConfig::getWebSitePath() const { return kind::WebSiteServerKindTools::getPath(webSiteServer); }

std::string DevConfig::getNewsPath() const { return kind::NewsServerKindTools::getPath(newsServer); }

std::string DevConfig::getContactPath() const { return kind::ContactServerKindTools::getPath(contactServer); }

std::string DevConfig::getFriendFollowUrl(double viewerId, lang::Int c) const {
  const auto cdn = ApiServerKindTools::getAkamizedServerPath(apiServer);
  const std::string base = cdn.isSome() ? cdn.get() + "/page" : getServerApiPath();
  // Truncation drops any fraction, so viewer 123.9 with c 4 ends in "id=123&c=4".
  return base + "/friend/follow?id=" + lang::numberToText(std::trunc(viewerId)) + "&c=" + lang::intToText(c);
}

std::string DevConfig::getTwitterPostingUrl(std::string_view text, std::string_view url,
                                            const std::vector<std::string>& hashtags) const {
  return kind::TwitterPostingKindTools::createUrl(twitterPostingKind, text, url, hashtags);
}

bool DevConfig::noPlayVoice(std::string_view path) {
  // Keep the size equal to the number of entries: an unfilled slot is an empty text, which is
  // found in every path and would silence all voices. An id also covers longer names that contain
  // it, as "ruin_girl" does "ruin_girl_halfanv".
  static constexpr std::array<std::string_view, 6> kSilent{"ruin_girl",   "ruin_girl_halfanv", "urban_soldier",
                                                           "bishop_girl", "bishop_girl_smr20", "red_gunner"};
  for (auto id : kSilent) {
    if (path.find(id) != std::string_view::npos) return true;
  }
  return false;
}

// Does not look at crashLogSend, so a path comes back even when sending is off.
std::string DevConfig::getCrashLogSendPath(const DevConfig& current) {
  return current.crashLogSendPath.empty() ? current.crashLogSendDefaultPath : current.crashLogSendPath;
}

std::string DevConfig::getRealChannel() {
  std::string fromSdk = channels::PublisherProperties::get("channelType");
  // Only the exact text "none" lets the SDK's value through; an empty dummyChannel counts as an
  // override and gives an empty channel.
  return dummyChannel == "none" ? fromSdk : dummyChannel;
}

std::string DevConfig::getRealMedia() {
  std::string fromSdk = channels::PublisherProperties::get("media");
  return dummyMedia == "none" ? fromSdk : dummyMedia;
}

bool DevConfig::isKestrunChannel() {
  using channels::ChannelType;
  // Honours dummyChannel, while getMarketPackageNameParams does not, so under an override the two
  // can describe different channels.
  const std::string channel = getRealChannel();
  return channel == ChannelType::KESTRUN || channel == ChannelType::KESTRUN_TOUTIAO ||
         channel == ChannelType::KESTRUN_MEITI || channel == ChannelType::KESTRUN_IOS;
}

std::string DevConfig::getMarketPackageNameParams() {
  using channels::ChannelType;
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kMarkets{{
      {ChannelType::KESTRUN_XIAOMI, "com.xiaomi.market"},
      {ChannelType::KESTRUN_HUAWEI, "com.huawei.appmarket"},
      {ChannelType::KESTRUN_VIVO, "com.bbk.appstore"},
      {ChannelType::KESTRUN_OPPO, "com.oppo.market"},
      {ChannelType::KESTRUN_PELUNA, "tv.peluna.market"},
      {ChannelType::KESTRUN_UC, "cn.ninegame.gamemanager"},
      {ChannelType::KESTRUN_4399, "com.m4399.gamecenter"},
  }};
  const std::string channel = channels::PublisherProperties::get("channelType");
  for (const auto& [number, market] : kMarkets) {
    // The first equal channel wins, so KESTRUN_VIVO gives "com.bbk.appstore"; the view is copied
    // into a string the caller owns.
    if (channel == number) return std::string(market);
  }
  return "";
}

}  // namespace vavuzav::config::core
