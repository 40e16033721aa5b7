/*
 * Carries out storage operations with POSIX calls and std::filesystem; failed operations surface
 * as FileIoError, while the yes-or-no queries answer false. Opening a path yields a handle that
 * owns one descriptor and works at offsets named by the caller, so it keeps no position.
 * Asynchronous deletion is split in two: a worker thread removes the tree and publishes its
 * outcome in a shared state, and a task on the event queue polls that state and runs one callback
 * there.
 */
#include "platform/file/LocalFileSystem.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/file/FileIoError.hpp"
#include "platform/file/Path.hpp"

namespace platform::file {

namespace fs = std::filesystem;

namespace {

// ENOENT alone becomes kNotFound; other error numbers become kIo, with the system's text in the
// message.
[[noreturn]] void fail(const std::string& what, const std::string& path, int err) {
  int id = err == ENOENT ? FileIoError::kNotFound : FileIoError::kIo;
  throw FileIoError(id, what + " " + path + ": " + std::strerror(err));
}

class LocalHandle final : public FileHandle {
 public:
  LocalHandle(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  ~LocalHandle() override {
    if (fd_ >= 0) ::close(fd_);
  }
  std::int64_t size() const override {
    check();
    off_t end = ::lseek(fd_, 0, SEEK_END);
    if (end < 0) fail("size of", path_, errno);
    return end;
  }
  std::size_t read(std::int64_t offset, std::uint8_t* out, std::size_t n) override {
    check();
    std::size_t done = 0;
    // pread may return less than asked. With n = 10 and a first result of 6, the next round asks
    // for 4 bytes at offset + 6; only the end of the file leaves the count short.
    while (done < n) {
      ssize_t k = ::pread(fd_, out + done, n - done, static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
      if (k < 0) {
        if (errno == EINTR) continue;
        fail("read of", path_, errno);
      }
      if (k == 0) break;
      done += static_cast<std::size_t>(k);
    }
    return done;
  }
  void write(std::int64_t offset, const std::uint8_t* data, std::size_t n) override {
    check();
    std::size_t done = 0;
    while (done < n) {
      ssize_t k = ::pwrite(fd_, data + done, n - done, static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
      if (k < 0) {
        if (errno == EINTR) continue;
        fail("write of", path_, errno);
      }
      done += static_cast<std::size_t>(k);
    }
  }
  void sync() override {
    check();
    while (::fdatasync(fd_) != 0) {
      if (errno != EINTR) fail("sync of", path_, errno);
    }
  }
  void close() override {
    if (fd_ >= 0) {
      int r = ::close(fd_);
      // Cleared before the failure is thrown, so the destructor does not close the number again,
      // which another open may have received by then.
      fd_ = -1;
      if (r != 0) fail("close of", path_, errno);
    }
  }

 private:
  void check() const {
    if (fd_ < 0) throw FileIoError(FileIoError::kNotOpen, "file is closed: " + path_);
  }
  int fd_;
  std::string path_;
};

}  // namespace

LocalFileSystem::LocalFileSystem(std::shared_ptr<EventQueue> events, std::string applicationDirectory,
                                 std::string storageDirectory, std::string cacheDirectory, bool ownerOnly)
    : FileSystem(std::move(events), std::move(applicationDirectory), std::move(storageDirectory),
                 std::move(cacheDirectory)),
      ownerOnly_(ownerOnly) {}

bool LocalFileSystem::exists(const std::string& path) const {
  std::error_code ec;
  return fs::exists(path, ec);
}
bool LocalFileSystem::isDirectory(const std::string& path) const {
  std::error_code ec;
  return fs::is_directory(path, ec);
}
bool LocalFileSystem::isSymbolicLink(const std::string& path) const {
  std::error_code ec;
  // symlink_status looks at the link itself, so a dangling link is reported here although exists()
  // answers false for it.
  return fs::is_symlink(fs::symlink_status(path, ec));
}
std::int64_t LocalFileSystem::size(const std::string& path) const {
  std::error_code ec;
  auto n = fs::file_size(path, ec);
  if (ec) fail("size of", path, ec.value());
  return static_cast<std::int64_t>(n);
}
double LocalFileSystem::modificationTime(const std::string& path) const {
  std::error_code ec;
  auto t = fs::last_write_time(path, ec);
  if (ec) fail("modification time of", path, ec.value());
  // The file clock need not count from the Unix epoch, so the time is converted to the system
  // clock first.
  auto sys = fs::file_time_type::clock::to_sys(t);
  return static_cast<double>(
      std::chrono::duration_cast<std::chrono::milliseconds>(sys.time_since_epoch()).count());
}
void LocalFileSystem::deleteFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0) fail("delete of", path, errno);
}
void LocalFileSystem::rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) fail("rename of", from, errno);
}
void LocalFileSystem::deleteDirectory(const std::string& path) {
  std::error_code ec;
  fs::remove_all(path, ec);
  if (ec) fail("delete of", path, ec.value());
}
// What the deleting thread leaves for the frame thread: the failure, if
// any, published before `done`.
struct LocalFileSystem::Deletion {
  std::atomic<bool> done{false};
  std::optional<FileIoError> error;
};

void LocalFileSystem::deleteDirectoryAsync(const std::string& path, std::function<void()> complete,
                                           std::function<void(const FileIoError&)> ioError) {
  // Drops finished deletions so the list does not keep growing; destroying a jthread joins it,
  // which is brief once done is set.
  std::erase_if(deletions_, [](const auto& d) { return d.first->done.load(std::memory_order_acquire); });
  auto state = std::make_shared<Deletion>();
  std::jthread worker([state, path] {
    std::error_code ec;
    fs::remove_all(path, ec);
    if (ec) {
      // Stored rather than thrown, because an exception leaving the thread would end the program.
      const int id = ec.value() == ENOENT ? FileIoError::kNotFound : FileIoError::kIo;
      state->error.emplace(id, "delete of " + path + ": " + ec.message());
    }
    // Last step of the worker: the release store pairs with the acquire load in the poll, so a
    // reader that sees true also sees the error.
    state->done.store(true, std::memory_order_release);
  });
  deletions_.emplace_back(state, std::move(worker));
  // Looks again on every pump until the thread is done; only the state is
  // held, so a storage destroyed first leaves nothing dangling.
  auto poll = std::make_shared<std::function<void()>>();
  // A strong reference from the function to itself would keep it alive for good. The queued task
  // holds the strong one, so lock() succeeds while it runs.
  std::weak_ptr<std::function<void()>> self = poll;
  std::shared_ptr<EventQueue> queue = eventQueue();
  *poll = [state, queue, self, complete = std::move(complete), ioError = std::move(ioError)] {
    if (!state->done.load(std::memory_order_acquire)) {
      if (auto again = self.lock()) queue->post([again] { (*again)(); });
      return;
    }
    if (state->error) {
      ioError(*state->error);
    } else {
      complete();
    }
  };
  queue->post([poll] { (*poll)(); });
}

void LocalFileSystem::createDirectory(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec) fail("create of", path, ec.value());
}
std::vector<std::string> LocalFileSystem::list(const std::string& directory) const {
  std::error_code ec;
  std::vector<std::string> out;
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    out.push_back(it->path().filename().string());
  }
  if (ec) fail("listing of", directory, ec.value());
  std::sort(out.begin(), out.end());
  return out;
}
std::int64_t LocalFileSystem::freeSpace(const std::string& path) const {
  std::error_code ec;
  auto s = fs::space(path, ec);
  if (ec) fail("free space of", path, ec.value());
  return static_cast<std::int64_t>(s.available);
}
void LocalFileSystem::setExcludedFromBackup(const std::string& path, bool excluded) {
  if (excluded) {
    excluded_.insert(normalizePath(path));
  } else {
    excluded_.erase(normalizePath(path));
  }
}
bool LocalFileSystem::isExcludedFromBackup(const std::string& path) const {
  return excluded_.count(normalizePath(path)) > 0;
}

std::unique_ptr<FileHandle> LocalFileSystem::open(const std::string& path, FileMode mode) {
  int flags = O_CLOEXEC;
  switch (mode) {
    case FileMode::Read: flags |= O_RDONLY; break;
    case FileMode::Write: flags |= O_WRONLY | O_CREAT | O_TRUNC; break;
    // No O_APPEND: on Linux pwrite would then ignore the offset it is given. The caller must name
    // the end itself.
    case FileMode::Append: flags |= O_WRONLY | O_CREAT; break;
    case FileMode::Update: flags |= O_RDWR | O_CREAT; break;
  }
  if (mode != FileMode::Read) {
    std::string parent = parentPath(path);
    if (!parent.empty() && parent != ".") {
      std::error_code ec;
      // The error is not examined here; if the parent is still missing, the open below fails and
      // reports it.
      fs::create_directories(parent, ec);
    }
  }
  // POSIX lets a directory be opened read-only, so without this check the failure would come only
  // at the first read.
  if (mode == FileMode::Read && isDirectory(path)) throw FileIoError(FileIoError::kIo, "is a directory: " + path);
  // The permissions apply only when the file is created, less the umask: 0644 under a umask of 077
  // gives 0600. An existing file keeps its own.
  int fd = ::open(path.c_str(), flags, ownerOnly_ ? 0600 : 0644);
  if (fd < 0) fail("open of", path, errno);
  return std::make_unique<LocalHandle>(fd, path);
}

}  // namespace platform::file
