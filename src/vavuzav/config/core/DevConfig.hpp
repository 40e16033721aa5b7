#pragma once
// The one configuration object of the client: which implementation of each
// service the section tree builds, which game server and branch it talks to
// and how API, asset, storage and web paths follow from them, how assets
// are read, the network time-outs, the replay start state, view and sound
// defaults, logging and report switches, the publisher-channel overrides
// and the feature switches.
//
// A fresh object is made at every start of the composition root from the
// variant class the build names (vavuzav::DevSwitcher): the constructor here
// sets every default and a variant's constructor, after its parent's, sets
// its overrides. It is a plain mutable record; nothing validates values.
// Static members are process-wide: they outlive soft restarts, and some are
// runtime state shared through the class (the channel holder, the
// publisher login token).
//
// Every address comes from the machine's settings (config/setting), every
// key and token is a lang::SecretText: none is ever printed.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "jp/tenu/util/NoteCategory.hpp"
#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "lang/SecretText.hpp"
#include "vavuzav/config/core/CsvReaderOptions.hpp"
#include "vavuzav/config/core/SimplePaymentItem.hpp"
#include "vavuzav/config/kind/ApiServerId.hpp"
#include "vavuzav/config/kind/ApiServerKind.hpp"
#include "vavuzav/config/kind/AutoReplayKind.hpp"
#include "vavuzav/config/kind/BroadcastingConfigKind.hpp"
#include "vavuzav/config/kind/ContactServerKind.hpp"
#include "vavuzav/config/kind/NewsServerKind.hpp"
#include "vavuzav/config/kind/OperationKind.hpp"
#include "vavuzav/config/kind/PaymentKind.hpp"
#include "vavuzav/config/kind/PublishPlatformKind.hpp"
#include "vavuzav/config/kind/PublishTargetKind.hpp"
#include "vavuzav/config/kind/RemoteKind.hpp"
#include "vavuzav/config/kind/SocketDelayMode.hpp"
#include "vavuzav/config/kind/TutorialBundleKind.hpp"
#include "vavuzav/config/kind/TwitterPostingKind.hpp"
#include "vavuzav/config/kind/ViewKind.hpp"
#include "vavuzav/config/kind/WebSiteServerKind.hpp"
#include "vavuzav/context/lumora/LumoraPushMode.hpp"
#include "vavuzav/context/debug/delayDebugCommand/DelayDebugCommand.hpp"
#include "vavuzav/context/reproduce/ReproduceLogEntry.hpp"

namespace vavuzav::channels {
class ChannelSDKMain;
}
namespace vavuzav::context::reproduce {
struct SnapshotImpl;
}
namespace vavuzav::context::debug {
struct GlobalDebugInput;
}
namespace vavuzav::context::top {
class PreloadMgr;
// The manager that loads while the title scene shows; no build makes one.
class LoadInTitleMgr;
}
namespace vavuzav::common::data::cooperation {
struct Mate;
}
namespace vavuzav::common::data::quest::id {
struct QuestIdGroupKind;
}
namespace vavuzav::common::data::scene {
struct ChangeSceneNextKind;
struct SceneKind;
}

namespace vavuzav::config::core {

class DevConfig {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.config.core.DevConfig";

  DevConfig();
  virtual ~DevConfig() = default;
  DevConfig(const DevConfig&) = default;
  DevConfig& operator=(const DevConfig&) = default;
  // Field by field over the instance fields (process-wide ones excluded).
  bool operator==(const DevConfig&) const = default;

  // Sets the process-wide values that need start-up work (the settings
  // read, the collected log messages); called by the start-up routine.
  static void initStatic();

  // ---- Service implementations (what the section tree builds)
  kind::RemoteKind remote = kind::RemoteKind::RealRemote{};
  // The master files from the offline client's own data set with the real
  // server client too: for a server that serves no downloads (the main
  // run's loopback world).
  bool offlineMasterData = false;
  // The stored data's key in place of the server's (none: the server's):
  // for a server whose address changes with every run (the loopback world).
  lang::Option<std::string> saveDataKeyOverride;
  // RealPayment with the secret setting "real_payment_text".
  kind::PaymentKind payment;
  // 0 dummy socket, 1 real socket driver, 2 empty socket.
  lang::Int socket = 1;
  kind::ViewKind view = kind::ViewKind::ProductionView{};
  kind::OperationKind operation = kind::OperationKind::Disabled{};
  // Some m builds the real push section with mode m; none the inert one.
  lang::Option<lang::Int> lumoraMode = lang::Some(lang::Int{0});
  context::lumora::LumoraPushMode lumoraPushMode = context::lumora::LumoraPushMode::ReleaseJp{};
  // The recording switch of the record/replay controller.
  bool reproduceRecord = true;
  kind::TwitterPostingKind twitterPostingKind = kind::TwitterPostingKind::RealTwitter{};
  // Mirrativ with the setting "broadcast_link".
  kind::BroadcastingConfigKind broadcasting;
  kind::SocketDelayMode socketDelayMode = kind::SocketDelayMode::None{};
  kind::PublishTargetKind publishTarget = kind::PublishTargetKind::Release{};
  kind::PublishPlatformKind publishPlatform = kind::PublishPlatformKind::Ios{};

  // ---- Server, paths and links
  kind::ApiServerKind apiServer = kind::ApiServerKind::Production{};
  // Some b puts "/" b into every path in place of the build's version path.
  lang::Option<std::string> apiBranch;
  // 0 JSON bodies ("/?format=json" appended to the request URL), 1 MessagePack.
  lang::Int remoteFormatKind = 1;
  kind::WebSiteServerKind webSiteServer = kind::WebSiteServerKind::Production{};
  kind::ContactServerKind contactServer = kind::ContactServerKind::Production{};
  kind::NewsServerKind newsServer = kind::NewsServerKind::Production{};
  // The settings "store_url" and "review_url".
  std::string storeUrl;
  static inline std::string taptapSuggestView;
  bool crashLogSend = true;
  // Empty means crashLogSendDefaultPath.
  std::string crashLogSendPath;
  // "http://", the setting "crash_log_host", ":8080/vt_crash/crash.php".
  std::string crashLogSendDefaultPath;
  std::string bugReportPath;
  std::string qqGroupPath;
  std::string surveyPath;
  // The secret settings "twitter_consumer_key" and "twitter_consumer_secret".
  lang::SecretText twitterConsumerKey;
  lang::SecretText twitterConsumerSecret;
  bool enableSns = false;
  // When some, every API request carries the header "LOGIN_TOKEN".
  static inline lang::Option<lang::SecretText> loginToken;
  // When false the clock ignores server times.
  static inline bool applyServerTime = true;

  // ---- Time-outs and intervals (milliseconds unless named frames)
  lang::Int connectionTotalTimeout = 60000;
  lang::Int connectionIdleTimeout = 30000;
  lang::Int connectionAssetDownloadTotalTimeout = 300000;
  double heartBeatInMeetingInterval = 5000;
  lang::Int autoStoryPlayWaitTime = 500;
  lang::Int dummyBattleTransmitterDelayFrame = 25;
  lang::Int dummyMateEnterWaitFrame = 0;

  // ---- Asset reading
  // 0 development assets in the application directory; 1 the package's
  // assets; 2 downloaded assets over the package's; 3 the intermediate asset
  // server over HTTP. 0 and 3 use plain names and JSON, 1 and 2 hashed names
  // and compressed data. Other values are not supported.
  lang::Int assetReadKind = 2;
  // Tried in order under the chosen root; an empty name is the root itself.
  std::vector<std::string> assetDirectories{"production"};
  kind::TutorialBundleKind tutorialBundleKind = kind::TutorialBundleKind::Android{};
  // With RealRemote and read kind 2 a missing asset becomes a
  // file-not-found input to the logic instead of an error.
  bool enableAssetSufficiencyCheck = true;
  static inline bool isFullPackage = false;
  static inline std::string fullResourceVersion = "1.0.2";
  // The downloaded lists have rows of differing widths.
  CsvReaderOptions csvConfig{.validateRowWidths = false};
  bool disableTexturePacking = false;
  bool disableRenderTexture = false;
  bool opaqueBackgroundRenderTexture = false;
  bool previewTexturePacking = false;
  bool repalceAutoPackingTexture = false;

  // ---- Record/replay, start state and developer automation
  // The state the root logic starts from (a record of the serialized types,
  // which this package only names); none: the default snapshot, Initialize
  // over a new logic status. Each start takes a copy: the errors of a soft
  // restart go into the copy, and a replay log replaces it by a blank one.
  std::shared_ptr<const context::reproduce::SnapshotImpl> snapshot;
  lang::Option<context::reproduce::ReproduceLogEntry> reproduceLog;
  kind::AutoReplayKind autoReplay = kind::AutoReplayKind::Disabled{};
  lang::Int dummyMateContinueLimit = 999999;
  bool coopBattleDummyCommandShift = true;
  bool coopBattleForceUserCommand = false;
  lang::Int lapTimes = 1;
  lang::Int continueTimesOfLap = 0;
  bool autoStoryPlayMode = false;
  // Developer commands a logic status built from loaded data starts with
  // (held until they can run); none: no command. Empty in every variant.
  std::shared_ptr<const std::vector<context::debug::GlobalDebugInput>> signedUpOperationCommands;
  // Battle debug commands run at their frames in their zones while a
  // battle is played. Empty in every variant.
  std::vector<context::debug::delayDebugCommand::DelayDebugCommand> delayDebugCommand;
  // Kept for the developer variants and read by no build: the quest a
  // quest jump goes to, the scene change from a blank start, the two dummy
  // co-op mates and the scenes that end a lap of a repeated run. Held by
  // pointer (null: none) so that this header names their types only.
  std::shared_ptr<const common::data::quest::id::QuestIdGroupKind> questJumpDist;
  std::shared_ptr<const common::data::scene::ChangeSceneNextKind> blankSceneTransitionKind;
  std::shared_ptr<const common::data::cooperation::Mate> dummyMate1;
  std::shared_ptr<const common::data::cooperation::Mate> dummyMate2;
  std::shared_ptr<const std::vector<common::data::scene::SceneKind>> endSceneOfLap;

  // ---- View, input and sound
  // Logic steps accrue at 60 x rate per second.
  double speedRate = 1;
  double initialBgmVolume = 0.7;
  bool showsDebugGuide = false;
  bool showStats = false;
  std::string statsDisplayVerticalAlign = "bottom";
  std::string statsDisplayHorizontalAlign = "left";
  double statsDisplayScale = 2;
  bool showAppTime = false;
  bool showBuildDate = false;
  bool showDialogBounds = false;
  bool showTouchRegion = false;
  bool showTutorialEffect = true;
  bool invisibleTouchEffect = false;
  bool hideBattleHUD = false;
  bool hideCompanyLogo = false;
  bool showAttentionDebugView = false;
  lang::Int desktopDeviceKind = 1;
  lang::Int battleTouchEventDispatcherKind = 0;
  bool fixAutoplayerThresholdToTipOfFlipper = false;
  bool enableGachaBallMovieRarityValidation = true;

  // ---- Logging, errors and reports
  // The categories the first composition root shows (with nothing hidden).
  // The default's single "no category" entry matches no logger, so nothing
  // but warnings is shown; an empty list shows every logger.
  std::vector<jp::tenu::util::NoteCategory> noteTags{jp::tenu::util::NoteCategory()};
  bool showInternalErrorMessage = false;
  // The hook writes a crash-log entry before it applies a snapshot other
  // than Initialize.
  bool normalReport = false;
  bool saveCrashReport = false;
  bool sendCrashReport = false;
  bool battleBallLog = false;
  bool battleCommandLog = false;
  // The flipper adjuster writes its interpolation line only while false.
  static inline bool BattleDetailLog = false;
  bool enableSaveCsv = false;
  // The activity section still writes its marker files but sends no
  // activate or deactivate input.
  bool disableApplicationDeactivate = false;
  static inline bool isInnerTestTip = false;
  // The preload manager of the newest section tree; each tree disposes the
  // one before (null until the first).
  static inline std::shared_ptr<context::top::PreloadMgr> preloadMgr;
  // Null in every build (nothing reads it).
  static inline std::shared_ptr<context::top::LoadInTitleMgr> loadInTitleMgr;
  static inline std::vector<std::string> logMessages;
  static inline std::string gmAccount;
  static inline bool isInLoading = false;

  // ---- Payment and publisher channel
  bool enableBuyStone = true;
  bool giftActive = false;
  bool enable_customer_service = false;
  // The items the store offers now; empty until the payment flow stores
  // what the store answered. The home screen's transitions only read it.
  std::vector<SimplePaymentItem> simplePaymentItemList;
  // The pay-rebate information as the server wrote it; none until set, and
  // nothing reads it.
  lang::Option<std::string> paymentRebateIinfo;
  // The tab of the paid-currency purchase dialog to open (the number of a
  // vavuzav.dialog.stoneBuy.MallTabKind); none at start-up.
  static inline lang::Option<lang::Int> stoneBuyPage;
  static inline bool isTestPay = true;
  static inline bool isTestPayChannel_main = true;
  // While true, asking the player for a character not owned yields a
  // generated dummy owned character instead of an error.
  static inline bool isCrazyTenTimes = false;
  static inline bool isCrazySelect = false;
  static inline std::string sdkUserId_udid;
  // The channel holder stores itself here when it initialises.
  static inline std::shared_ptr<channels::ChannelSDKMain> sdkHandler;
  // The channel holder uses the dummy channel and counts the SDK as started.
  static inline bool sdkDummy = false;
  static inline lang::SecretText sdkLoginToken;
  // Any value but "none" replaces the SDK's channel type (media).
  static inline std::string dummyChannel = "none";
  static inline std::string dummyMedia = "none";
  // "assetDelete": the next SDK logout restarts the client.
  std::string menuOperation = "none";

  // ---- Game features and content gates
  bool allGameSystemAlwaysUnlocked = false;
  bool ignoreQuestPeriod = false;
  bool skipTutorials = false;
  bool forcesFullTutorial = false;
  bool enableTutorialStorySkip = false;
  bool enableTriggeredTutorials = true;
  bool enableNewsInterrupt = true;
  bool enableRetentionNotification = false;
  bool enableAttention = true;

  // ---- Paths
  // Server base of apiServer, the branch path, "/api/index.php".
  std::string getServerApiPath() const;
  std::string get_apiBranchPath() const;
  // Intermediate base, the branch path, "/asset"; ClientError 1300 for the
  // server kinds without intermediate assets.
  std::string get_intermediateAssetServer() const;
  // While true the server client refuses URLs not beginning with "https:".
  bool isStrictRemote() const;
  bool isIntermediateDownload() const;
  // Master files are read through a seekable stream instead of whole.
  bool get_masterOnDisk() const;
  // "dummy" (DummyRemote), "empty" (EmptyRemote), or the key of the server
  // kind and branch (RealRemote).
  std::string getSaveDataKey() const;
  // The sub-directory getSaveDataKey() of the application storage directory.
  std::filesystem::path getStorageDirectory() const;
  std::string getDownloadedAssetDataKey() const;
  // The storage directory, "asset/asset_download", getDownloadedAssetDataKey().
  std::filesystem::path getDownloadedAssetDirectory() const;
  // getDownloadedAssetDirectory() in "/"-separated form, then "/download":
  // where the downloaded asset files are (the file reader looks there in
  // read kind 2, the asset downloader downloads into it).
  std::string getDownloadedAssetFilesDirectory() const;
  kind::ApiServerId getReproduceServerId() const;
  std::string getReproduceServerApiPath() const;
  lang::Option<std::string> getReproduceApiBranch() const;
  std::string getWebSitePath() const;
  std::string getNewsPath() const;
  std::string getContactPath() const;
  // The CDN path and "/page", or getServerApiPath(); then
  // "/friend/follow?id=" the viewer id as an integer, "&c=" c.
  std::string getFriendFollowUrl(double viewerId, lang::Int c) const;
  std::string getTwitterPostingUrl(std::string_view text, std::string_view url,
                                   const std::vector<std::string>& hashtags) const;

  // ---- Process-wide operations
  // True when the text holds one of the character ids whose voices are
  // never played (a case-sensitive substring test).
  static bool noPlayVoice(std::string_view path);
  // crashLogSendPath of the running configuration when not empty, else its
  // crashLogSendDefaultPath. The caller passes the top object's configuration.
  static std::string getCrashLogSendPath(const DevConfig& current);
  // The publisher SDK's "channelType" ("media"), or dummyChannel
  // (dummyMedia) when that is not exactly "none"; the SDK is asked either way.
  static std::string getRealChannel();
  static std::string getRealMedia();
  static bool isKestrunChannel();
  // The package id of the channel's app market, from the SDK's own
  // "channelType" (the override does not apply); "" for other channels.
  static std::string getMarketPackageNameParams();
};

}  // namespace vavuzav::config::core
