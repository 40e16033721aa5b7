/*
 * Runs a list of archive downloads on a service thread and hands its statuses back through the
 * event queue. onCall records every call, and "startDownload" passes a Job with all its settings
 * to start, which replaces any earlier run. The thread stages and verifies the archives one by
 * one, keeping the record file in step, and then extracts them. It shares only a Shared object
 * with the context: atomics for state and progress, and a locked inbox that deliver empties.
 */
#include "platform/download/HeadlessAssetDownload.hpp"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/download/ArchiveFetch.hpp"
#include "platform/download/StagedZip.hpp"
#include "platform/extension/ExtensionHost.hpp"
#include "platform/file/Path.hpp"

namespace platform::download {

namespace {

using extension::ExtensionValue;

// A missing path or a directory gives nullopt, while I/O errors go to the caller. The text is cut
// to the bytes actually read.
std::optional<std::string> readWhole(file::FileSystem& fs, const std::string& path) {
  if (!fs.exists(path) || fs.isDirectory(path)) return std::nullopt;
  auto handle = fs.open(path, file::FileMode::Read);
  std::string out(static_cast<std::size_t>(handle->size()), '\0');
  const std::size_t n = handle->read(0, reinterpret_cast<std::uint8_t*>(out.data()), out.size());
  out.resize(n);
  handle->close();
  return out;
}

// Replaced through "<file>.tmp" and a rename: a stop while writing leaves
// the old record whole.
void writeRecord(file::FileSystem& fs, const std::string& path, const PartialRecord& record) {
  const std::string text = record.toJson();
  const std::string tmp = path + ".tmp";
  fs.createDirectory(file::parentPath(path));
  auto handle = fs.open(tmp, file::FileMode::Write);
  handle->write(0, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  handle->close();
  fs.rename(tmp, path);
}

void deleteIfFile(file::FileSystem& fs, const std::string& path) {
  if (fs.exists(path) && !fs.isDirectory(path)) fs.deleteFile(path);
}

// The list of "startDownload": records of a text location and a size.
std::vector<ArchiveLocation> readList(const ExtensionValue& value) {
  if (!value.isList()) throw std::invalid_argument("startDownload: the list is not a list");
  std::vector<ArchiveLocation> out;
  for (const auto& item : value.items()) {
    const auto* location = item.member("location");
    const auto* size = item.member("size");
    if (!location || !location->isText() || !size || !size->isNumber()) {
      throw std::invalid_argument("startDownload: an archive without a location and a size");
    }
    const double bytes = size->asNumber();
    // Refuses 0, -5, 1.5, NaN and infinity before the cast to an integer.
    if (!std::isfinite(bytes) || bytes <= 0 || bytes != std::floor(bytes)) {
      throw std::invalid_argument("startDownload: archive size is not a positive whole number: " + location->asText());
    }
    out.push_back({location->asText(), static_cast<std::int64_t>(bytes)});
  }
  return out;
}

}  // namespace

HeadlessAssetDownload::HeadlessAssetDownload(std::string type, EventQueue& queue,
                                             std::shared_ptr<file::FileSystem> files, Hooks hooks)
    : ExtensionContext(std::string(kExtensionId), std::move(type), queue),
      queue_(queue),
      files_(std::move(files)),
      hooks_(std::move(hooks)) {}

HeadlessAssetDownload::~HeadlessAssetDownload() { stop(); }

void HeadlessAssetDownload::install(EventQueue& queue, std::shared_ptr<file::FileSystem> files, Hooks hooks,
                                    std::function<void(const std::shared_ptr<HeadlessAssetDownload>&)> made) {
  // The factory holds the queue by reference, so the queue must outlive the registration; every
  // context made shares the same file system object.
  extension::ExtensionHost::registerExtension(
      std::string(kExtensionId), [&queue, files, hooks, made](const std::string& type) {
        auto context = std::make_shared<HeadlessAssetDownload>(type, queue, files, hooks);
        if (made) made(context);
        return std::shared_ptr<extension::ExtensionContext>(context);
      });
}

std::vector<std::string> HeadlessAssetDownload::functions() const {
  std::vector<std::string> out;
  for (const auto& c : calls_) out.push_back(c.function);
  return out;
}

// For "dl.part" and n = 2 this gives "dl.part.2.zip".
std::string HeadlessAssetDownload::stagedPath(const std::string& recordFile, std::size_t n) {
  return recordFile + "." + std::to_string(n) + ".zip";
}

// Blocks until the thread notices the request, which the transfer's progress callback and the
// extraction both poll. It must not be called on the service thread itself, for instance from
// beforeApply, as a thread cannot join itself.
void HeadlessAssetDownload::stop() {
  if (thread_.joinable()) {
    thread_.request_stop();
    thread_.join();
  }
  active_->running = false;
}

void HeadlessAssetDownload::onDispose() { stop(); }

ExtensionValue HeadlessAssetDownload::onCall(std::string_view function, const std::vector<ExtensionValue>& arguments) {
  calls_.push_back({std::string(function), arguments});
  // Missing arguments read as 0 or as empty text.
  const auto number = [&](std::size_t i) { return i < arguments.size() ? arguments[i].asNumber() : 0.0; };
  const auto text = [&](std::size_t i) { return i < arguments.size() ? arguments[i].asText() : std::string(); };
  if (function == "setTimeout") {
    // Applies to the next start; a running Job keeps the limits it was given.
    idleMs_ = static_cast<std::int64_t>(number(0));
    totalMs_ = static_cast<std::int64_t>(number(1));
  } else if (function == "startDownload") {
    // The list is read before start is entered, so a list that is refused leaves a running
    // download alone.
    start(Job{readList(arguments.empty() ? ExtensionValue() : arguments[0]), text(1), text(2), idleMs_, totalMs_});
  } else if (function == "getProgressRatio") {
    return ExtensionValue::number(active_->ratio.load());
  }
  return {};
}

void HeadlessAssetDownload::start(Job job) {
  stop();
  // A fresh Shared for each run: statuses still waiting from the earlier run go with its inbox,
  // and the ratio starts at 0 again.
  active_ = std::make_shared<Shared>();
  // Set before the thread exists, so the first delivery cannot take a run that is just starting
  // for one that has ended.
  active_->running = true;
  auto shared = active_;
  auto files = files_;
  auto hooks = hooks_;
  // Captures shared pointers and copies instead of this, so the thread touches no member of the
  // context.
  thread_ = std::jthread([shared, files, hooks, job = std::move(job)](std::stop_token stop) {
    // However the thread ends, the delivery task learns it.
    struct Ended {
      Shared& s;
      ~Ended() { s.running = false; }
    } ended{*shared};
    auto report = [&](std::string code, std::string level) {
      std::lock_guard lock(shared->mutex);
      shared->inbox.push_back({std::move(code), std::move(level)});
    };
    auto& fs = *files;
    double total = 0;
    for (const auto& a : job.list) total += static_cast<double>(a.size);
    double before = 0;  // bytes of the archives already staged
    double reported = 0;
    auto staged = [&](std::int64_t inArchive) {
      // With archives of 300 and 700 bytes and 350 bytes of the second staged, this is (300 + 350)
      // / 1000 = 0.65.
      const double ratio = total > 0 ? (before + static_cast<double>(inArchive)) / total : 1.0;
      shared->ratio = ratio;
      // The ratio is stored each time, but a status is sent only after a further half percent,
      // which keeps small chunks from flooding the inbox.
      if (ratio - reported >= 0.005) {
        reported = ratio;
        report("progress", "");
      }
    };
    try {
      std::size_t first = 0;
      const auto text = readWhole(fs, job.recordFile);
      const auto record = text ? PartialRecord::read(*text, job.list) : std::nullopt;
      if (record) {
        first = record->archive;
      } else {
        // Without a usable record, leftover staged files may belong to another list, and the fetch
        // would resume from them by length alone.
        for (std::size_t i = 0; i < job.list.size(); ++i) deleteIfFile(fs, stagedPath(job.recordFile, i));
      }
      for (std::size_t i = 0; i < first; ++i) before += static_cast<double>(job.list[i].size);
      for (std::size_t i = first; i < job.list.size(); ++i) {
        const auto& archive = job.list[i];
        const std::string path = stagedPath(job.recordFile, i);
        const std::int64_t have = fs.exists(path) ? fs.size(path) : 0;
        // Written before the fetch, so a stop midway finds a record of this list and archive. The
        // recorded count may lag behind, but the fetch resumes from the file's real length.
        writeRecord(fs, job.recordFile, {job.list, i, have});
        ArchiveFetch fetch{archive.location, archive.size, path, job.idleMs, job.totalMs, staged};
        const auto result = fetch.run(fs, stop);
        // A stop ends the run without a status; the staged bytes and the record stay for the next
        // run.
        if (result.outcome == ArchiveFetch::Outcome::Stopped) return;
        if (result.outcome == ArchiveFetch::Outcome::Failed) {
          writeRecord(fs, job.recordFile, {job.list, i, fs.exists(path) ? fs.size(path) : 0});
          report(result.status, result.text);
          return;
        }
        const std::int64_t length = fs.exists(path) ? fs.size(path) : 0;
        std::optional<std::string> bad;
        // A fetch can end as Done with a short body, so the length is compared here before the ZIP
        // check.
        if (length != archive.size) {
          bad = "length " + std::to_string(length) + " differs from its size " + std::to_string(archive.size);
        } else {
          bad = StagedZip::verify(fs, path);
        }
        if (bad) {
          // A corrupt archive is fetched again from its start next time.
          deleteIfFile(fs, path);
          writeRecord(fs, job.recordFile, {job.list, i, 0});
          report("error", "archive refused: " + archive.location + ": " + *bad);
          return;
        }
        before += static_cast<double>(archive.size);
        // Brings the ratio to the archive's end even if the fetch found the file complete and
        // reported no bytes.
        staged(0);
        // Moves the record on to the next archive; after the last one the index equals the list's
        // length, which leaves the fetch loop nothing to do.
        writeRecord(fs, job.recordFile, {job.list, i + 1, 0});
      }
      for (std::size_t i = 0; i < job.list.size(); ++i) {
        if (stop.stop_requested()) return;
        if (hooks.beforeApply && !hooks.beforeApply(i)) return;
        if (!StagedZip::extract(fs, stagedPath(job.recordFile, i), job.target,
                                [&] { return !stop.stop_requested(); })) {
          return;
        }
      }
      // Deleted only once every archive is applied, so a run stopped during extraction still has
      // them all staged.
      for (std::size_t i = 0; i < job.list.size(); ++i) deleteIfFile(fs, stagedPath(job.recordFile, i));
      shared->ratio = 1.0;
      report("progress", "");
      report("completed", "");
    } catch (const file::FileIoError& e) {
      report("ioError", e.what());
    } catch (const std::exception& e) {
      report("error", e.what());
    }
  });
  scheduleDelivery();
}

// The service thread never touches the event queue: its statuses wait in
// the inbox, which a task on the queue empties at every pump while the
// thread works.
void HeadlessAssetDownload::scheduleDelivery() {
  // A weak pointer lets the context be destroyed while a delivery is waiting; the context must be
  // owned by a shared_ptr for this to work.
  std::weak_ptr<HeadlessAssetDownload> weak = weak_from_this();
  queue_.post([weak] {
    if (const auto self = weak.lock()) self->deliver();
  });
}

void HeadlessAssetDownload::deliver() {
  if (disposed()) return;
  const auto shared = active_;
  // Read before the inbox is emptied: the thread clears running after its last report, so false
  // here means the swap below gets that report. In the other order a status arriving in between
  // could be left behind.
  const bool working = shared->running.load();
  std::vector<extension::StatusEvent> statuses;
  {
    std::lock_guard lock(shared->mutex);
    statuses.swap(shared->inbox);
  }
  // Posted after the lock is released, so the service thread is not held up in report.
  for (auto& s : statuses) postStatus(std::move(s.code), std::move(s.level));
  if (working || !statuses.empty()) scheduleDelivery();
}

}  // namespace platform::download
