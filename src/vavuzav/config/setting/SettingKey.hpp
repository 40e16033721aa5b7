#pragma once
// The settings of this machine that the configuration reads instead of
// carrying them in the source: server addresses, store and support links,
// and every key or secret. Each has a name (its key in the settings file;
// its environment variable is "VZ_" and the name in capitals) and a
// documented default.
#include <array>
#include <cstddef>
#include <string_view>

namespace vavuzav::config::setting {

enum class SettingKey {
  ReleaseApiHost,
  StagingApiBase,
  StagingCdnBase,
  DevelopApiHost,
  PrivateNetworkAddress,
  ProductionApiBase,
  ProductionCdnBase,
  DebugApiHost,
  DebugIntermediateBase,
  DebugCdnBase,
  Dev1Base,
  ContactServerBase,
  NewsServerBase,
  WebSite,
  CrashLogHost,
  StoreUrl,
  ReviewUrl,
  BroadcastLink,
  PostingIntentBase,
  RealPaymentText,
  TwitterConsumerKey,
  TwitterConsumerSecret,
  StorageDirectory,
  AssetNameSalt,
  HeadlessViewTrace,
  FontRegularFile,
  FontBoldFile,
  HeadlessDeviceModel,
  HeadlessDeviceRelease,
  HeadlessPublisherUserId,
  HeadlessPublisherLoginToken,
  HeadlessPublisherDeviceId,
  HeadlessPublisherPushId,
  HeadlessPublisherProperties,
  DummyChannelUserId,
  DummyChannelToken,
  DummyChannelIdCard,
  DummyChannelReportId,
  DevelopContentBase,
  GoogleClientId,
};

struct SettingInfo {
  SettingKey key;
  std::string_view name;
  std::string_view defaultValue;
  // A secret is read only as a lang::SecretText and never printed.
  bool secret;
};

// The placeholder the build carries where a real key must be supplied.
inline constexpr std::string_view kPlaceholder = "xxxxxxxxxx";

// In declaration order of SettingKey. Addresses default to hosts under the
// reserved ".example" domain, so an unconfigured build reaches no real host.
inline constexpr std::array<SettingInfo, 40> kSettings{{
    {SettingKey::ReleaseApiHost, "release_api_host", "api.vavuzav.example", false},
    {SettingKey::StagingApiBase, "staging_api_base", "https://staging-api.vavuzav.example", false},
    {SettingKey::StagingCdnBase, "staging_cdn_base", "https://staging-cdn.vavuzav.example", false},
    {SettingKey::DevelopApiHost, "develop_api_host", "dev-api.vavuzav.example", false},
    {SettingKey::PrivateNetworkAddress, "private_network_address", "192.168.0.10", false},
    {SettingKey::ProductionApiBase, "production_api_base", "https://prod-api.vavuzav.example", false},
    {SettingKey::ProductionCdnBase, "production_cdn_base", "https://cdn.vavuzav.example", false},
    {SettingKey::DebugApiHost, "debug_api_host", "debug-api.vavuzav.example", false},
    {SettingKey::DebugIntermediateBase, "debug_intermediate_base", "https://debug-asset.vavuzav.example", false},
    {SettingKey::DebugCdnBase, "debug_cdn_base", "https://debug-cdn.vavuzav.example", false},
    {SettingKey::Dev1Base, "dev1_base", "https://dev1-api.vavuzav.example", false},
    {SettingKey::ContactServerBase, "contact_server_base", "https://support.vavuzav.example", false},
    {SettingKey::NewsServerBase, "news_server_base", "https://news.vavuzav.example", false},
    {SettingKey::WebSite, "web_site", "https://www.vavuzav.example/", false},
    {SettingKey::CrashLogHost, "crash_log_host", "log.vavuzav.example", false},
    {SettingKey::StoreUrl, "store_url", "https://store.vavuzav.example/app", false},
    {SettingKey::ReviewUrl, "review_url", "https://reviews.vavuzav.example/app", false},
    {SettingKey::BroadcastLink, "broadcast_link", "https://broadcast.vavuzav.example/", false},
    {SettingKey::PostingIntentBase, "posting_intent_base", "https://twitter.com", false},
    {SettingKey::RealPaymentText, "real_payment_text", kPlaceholder, true},
    {SettingKey::TwitterConsumerKey, "twitter_consumer_key", kPlaceholder, true},
    {SettingKey::TwitterConsumerSecret, "twitter_consumer_secret", kPlaceholder, true},
    // Replaced at load by the user's data directory when one is known.
    {SettingKey::StorageDirectory, "storage_directory", "vavuzav-storage", false},
    // The salt of stored asset names: must match the one the asset archives
    // were prepared with (32 ASCII letters and digits).
    {SettingKey::AssetNameSalt, "asset_name_salt", "k7Qm2VxR9pLw4TzN8bHc3JfY6dSg5AeU", false},
    // "on": the headless view logs each scene set-up, dialog and transition.
    {SettingKey::HeadlessViewTrace, "headless_view_trace", "off", false},
    // The faces of the default font that labels drawn from text use (where
    // the fonts-dejavu-core package puts them).
    {SettingKey::FontRegularFile, "font_regular_file", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", false},
    {SettingKey::FontBoldFile, "font_bold_file", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", false},
    // What the headless runtime's build-information extension answers (fixed
    // defaults, so that no run depends on the machine).
    {SettingKey::HeadlessDeviceModel, "headless_device_model", "Headless", false},
    {SettingKey::HeadlessDeviceRelease, "headless_device_release", "1.0", false},
    // The account, device identifiers, push id and package properties the
    // headless runtime's publisher SDK answers with.
    {SettingKey::HeadlessPublisherUserId, "headless_publisher_user_id", "headless-user", false},
    {SettingKey::HeadlessPublisherLoginToken, "headless_publisher_login_token", kPlaceholder, true},
    {SettingKey::HeadlessPublisherDeviceId, "headless_publisher_device_id", kPlaceholder, true},
    {SettingKey::HeadlessPublisherPushId, "headless_publisher_push_id", "headless-push", false},
    {SettingKey::HeadlessPublisherProperties, "headless_publisher_properties",
     "game=vt;channelType=110006;media=", false},
    // The test account of the dummy channel's test connection.
    {SettingKey::DummyChannelUserId, "dummy_channel_user_id", "test0001", false},
    {SettingKey::DummyChannelToken, "dummy_channel_token", kPlaceholder, true},
    {SettingKey::DummyChannelIdCard, "dummy_channel_id_card", kPlaceholder, true},
    {SettingKey::DummyChannelReportId, "dummy_channel_report_id", "test", false},
    // The development content server the developer download and unzip
    // loops fetch their fixed archives from.
    {SettingKey::DevelopContentBase, "develop_content_base", "https://dev-content.vavuzav.example", false},
    // The OAuth client id the account sign-in extension asks Google's id
    // tokens for (the server checks the tokens against the same id).
    {SettingKey::GoogleClientId, "google_client_id", kPlaceholder, false},
}};

constexpr const SettingInfo& infoOf(SettingKey key) { return kSettings[static_cast<std::size_t>(key)]; }

}  // namespace vavuzav::config::setting
