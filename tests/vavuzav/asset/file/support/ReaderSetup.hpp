/*
 * Bundles the collaborators a FileReader is wired with as public fields, which a test may fill or
 * replace after construction and before make(). Each make() copies the fields into a fresh Wiring,
 * then builds and initializes another reader, so readers from one setup share the config, file
 * system and hook.
 */
#pragma once
// A file reader over a memory file system with a configuration of the
// given read kind, for the reader's tests.
#include <memory>
#include <string>
#include <vector>

#include "support/RecordingHook.hpp"
#include "support/ScopedSettings.hpp"
#include "platform/EventQueue.hpp"
#include "platform/file/MemoryFileSystem.hpp"
#include "vavuzav/asset/file/FileReader.hpp"
#include "vavuzav/config/core/DevConfig.hpp"

namespace vztest::assetfile {

using vavuzav::asset::file::FileReader;
using vavuzav::context::screen::ImageScale;

struct ReaderSetup {
  explicit ReaderSetup(int readKind, ImageScale scale = ImageScale::Medium, bool ios = false,
                       std::vector<std::string> directories = {"production"})
      : config(std::make_shared<vavuzav::config::core::DevConfig>()) {
    config->assetReadKind = readKind;
    config->assetDirectories = std::move(directories);
    if (ios) config->tutorialBundleKind = vavuzav::config::kind::TutorialBundleKind::IOs{};
    config->apiServer = vavuzav::config::kind::ApiServerKind::Custom{"http", "dev.example"};
    config->apiBranch = lang::Some(std::string("b1"));
    imageScale = scale;
  }
  std::shared_ptr<FileReader> make() {
    FileReader::Wiring w;
    w.devConfig = config;
    w.fileSystem = fs;
    w.hook = hook;
    w.imageScale = imageScale;
    w.remote = remote;
    w.downloadFile = downloadFile;
    auto r = std::make_shared<FileReader>(std::move(w));
    r->initialize();
    return r;
  }

  // Declared first, so the setting is in place before the other members are built and outlives
  // them. "/storage" is the root under which AssetTreeFixture lays its bundle and downloaded
  // trees.
  testsupport::ScopedSettings settings{{{testsupport::ScopedSettings::Key::StorageDirectory, "/storage"}}};
  std::shared_ptr<platform::EventQueue> events = std::make_shared<platform::EventQueue>();
  // Must stay below events, whose pointer its initializer uses: members are initialized in
  // declaration order.
  std::shared_ptr<platform::file::MemoryFileSystem> fs = std::make_shared<platform::file::MemoryFileSystem>(events);
  std::shared_ptr<vavuzav::config::core::DevConfig> config;
  std::shared_ptr<RecordingHook> hook = std::make_shared<RecordingHook>();
  // Null unless a test sets it; make() passes it on as it is.
  std::shared_ptr<vavuzav::asset::file::IntermediateDownloadTransport> remote;
  decltype(FileReader::Wiring::downloadFile) downloadFile;
  ImageScale imageScale = ImageScale::Medium;
};

}  // namespace vztest::assetfile
