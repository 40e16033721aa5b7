/*
 * Keeps a whole storage in memory as a map from normalized paths to shared file nodes and a set of
 * directory paths. Opening a file hands out a handle that shares the node, so deleting, replacing
 * or truncating the entry leaves handles already open with the content they had. A directory's
 * parents are in the set too, which the walk that adds directories relies on. Tests can make opens
 * or directory deletions fail, and can hold asynchronous deletions until they are released;
 * released ones still finish on the event queue.
 */
#include "platform/file/MemoryFileSystem.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/file/FileIoError.hpp"
#include "platform/file/Path.hpp"

namespace platform::file {

namespace {

class MemoryHandle final : public FileHandle {
 public:
  MemoryHandle(std::shared_ptr<MemoryFileSystem::Node> node, bool readable, bool writable, const lang::Clock* clock)
      : node_(std::move(node)), readable_(readable), writable_(writable), clock_(clock) {}

  std::int64_t size() const override {
    check();
    return static_cast<std::int64_t>(node_->data->size());
  }
  std::size_t read(std::int64_t offset, std::uint8_t* out, std::size_t n) override {
    check();
    if (!readable_) throw FileIoError(FileIoError::kIo, "file not opened for reading");
    const auto& d = *node_->data;
    // At or past the end, and for a negative offset, nothing is read. With 10 bytes stored, offset
    // 8 and n = 5, k becomes 2.
    if (offset < 0 || static_cast<std::uint64_t>(offset) >= d.size()) return 0;
    std::size_t k = std::min(n, d.size() - static_cast<std::size_t>(offset));
    if (k) std::memcpy(out, d.data() + offset, k);
    return k;
  }
  void write(std::int64_t offset, const std::uint8_t* data, std::size_t n) override {
    check();
    if (!writable_) throw FileIoError(FileIoError::kIo, "file not opened for writing");
    if (offset < 0) throw FileIoError(FileIoError::kIo, "negative file offset");
    auto& d = *node_->data;
    std::size_t end = static_cast<std::size_t>(offset) + n;
    // Writing past the end fills the gap with zeros: 4 bytes stored, offset 6 and n = 3 give a
    // size of 9, with bytes 4 and 5 zero.
    if (d.size() < end) d.resize(end);
    if (n) std::memcpy(d.data() + offset, data, n);
    if (clock_) node_->modified = clock_->nowMs();
  }
  // Releases this handle's share of the node; a second close does nothing, and reads and writes
  // then fail with kNotOpen.
  void close() override { node_.reset(); }

 private:
  void check() const {
    if (!node_) throw FileIoError(FileIoError::kNotOpen, "file is closed");
  }
  std::shared_ptr<MemoryFileSystem::Node> node_;
  bool readable_;
  bool writable_;
  const lang::Clock* clock_;
};

}  // namespace

MemoryFileSystem::MemoryFileSystem(std::shared_ptr<EventQueue> events, const lang::Clock* clock,
                                   std::string applicationDirectory, std::string storageDirectory,
                                   std::string cacheDirectory)
    : FileSystem(std::move(events), normalizePath(applicationDirectory), normalizePath(storageDirectory),
                 normalizePath(cacheDirectory)),
      clock_(clock) {
  dirs_.insert("/");
  addDirectories(applicationDirectory);
  addDirectories(this->applicationStorageDirectory());
  addDirectories(cacheDirectory);
}

// Adds the path and its parents, stopping at the first one already present, since its own parents
// are then present too. With "/a" known, "/a/b/c" adds "/a/b/c" and "/a/b".
void MemoryFileSystem::addDirectories(const std::string& path) {
  std::string n = normalizePath(path);
  while (!n.empty() && n != "." && dirs_.insert(n).second) n = parentPath(n);
}

// Looks among files only, so the path of a directory also ends in kNotFound.
const MemoryFileSystem::Node& MemoryFileSystem::fileNode(const std::string& path) const {
  auto it = files_.find(normalizePath(path));
  if (it == files_.end()) throw FileIoError(FileIoError::kNotFound, "file not found: " + path);
  return *it->second;
}

bool MemoryFileSystem::exists(const std::string& path) const {
  std::string n = normalizePath(path);
  return files_.count(n) || dirs_.count(n);
}
bool MemoryFileSystem::isDirectory(const std::string& path) const { return dirs_.count(normalizePath(path)) > 0; }
std::int64_t MemoryFileSystem::size(const std::string& path) const {
  return static_cast<std::int64_t>(fileNode(path).data->size());
}
double MemoryFileSystem::modificationTime(const std::string& path) const {
  std::string n = normalizePath(path);
  // Directories carry no time, so they report 0.
  if (dirs_.count(n)) return 0;
  return fileNode(path).modified;
}

void MemoryFileSystem::deleteFile(const std::string& path) {
  if (files_.erase(normalizePath(path)) == 0) throw FileIoError(FileIoError::kNotFound, "file not found: " + path);
}

void MemoryFileSystem::rename(const std::string& from, const std::string& to) {
  auto it = files_.find(normalizePath(from));
  if (it == files_.end()) throw FileIoError(FileIoError::kNotFound, "file not found: " + from);
  auto node = it->second;
  // Erased before the target is set, so renaming a file to itself keeps it. The node moves
  // unchanged, with its modification time and its open handles.
  files_.erase(it);
  const std::string target = normalizePath(to);
  files_[target] = node;
  addDirectories(parentPath(target));
}

void MemoryFileSystem::deleteDirectory(const std::string& path) {
  std::string n = normalizePath(path);
  // The trailing slash keeps "/ab" when "/a" is deleted; the root already ends in one.
  std::string prefix = n == "/" ? "/" : n + "/";
  for (auto it = files_.begin(); it != files_.end();) {
    it = it->first.rfind(prefix, 0) == 0 ? files_.erase(it) : std::next(it);
  }
  for (auto it = dirs_.begin(); it != dirs_.end();) {
    // The root stays even when it is the directory deleted, so the walk in addDirectories still
    // ends there.
    it = (*it == n || it->rfind(prefix, 0) == 0) && *it != "/" ? dirs_.erase(it) : std::next(it);
  }
}

void MemoryFileSystem::deleteDirectoryAsync(const std::string& path, std::function<void()> complete,
                                            std::function<void(const FileIoError&)> ioError) {
  HeldDeletion d{normalizePath(path), std::move(complete), std::move(ioError)};
  if (holdDeletions_) {
    heldDeletions_.push_back(std::move(d));
    return;
  }
  // The storage outlives the queue's tasks in the tests that use it.
  events().post([this, d = std::move(d)] {
    // Looked up when the task runs, not when the deletion was asked for. The erase uses the mark
    // up, so one failure is delivered, the directory stays, and the next attempt goes through.
    if (failingDeletions_.erase(d.path) > 0) {
      d.ioError(FileIoError(FileIoError::kIo, "input/output error: " + d.path));
      return;
    }
    deleteDirectory(d.path);
    d.complete();
  });
}

void MemoryFileSystem::failNextDirectoryDeletion(const std::string& path) { failingDeletions_.insert(normalizePath(path)); }

bool MemoryFileSystem::finishDirectoryDeletion(const std::string& path) {
  const std::string n = normalizePath(path);
  for (auto it = heldDeletions_.begin(); it != heldDeletions_.end(); ++it) {
    if (it->path != n) continue;
    HeldDeletion d = std::move(*it);
    heldDeletions_.erase(it);
    const bool held = holdDeletions_;
    // With holding on, the call below would only park the deletion again. The flag is restored
    // afterwards, and the callbacks still come from the queue rather than from here.
    holdDeletions_ = false;
    deleteDirectoryAsync(d.path, std::move(d.complete), std::move(d.ioError));
    holdDeletions_ = held;
    return true;
  }
  return false;
}

void MemoryFileSystem::createDirectory(const std::string& path) {
  if (files_.count(normalizePath(path))) throw FileIoError(FileIoError::kIo, "a file is in the way: " + path);
  addDirectories(path);
}

std::vector<std::string> MemoryFileSystem::list(const std::string& directory) const {
  std::string n = normalizePath(directory);
  if (!dirs_.count(n)) throw FileIoError(FileIoError::kNotFound, "directory not found: " + directory);
  // The set sorts the names. Only direct children count: for "/a", "/a/b" gives "b" while "/a/b/c"
  // is left to the listing of "/a/b".
  std::set<std::string> names;
  auto consider = [&](const std::string& p) {
    if (p != n && parentPath(p) == n) names.insert(baseName(p));
  };
  for (const auto& [p, _] : files_) consider(p);
  for (const auto& p : dirs_) consider(p);
  return {names.begin(), names.end()};
}

std::int64_t MemoryFileSystem::freeSpace(const std::string&) const { return freeSpace_; }
void MemoryFileSystem::setExcludedFromBackup(const std::string& path, bool excluded) {
  if (excluded) {
    excluded_.insert(normalizePath(path));
  } else {
    excluded_.erase(normalizePath(path));
  }
}
bool MemoryFileSystem::isExcludedFromBackup(const std::string& path) const {
  return excluded_.count(normalizePath(path)) > 0;
}

std::unique_ptr<FileHandle> MemoryFileSystem::open(const std::string& path, FileMode mode) {
  std::string n = normalizePath(path);
  // Checked before anything else, so a simulated failure hits each mode, missing files included,
  // and creates neither file nor directories.
  if (failing_.count(n)) throw FileIoError(FileIoError::kIo, "input/output error: " + path);
  if (dirs_.count(n)) throw FileIoError(FileIoError::kIo, "is a directory: " + path);
  auto it = files_.find(n);
  if (mode == FileMode::Read) {
    if (it == files_.end()) throw FileIoError(FileIoError::kNotFound, "file not found: " + path);
    return std::make_unique<MemoryHandle>(it->second, true, false, clock_);
  }
  addDirectories(parentPath(n));
  // Append and Update take neither branch for an existing file: they share its node, so their
  // writes show through handles already open on it.
  if (it == files_.end()) {
    auto node = std::make_shared<Node>();
    node->data = std::make_shared<std::vector<std::uint8_t>>();
    node->modified = now();
    it = files_.emplace(n, std::move(node)).first;
  } else if (mode == FileMode::Write) {
    // Truncation makes a new content buffer, so a reader of the old one is
    // not disturbed.
    it->second = std::make_shared<Node>(Node{std::make_shared<std::vector<std::uint8_t>>(), now()});
  }
  return std::make_unique<MemoryHandle>(it->second, mode == FileMode::Update, true, clock_);
}

void MemoryFileSystem::putFile(const std::string& path, std::vector<std::uint8_t> bytes) {
  std::string n = normalizePath(path);
  addDirectories(parentPath(n));
  files_[n] = std::make_shared<Node>(Node{std::make_shared<std::vector<std::uint8_t>>(std::move(bytes)), now()});
}
void MemoryFileSystem::putFile(const std::string& path, std::string_view text) {
  putFile(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}
std::vector<std::uint8_t> MemoryFileSystem::contents(const std::string& path) const { return *fileNode(path).data; }
// Stays in force until cleared, unlike the directory failure, which is used up once.
void MemoryFileSystem::setOpenFailure(const std::string& path, bool failing) {
  if (failing) {
    failing_.insert(normalizePath(path));
  } else {
    failing_.erase(normalizePath(path));
  }
}

}  // namespace platform::file
