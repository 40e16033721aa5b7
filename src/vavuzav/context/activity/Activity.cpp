/*
 * Keeps the two marker files, the clock and the logic in step with the application's moves between
 * foreground and background. The preparation step resolves the marker paths, the run step
 * subscribes to the events, and the dispose task undoes both. Each event handler swaps the markers
 * first and talks to the logic last. The file helpers catch FileIoError themselves, so a failed
 * swap does not stop the steps after it.
 */
#include "vavuzav/context/activity/Activity.hpp"

#include <string>
#include <utility>

#include "platform/file/FileIoError.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/asset/file/FileStreamWithCounter.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/SectionCommand_/Activity.hpp"
#include "vavuzav/context/activity/ActivityInput.hpp"
#include "vavuzav/context/input/RootSend.hpp"

namespace vavuzav::context::activity {

Activity::Activity(std::shared_ptr<platform::file::FileSystem> fs, platform::runtime::ApplicationEvents* events)
    : fs_(std::move(fs)), events_(events) {
  // The storage directory comes from devConfig, which is absorbed through the gear, so the paths
  // are resolved in this step and not in the constructor.
  gear.addPreparationHandler([this](jp::tenu::kabo::core::GearPreparationTool&) {
    const platform::file::File storage(fs_, devConfig->getStorageDirectory().string());
    activeMarkerFile_ = storage.resolvePath(kActiveMarker);
    deactiveMarkerFile_ = storage.resolvePath(kDeactiveMarker);
  });
  gear.addRunHandler([this] { run(); });
}

void Activity::run() {
  // The note has to exist before the listeners are added, because both handlers and both file
  // helpers call note_.get().
  note_ = lang::Some(jp::tenu::util::Note({vavuzav::NoteTag::Activity}));
  if (events_ != nullptr) {
    activateListener_ = events_->addActivateListener([this] { application_activate(); });
    deactivateListener_ = events_->addDeactivateListener([this] { application_deactivate(); });
  }
  gear.disposeTask([this] { dispose(); });
}

void Activity::dispose() {
  if (events_ != nullptr) {
    events_->removeListener(activateListener_);
    events_->removeListener(deactivateListener_);
  }
  // The markers go after the listeners, so no later event can write one again.
  deleteMarker(activeMarkerFile_);
  deleteMarker(deactiveMarkerFile_);
}

void Activity::application_deactivate() {
  auto& note = note_.get();
  note.log("アプリケーションがバックグラウンドになりました");
  // Deleting before writing means that a failed write leaves no marker rather than two.
  deleteMarker(activeMarkerFile_);
  writeMarker(deactiveMarkerFile_);
  if (enabled()) {
    note.log("アプリケーションが無効化されました");
    input::RootSend::instant(*hook->dispatcher(), SectionCommand_::Activity{ActivityInput::Deactivate});
  }
}

void Activity::application_activate() {
  auto& note = note_.get();
  note.log("アプリケーションがフォアグラウンドになりました");
  // The verifying mark goes in between the delete and the write, whatever
  // becomes of the files.
  deleteMarker(deactiveMarkerFile_);
  clock->setStatusServerTimeVerifying();
  writeMarker(activeMarkerFile_);
  if (enabled()) {
    note.log("アプリケーションが有効化されました");
    clock->adjustTime();
    clock->verifyTime();
    input::RootSend::instant(*hook->dispatcher(), SectionCommand_::Activity{ActivityInput::Activate});
  }
}

void Activity::deleteMarker(const platform::file::File& file) {
  try {
    // A missing marker is an ordinary case, as on the first event, and gives no warning.
    if (file.exists()) file.deleteFile();
  } catch (const platform::file::FileIoError& e) {
    note_.get().warning("マーカーファイルを削除できません: " + file.name() + " " + e.what());
  }
}

void Activity::writeMarker(const platform::file::File& file) {
  try {
    const auto directory = file.parent();
    if (!directory.exists()) directory.createDirectory();
    asset::file::FileStreamWithCounter stream;
    stream.open(file, platform::file::FileMode::Write);
    stream.writeUTFBytes(kMarkerContent);
    stream.close();
  } catch (const platform::file::FileIoError& e) {
    note_.get().warning("マーカーファイルを書き込めません: " + file.name() + " " + e.what());
  }
}

}  // namespace vavuzav::context::activity
