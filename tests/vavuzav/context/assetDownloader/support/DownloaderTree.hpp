#pragma once
// The asset downloader section in a small tree over a memory file system:
// the configuration (read kind 2, the real server, storage "/storage"),
// the file reader, a gateway that records what the section sends through
// its root entrance and a server client that keeps the requests for the
// test to answer.
//
//   vztest::downloader::DownloaderTree t;
//   t.putInfo(R"({"version":"A"})");
//   t.section().startCheckAssetDownload([&](const AssetCheckResult& r) { ... });
//   t.remote->answerPath(response);
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "lang/Option.hpp"
#include "platform/EventQueue.hpp"
#include "platform/file/MemoryFileSystem.hpp"
#include "support/RecordingHook.hpp"
#include "support/ScopedSettings.hpp"
#include "vavuzav/asset/file/FileReader.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloader.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloaderError.hpp"
#include "vavuzav/context/remote/RemoteForAssetDownloader.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vztest::downloader {

namespace ad = vavuzav::context::assetDownloader;
using vavuzav::remote::asset::AssetVersion;
using vavuzav::remote::asset::getPath::AssetGetPathResponse;
using vavuzav::remote::asset::versionInfo::AssetVersionInfoResponse;

// The UI strings of the master data: each key's text is "<key> text".
class UiStrings final : public vavuzav::master::runtime::ILogicAssetContainer {
 public:
  std::shared_ptr<vavuzav::master::runtime::MasterTable> getMasterTable(
      const vavuzav::master::runtime::MasterTableClass&) const override {
    return nullptr;
  }
  std::string getUiString(std::string_view key) const override { return std::string(key) + " text"; }
};

// Keeps every request with its handler; the test answers them.
class KeptRemote final : public vavuzav::context::remote::RemoteForAssetDownloader {
 public:
  using PathDone = std::function<void(const AssetGetPathResponse&)>;
  using InfoDone = std::function<void(const AssetVersionInfoResponse&)>;
  using Failed = std::function<void(const std::shared_ptr<vavuzav::context::remote::RemoteError>&)>;
  struct PathRequest {
    lang::Option<AssetVersion> version;
    PathDone done;
  };
  struct InfoRequest {
    lang::Option<AssetVersion> version;
    InfoDone done;
  };

  void assetGetPath(const lang::Option<AssetVersion>& version, const PathDone& done) override {
    paths.push_back({version, done});
  }
  void assetVersionInfo(const lang::Option<AssetVersion>& version, const InfoDone& done) override {
    infos.push_back({version, done});
  }
  void assetGetPathInTitle(const lang::Option<AssetVersion>&, const PathDone&, const Failed&) override {}
  void assetVersionInfoInTitle(const lang::Option<AssetVersion>&, const InfoDone&, const Failed&) override {}

  // Answers the oldest unanswered request of its kind.
  void answerPath(const AssetGetPathResponse& response) {
    auto done = paths.at(pathsAnswered++).done;
    done(response);
  }
  void answerInfo(const AssetVersionInfoResponse& response) {
    auto done = infos.at(infosAnswered++).done;
    done(response);
  }

  std::vector<PathRequest> paths;
  std::vector<InfoRequest> infos;
  std::size_t pathsAnswered = 0;
  std::size_t infosAnswered = 0;
};

class DownloaderTree {
 public:
  class Root final : public jp::tenu::kabo::core::GearHolderImpl {
   public:
    explicit Root(DownloaderTree& t) : t_(t) {
      gear.addPreparationHandler([this](jp::tenu::kabo::core::GearPreparationTool& tool) {
        tool.diffuse<vavuzav::config::core::DevConfig>(t_.config);
        tool.diffuse<vavuzav::asset::file::FileReader>(t_.reader);
        tool.diffuse<vavuzav::context::HookForSection>(t_.hook);
        tool.diffuse<vavuzav::context::remote::RemoteForAssetDownloader>(t_.remote);
        tool.diffuse<vavuzav::master::runtime::ILogicAssetContainer>(t_.uiStrings);
        tool.bookChild(t_.section_);
      });
    }

   private:
    DownloaderTree& t_;
  };

  // `files`: another storage than the memory one, with its storage
  // directory.
  explicit DownloaderTree(std::function<void(vavuzav::config::core::DevConfig&)> configure = {},
                          ad::AssetDownloader::DebugLoops loops = {},
                          std::shared_ptr<platform::file::FileSystem> other = nullptr, std::string storage = "/storage")
      : settings{{{testsupport::ScopedSettings::Key::StorageDirectory, storage}}},
        files(other ? std::move(other) : fs),
        config(std::make_shared<vavuzav::config::core::DevConfig>()) {
    config->assetReadKind = 2;
    config->remote = vavuzav::config::kind::RemoteKind::RealRemote{};
    if (configure) configure(*config);
    vavuzav::asset::file::FileReader::Wiring w;
    w.devConfig = config;
    w.fileSystem = files;
    w.hook = hook;
    reader = std::make_shared<vavuzav::asset::file::FileReader>(std::move(w));
    ad::AssetDownloader::Application app;
    app.isActive = [this] { return active; };
    app.exit = [this] { ++exits; };
    section_ = std::make_shared<ad::AssetDownloader>(files, std::move(loops), std::move(app));
    root_ = std::make_shared<Root>(*this);
    root_->gearOutside().initializeTop();
  }
  ~DownloaderTree() {
    if (!root_->gearOutside().isDisposed()) root_->gearOutside().disposeTop();
    // Completions still queued (a loop's writes in flight) hold the storage,
    // which holds the queue.
    events->clear();
  }
  DownloaderTree(const DownloaderTree&) = delete;
  DownloaderTree& operator=(const DownloaderTree&) = delete;

  ad::AssetDownloader& section() const { return *section_; }
  void dispose() { root_->gearOutside().disposeTop(); }
  // How many children the section holds now.
  lang::Int children() const { return section_->gearOutside().getImplement().numChildren(); }

  static constexpr const char* kRoot = "/storage/asset/asset_download/dummy";
  static constexpr const char* kInfo = "/storage/asset/asset_download/dummy/info.json";
  static constexpr const char* kDownloaded = "/storage/asset/asset_download/dummy/download";
  static constexpr const char* kObsoleted = "/cache/asset/dummy";

  void putInfo(std::string_view text) { fs->putFile(kInfo, text); }
  std::string info() const {
    const auto bytes = fs->contents(kInfo);
    return std::string(bytes.begin(), bytes.end());
  }
  // The errors the section and its children sent, in order (in
  // DownloaderTree.cpp, with the one constructor's header it reads).
  std::vector<ad::AssetDownloaderError> errors() const;
  // Whether the reader asks the file system again for a location it has
  // asked before (its existence cache was cleared in between).
  bool readerCacheCleared(const std::string& probe) {
    const std::size_t before = reader->existenceQueries();
    reader->fileExistsSync(probe);
    return reader->existenceQueries() > before;
  }

  testsupport::ScopedSettings settings;
  std::shared_ptr<platform::EventQueue> events = std::make_shared<platform::EventQueue>();
  std::shared_ptr<platform::file::MemoryFileSystem> fs = std::make_shared<platform::file::MemoryFileSystem>(events);
  // What the section and the reader use: the memory storage by default.
  std::shared_ptr<platform::file::FileSystem> files;
  std::shared_ptr<vavuzav::config::core::DevConfig> config;
  std::shared_ptr<vavuzav::asset::file::FileReader> reader;
  std::shared_ptr<RecordingHook> hook = std::make_shared<RecordingHook>();
  std::shared_ptr<KeptRemote> remote = std::make_shared<KeptRemote>();
  std::shared_ptr<UiStrings> uiStrings = std::make_shared<UiStrings>();
  // The application as the section sees it: in the foreground or not, and
  // how many times it was asked to exit.
  bool active = true;
  int exits = 0;

 private:
  std::shared_ptr<ad::AssetDownloader> section_;
  std::shared_ptr<Root> root_;
};

}  // namespace vztest::downloader
