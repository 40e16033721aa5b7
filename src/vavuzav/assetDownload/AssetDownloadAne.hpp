#pragma once
// The wrapper of the native downloader of asset archives: the download's
// settings, start and finish by native function name, and its statuses as
// events to the listeners of their type, inside the status: "completed" a
// complete event, "progress" an AssetDownloadProgressEvent with the ratio
// asked of the extension when the status arrives, "error" and "ioError"
// plain and input/output error events with the level as text, "timeout"
// an AssetDownloadErrorEvent of type "timeout", "cancel" a cancel event;
// any other status dispatches nothing. Without the extension construction
// fails with lang::TextError naming it, and the caller decides.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "lang/Int.hpp"
#include "platform/extension/ExtensionContext.hpp"
#include "platform/file/File.hpp"
#include "vavuzav/assetDownload/AssetDownloadErrorEvent.hpp"
#include "vavuzav/assetDownload/AssetDownloadProgressEvent.hpp"

namespace vavuzav::assetDownload {

class AssetDownloadAne {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.assetDownload.AssetDownloadAne";
  static constexpr std::string_view EVENT_CODE_COMPLETED = "completed";
  static constexpr std::string_view EVENT_CODE_PROGRESS = "progress";
  static constexpr std::string_view EVENT_CODE_ERROR = "error";
  static constexpr std::string_view EVENT_CODE_IO_ERROR = "ioError";
  static constexpr std::string_view EVENT_CODE_TIMEOUT = "timeout";
  static constexpr std::string_view EVENT_CODE_CANCEL = "cancel";
  // The runtime's event types of the events without a type of their own.
  static constexpr std::string_view COMPLETE = "complete";
  static constexpr std::string_view ERROR = "error";
  static constexpr std::string_view IO_ERROR = "ioError";
  static constexpr std::string_view CANCEL = "cancel";

  // A complete or cancel event (its type only).
  struct PlainEvent {
    std::string type;
  };
  // A plain or input/output error event.
  struct ErrorEvent {
    std::string type;
    std::string text;
  };
  using Event = std::variant<PlainEvent, ErrorEvent, AssetDownloadProgressEvent, AssetDownloadErrorEvent>;
  using Listener = std::function<void(const Event&)>;

  // One archive to fetch.
  struct Archive {
    std::string location;
    lang::Int size = 0;
  };

  AssetDownloadAne();
  ~AssetDownloadAne();
  AssetDownloadAne(const AssetDownloadAne&) = delete;
  AssetDownloadAne& operator=(const AssetDownloadAne&) = delete;

  void startDownload(const std::vector<Archive>& archives, const platform::file::File& targetDir,
                     const platform::file::File& recordFile);
  void setTimeout(lang::Int idle, lang::Int total);
  // The notification's texts, by name.
  void setMessageTexts(const std::vector<std::pair<std::string, std::string>>& texts);
  void finishDownload();
  void dispose();

  std::uint64_t addEventListener(std::string_view type, Listener listener);
  void removeEventListener(std::uint64_t id);

 private:
  void onStatus(const platform::extension::StatusEvent& status);
  void dispatch(std::string_view type, const Event& event);

  std::shared_ptr<platform::extension::ExtensionContext> context_;
  std::uint64_t statusListener_ = 0;
  std::map<std::uint64_t, std::pair<std::string, Listener>> listeners_;
  std::uint64_t nextListener_ = 1;
};

}  // namespace vavuzav::assetDownload
