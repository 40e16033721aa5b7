#pragma once
// This machine's native downloader of asset archives, the extension
// "vavuzav.assetDownload": a service thread fetches the archives of a list
// with libcurl, stages them beside the partial-download file it is given,
// checks each one (its length against its size, its ZIP integrity) and,
// only when every archive of the list is staged and verified, extracts
// them in list order into the target directory, each with its removal
// list. The target is never touched before that, so an interrupted or
// failed download leaves the installed content as it was.
//
// Calls: "setMessageTexts"(record) and "setTimeout"(idle ms, total ms) are
// kept (the idle limit is a low-speed limit of 1 byte/s over that time,
// the total applies to each archive); "startDownload"(list of {location,
// size}, target directory, partial-download file) starts the service
// thread; "getProgressRatio" answers the staged bytes over the list's
// total; "finishDownload" is recorded. Statuses ("progress", "completed",
// "error", "ioError", "timeout") reach the listeners between frames, like
// every extension status.
//
// Resuming: the partial-download file holds the service's own record (the
// list, the archive in progress, its staged bytes). A run of the same list
// continues from it: an interrupted archive with an HTTP range request
// from its staged length (starting over when the server answers 200); a
// record of another list starts over. Staged archives are
// "<partial file>.<n>.zip" and are deleted after a completed run. All
// staging and extraction goes through platform::file::FileSystem.
//
// Test interface: the calls made, in order; raiseStatus raises any status
// by hand; stop() stops the service thread as a process stop would (no
// status); a hook runs on the service thread before each archive is
// applied and may stop it there.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/EventQueue.hpp"
#include "platform/download/PartialRecord.hpp"
#include "platform/extension/ExtensionContext.hpp"
#include "platform/file/FileSystem.hpp"

namespace platform::download {

class HeadlessAssetDownload final : public extension::ExtensionContext,
                                    public std::enable_shared_from_this<HeadlessAssetDownload> {
 public:
  static constexpr std::string_view kExtensionId = "vavuzav.assetDownload";

  struct Hooks {
    // Before archive n of the list is applied; false stops the service
    // thread there.
    std::function<bool(std::size_t n)> beforeApply;
  };
  struct Call {
    std::string function;
    std::vector<extension::ExtensionValue> arguments;
  };

  HeadlessAssetDownload(std::string type, EventQueue& queue, std::shared_ptr<file::FileSystem> files,
                        Hooks hooks = {});
  ~HeadlessAssetDownload() override;

  // Registers the extension: each context it makes works on these files.
  // `made` (tests) hears every context made.
  static void install(EventQueue& queue, std::shared_ptr<file::FileSystem> files, Hooks hooks = {},
                      std::function<void(const std::shared_ptr<HeadlessAssetDownload>&)> made = {});

  const std::vector<Call>& calls() const noexcept { return calls_; }
  std::vector<std::string> functions() const;
  void raiseStatus(std::string code, std::string level) { postStatus(std::move(code), std::move(level)); }
  // Stops the service thread and waits for it; no status follows.
  void stop();
  // Whether the service thread still works on its list.
  bool running() const noexcept { return active_->running.load(); }
  double progressRatio() const noexcept { return active_->ratio.load(); }
  std::int64_t idleTimeoutMs() const noexcept { return idleMs_; }
  std::int64_t totalTimeoutMs() const noexcept { return totalMs_; }
  // Where archive n of a run with this partial-download file is staged.
  static std::string stagedPath(const std::string& recordFile, std::size_t n);

 private:
  struct Shared {
    std::mutex mutex;
    std::vector<extension::StatusEvent> inbox;
    std::atomic<bool> running{false};
    std::atomic<double> ratio{0};
  };
  struct Job {
    std::vector<ArchiveLocation> list;
    std::string target;
    std::string recordFile;
    std::int64_t idleMs;
    std::int64_t totalMs;
  };

  extension::ExtensionValue onCall(std::string_view function,
                                   const std::vector<extension::ExtensionValue>& arguments) override;
  void onDispose() override;
  void start(Job job);
  void scheduleDelivery();
  void deliver();

  EventQueue& queue_;
  std::shared_ptr<file::FileSystem> files_;
  Hooks hooks_;
  std::vector<Call> calls_;
  std::int64_t idleMs_ = 30000;
  std::int64_t totalMs_ = 300000;
  std::shared_ptr<Shared> active_ = std::make_shared<Shared>();
  std::jthread thread_;
};

}  // namespace platform::download
