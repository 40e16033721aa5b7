/*
 * Unpacks a ZIP archive held in memory into a directory. startExtra checks every target, inflates
 * every entry and prepares the places on disk, all within the call; the files are then written
 * asynchronously by ExtratInfo objects. These wait in extratArray_ and move to running_ as
 * triggerExtract starts them, and each completion makes room for the next. The counters
 * curInExtrating_, isExtrated_ and needExtratCount_ tie the callbacks together.
 */
#include "update/ZipExtrator.hpp"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "platform/EventQueue.hpp"
#include "platform/file/ArchiveEntryPath.hpp"
#include "platform/file/File.hpp"
#include "platform/file/FileStream.hpp"
#include "update/ZipError.hpp"
#include "update/ZipFileReaderBytes.hpp"

namespace update {

using platform::file::File;

ZipExtrator::ZipExtrator(UpdaterServices services, std::string url, CompleteCallback onComplete,
                         ErrorCallback onError)
    : services_(std::move(services)),
      url_(std::move(url)),
      onComplete_(std::move(onComplete)),
      onError_(std::move(onError)) {}

ZipExtrator::~ZipExtrator() = default;

// Whether a directory on the way from the target directory (the first
// `below` characters of `target`) to the target is a link: written through,
// it would put the file wherever the link points.
bool ZipExtrator::passesThroughLink(const std::string& target, std::size_t below) const {
  // For the directory "/a/" (below = 3) and the target "/a/b/c.txt", only "/a/b" is looked up. The
  // last name has no separator after it and is not tested.
  for (std::size_t k = below; k < target.size(); ++k) {
    if ((target[k] == '/' || target[k] == '\\') && k > below && services_.files->isSymbolicLink(target.substr(0, k))) {
      return true;
    }
  }
  return false;
}

void ZipExtrator::startExtra(const std::string& localPath, lang::Bytes& bytes) {
  // No directory would put every entry at the root of the file system.
  if (localPath.empty()) {
    lang::Bytes().swap(bytes);
    onError_(url_, "the target directory is empty: nothing is unpacked\n    at update.ZipExtrator.startExtra");
    return;
  }
  std::string directory = localPath;
  if (directory.empty() || (directory.back() != '/' && directory.back() != '\\')) directory += '/';
  // Names the step in progress; the handler below adds it to the error text.
  std::string stage = "opening the archive";
  try {
    extratArray_.clear();
    ZipFileReaderBytes reader;
    reader.open(bytes);
    stage = "listing the archive";
    const std::vector<std::shared_ptr<ZipEntry>> entries = reader.getEntries();
    std::vector<std::string> targets;
    targets.reserve(entries.size());
    // All targets are checked before anything is inflated or removed, so one bad entry rejects the
    // whole archive with the disk untouched.
    for (const auto& e : entries) {
      stage = "checking " + e->fileName();
      std::optional<std::string> target = platform::file::archiveEntryPath(directory, e->fileName());
      if (!target || e->isSymbolicLink() || passesThroughLink(*target, directory.size())) {
        throw ZipError(std::string(ILLEGAL_ENTRY_NAME) + e->fileName());
      }
      targets.push_back(std::move(*target));
    }
    // Everything is inflated before the first old file is deleted, so an entry that cannot be read
    // leaves the existing files in place. Directories keep an empty slot, so one index serves
    // entries, targets and contents.
    std::vector<lang::Bytes> contents(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (entries[i]->isDirectory()) continue;
      stage = "reading " + entries[i]->fileName();
      contents[i] = reader.unzip(entries[i]);
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
      stage = "preparing " + targets[i];
      File target(services_.files, targets[i]);
      if (target.exists()) {
        if (target.isDirectory()) {
          target.deleteDirectory();
        } else {
          target.deleteFile();
        }
      }
      target.parent().createDirectory();
      if (!entries[i]->isDirectory()) {
        extratArray_.push_back(std::make_shared<ExtratInfo>(std::move(contents[i]), target));
      }
    }
  } catch (const std::exception& e) {
    const auto* zip = dynamic_cast<const ZipError*>(&e);
    lang::Bytes().swap(bytes);
    // Writes already prepared are dropped, so none of them starts after the failure.
    extratArray_.clear();
    onError_(url_, (zip ? zip->text() : std::string(e.what())) + "\n    at update.ZipExtrator.startExtra (" + stage + ")");
    return;
  }
  lang::Bytes().swap(bytes);
  needExtratCount_ = static_cast<int>(extratArray_.size());
  // An archive without files, empty or with directories only, has no write to wait for and
  // completes inside this call.
  if (needExtratCount_ == 0) {
    onComplete_(url_);
    return;
  }
  triggerExtract();
}

void ZipExtrator::testExtraZip() {
  lang::Bytes bytes;
  try {
    File archive = File::applicationDirectory(services_.files).resolvePath(TEST_ARCHIVE);
    platform::file::FileStream stream;
    stream.open(archive, platform::file::FileMode::Read);
    bytes = stream.readBytes(stream.bytesAvailable());
    stream.close();
  } catch (const std::exception& e) {
    onError_(url_, e.what());
    return;
  }
  // Outside the try block, since startExtra reports its own failures through onError_.
  startExtra(File::applicationStorageDirectory(services_.files).resolvePath("dummy/").nativePath(), bytes);
}

// Starts waiting writes until the limit is reached, taking them from the back, so the last file of
// the archive is written first.
void ZipExtrator::triggerExtract() {
  while (!extratArray_.empty()) {
    // Counted and put in running_ before the start, because a write that fails at once calls
    // onWriteError inside startExtrat. That finds the write in running_, empties extratArray_ and
    // so ends this loop.
    ++curInExtrating_;
    std::shared_ptr<ExtratInfo> info = std::move(extratArray_.back());
    extratArray_.pop_back();
    running_.push_back(info);
    // The callbacks are stored in the write itself, so they hold a plain pointer; a shared one
    // would make the object own itself.
    ExtratInfo* raw = info.get();
    info->startExtrat([this, raw] { onWriteComplete(raw); },
                      [this, raw](const std::string& message) { onWriteError(raw, message); });
    if (curInExtrating_ >= MAX_WRITE_ASYNC_COUNT) break;
  }
}

void ZipExtrator::retire(ExtratInfo* info) {
  auto it = std::find_if(running_.begin(), running_.end(), [info](const auto& p) { return p.get() == info; });
  if (it == running_.end()) return;
  std::shared_ptr<ExtratInfo> done = std::move(*it);
  running_.erase(it);
  // The write's own report is still running: it is let go on the next turn
  // of the loop, never inside it.
  std::shared_ptr<platform::EventQueue> queue = services_.files ? services_.files->eventQueue() : nullptr;
  if (queue) {
    // The task does nothing when run; its capture holds the write until the queue lets the task
    // go.
    queue->post([done = std::move(done)] {});
  } else {
    retired_.push_back(std::move(done));
  }
}

void ZipExtrator::onWriteComplete(ExtratInfo* info) {
  retire(info);
  // The slot is given back before triggerExtract, which can then start one more write.
  --curInExtrating_;
  ++isExtrated_;
  triggerExtract();
  if (isExtrated_ == needExtratCount_) onComplete_(url_);
}

void ZipExtrator::onWriteError(ExtratInfo* info, const std::string& message) {
  retire(info);
  // With nothing left waiting, no further write starts. Writes already running go on; one that
  // completes later raises isExtrated_ to 1 against a need of 0, so it does not report the archive
  // as complete.
  extratArray_.clear();
  curInExtrating_ = 0;
  isExtrated_ = 0;
  needExtratCount_ = 0;
  onError_(url_, message);
}

}  // namespace update
