/*
 * Wraps one extension context: calls go out by function name, and statuses come back through a
 * single status listener. onStatus turns a status code into a typed event, and dispatch hands it
 * to the listeners registered under that event's type string. The context lives from construction
 * until dispose, and the calls into it make no null check, so they belong before dispose.
 */
#include "vavuzav/assetDownload/AssetDownloadAne.hpp"

#include <utility>

#include "lang/TextError.hpp"
#include "vavuzav/assetDownload/AssetDownloadExtension.hpp"

namespace vavuzav::assetDownload {

using platform::extension::ExtensionValue;

// A throw here leaves no object, so the destructor does not run; the status listener is added only
// after the check, so there is nothing to undo.
AssetDownloadAne::AssetDownloadAne() : context_(AssetDownloadExtension::create()) {
  if (!context_) throw lang::TextError("extCtx is null: " + std::string(AssetDownloadExtension::kExtensionId));
  statusListener_ = context_->addStatusListener([this](const platform::extension::StatusEvent& s) { onStatus(s); });
}

AssetDownloadAne::~AssetDownloadAne() { dispose(); }

void AssetDownloadAne::startDownload(const std::vector<Archive>& archives, const platform::file::File& targetDir,
                                     const platform::file::File& recordFile) {
  std::vector<ExtensionValue> list;
  for (const auto& a : archives) {
    list.push_back(ExtensionValue::record(
        {{"location", ExtensionValue::text(a.location)}, {"size", ExtensionValue::number(a.size)}}));
  }
  context_->call("startDownload", {ExtensionValue::list(std::move(list)), ExtensionValue::text(targetDir.nativePath()),
                                   ExtensionValue::text(recordFile.nativePath())});
}

void AssetDownloadAne::setTimeout(lang::Int idle, lang::Int total) {
  context_->call("setTimeout", {ExtensionValue::number(idle), ExtensionValue::number(total)});
}

// The fields keep the order given, and repeated names are not merged here.
void AssetDownloadAne::setMessageTexts(const std::vector<std::pair<std::string, std::string>>& texts) {
  std::vector<std::pair<std::string, ExtensionValue>> fields;
  for (const auto& [name, text] : texts) fields.emplace_back(name, ExtensionValue::text(text));
  context_->call("setMessageTexts", {ExtensionValue::record(std::move(fields))});
}

void AssetDownloadAne::finishDownload() { context_->call("finishDownload"); }

// A second call, such as the destructor's after an explicit one, finds context_ null and returns.
// The status listener is removed first because its callback holds this.
void AssetDownloadAne::dispose() {
  if (!context_) return;
  context_->removeStatusListener(statusListener_);
  context_->dispose();
  context_.reset();
}

// Ids count up from 1 and are not handed out again after a removal, so an old id cannot remove a
// newer listener.
std::uint64_t AssetDownloadAne::addEventListener(std::string_view type, Listener listener) {
  const std::uint64_t id = nextListener_++;
  listeners_.emplace(id, std::make_pair(std::string(type), std::move(listener)));
  return id;
}

void AssetDownloadAne::removeEventListener(std::uint64_t id) { listeners_.erase(id); }

void AssetDownloadAne::onStatus(const platform::extension::StatusEvent& status) {
  const auto& code = status.code;
  if (code == EVENT_CODE_COMPLETED) {
    dispatch(COMPLETE, PlainEvent{std::string(COMPLETE)});
  } else if (code == EVENT_CODE_PROGRESS) {
    const double ratio = context_->call("getProgressRatio").asNumber();
    dispatch(AssetDownloadProgressEvent::ASSET_DOWNLOAD_PROGRESS, AssetDownloadProgressEvent{ratio});
  } else if (code == EVENT_CODE_ERROR) {
    dispatch(ERROR, ErrorEvent{std::string(ERROR), status.level});
  } else if (code == EVENT_CODE_IO_ERROR) {
    dispatch(IO_ERROR, ErrorEvent{std::string(IO_ERROR), status.level});
  } else if (code == EVENT_CODE_TIMEOUT) {
    dispatch(AssetDownloadErrorEvent::TIMEOUT_ERROR,
             AssetDownloadErrorEvent{std::string(AssetDownloadErrorEvent::TIMEOUT_ERROR), status.level});
  } else if (code == EVENT_CODE_CANCEL) {
    dispatch(CANCEL, PlainEvent{std::string(CANCEL)});
  }
}

// Ids are collected first because a listener may add or remove listeners while it runs. If 1 and 3
// wait for this type and listener 1 removes 3, the second lookup finds nothing and 3 is skipped; a
// listener added meanwhile waits for the next event.
void AssetDownloadAne::dispatch(std::string_view type, const Event& event) {
  std::vector<std::uint64_t> ids;
  for (const auto& [id, entry] : listeners_) {
    if (entry.first == type) ids.push_back(id);
  }
  for (const auto id : ids) {
    const auto it = listeners_.find(id);
    if (it == listeners_.end()) continue;
    // The copy keeps the function alive if the listener removes its own entry during the call.
    auto listener = it->second.second;
    listener(event);
  }
}

}  // namespace vavuzav::assetDownload
