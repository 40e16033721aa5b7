/*
 * Bounded reads and all-or-nothing writes for command-line tools, built on POSIX descriptors and
 * file streams. Both readers share one loop that enforces the size limit. An output goes through
 * OutputFile: the constructor picks a temporary file or the target itself, the caller fills the
 * stream, and commit() must follow, since the destructor discards an uncommitted temporary file.
 * Failures travel as exceptions up to runTool, which turns them into a message and an exit status.
 */
#include "ToolFiles.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <system_error>

namespace toolkit {

namespace fs = std::filesystem;

namespace {

std::string readAllBounded(int fd, const std::string& what, std::size_t limit) {
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      // A signal that interrupts the read before any data arrives is no failure, so the read is
      // tried again.
      if (errno == EINTR) continue;
      throw ToolError(what + ": cannot be read: " + std::strerror(errno));
    }
    if (n == 0) return text;
    // Checked before appending, so text never grows past the limit. With a limit of 100 and 90
    // bytes held, a chunk of 10 is kept and one of 11 is refused.
    if (text.size() + static_cast<std::size_t>(n) > limit) {
      throw ToolError(what + ": larger than " + std::to_string(limit) + " bytes");
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace

std::string readFileBounded(const fs::path& path, std::size_t limit) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw ToolError(path.string() + ": cannot be read: " + std::strerror(errno));
  // Closes the descriptor on the normal return and on each throw below.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  // Opening a directory read-only succeeds on POSIX, so it has to be caught here, before the first
  // read.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) throw ToolError(path.string() + ": is a directory");
  return readAllBounded(fd, path.string(), limit);
}

std::string readStandardInputBounded(std::size_t limit) { return readAllBounded(STDIN_FILENO, "standard input", limit); }

void refuseOutputOverInput(const fs::path& output, const fs::path& input) {
  std::error_code ec;
  // Comparing the files themselves also catches two different paths to one file, such as a hard
  // link.
  bool same = fs::exists(output, ec) && fs::exists(input, ec) && fs::equivalent(output, input, ec);
  if (!same) {
    const fs::path a = fs::weakly_canonical(output, ec);
    const fs::path b = fs::weakly_canonical(input, ec);
    same = !ec && a == b;
  }
  if (same) throw ToolError(output.string() + ": the output would replace the input " + input.string());
}

OutputFile::OutputFile(fs::path target) : target_(std::move(target)) {
  struct stat st {};
  if (::stat(target_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    if (S_ISDIR(st.st_mode)) throw ToolError(target_.string() + ": cannot be written: is a directory");
    if (!S_ISFIFO(st.st_mode) && !S_ISCHR(st.st_mode) && !S_ISBLK(st.st_mode)) {
      throw ToolError(target_.string() + ": cannot be written: neither a regular file, a named pipe nor a device");
    }
    // temp_ stays empty on this path, which tells commit() to skip the rename and the destructor
    // to remove nothing.
    out_.open(target_, std::ios::binary);
    if (!out_) throw ToolError(target_.string() + ": cannot be written: " + std::strerror(errno));
    return;
  }
  const fs::path dir = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) throw ToolError(target_.string() + ": cannot make its directory: " + ec.message());
  // A hidden name beside the target, so the rename stays on one file system.
  std::string pattern = (dir / ("." + target_.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) throw ToolError(target_.string() + ": cannot be written: " + std::strerror(errno));
  // mkstemp makes the file private; give it the permissions a new file gets.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  (void)::fchmod(fd, 0666 & ~mask);
  ::close(fd);
  // mkstemp has overwritten the X's in pattern, so it now holds the real name of the file.
  temp_ = pattern;
  out_.open(temp_, std::ios::binary | std::ios::trunc);
  if (!out_) {
    fs::remove(temp_, ec);
    throw ToolError(target_.string() + ": cannot be written");
  }
}

OutputFile::~OutputFile() {
  if (committed_) return;
  out_.close();
  if (temp_.empty()) return;
  std::error_code ec;
  fs::remove(temp_, ec);
}

void OutputFile::commit() {
  out_.flush();
  out_.close();
  // Tested after the close because the stream keeps any earlier write, flush or close error;
  // throwing here comes before the rename, so the old target survives.
  if (!out_) throw ToolError(target_.string() + ": cannot be written");
  if (temp_.empty()) {
    committed_ = true;
    return;
  }
  std::error_code ec;
  fs::rename(temp_, target_, ec);
  // committed_ is still false here, so the destructor removes the temporary file.
  if (ec) throw ToolError(target_.string() + ": cannot be written: " + ec.message());
  committed_ = true;
}

void writeFileReplacing(const fs::path& path, std::string_view bytes) {
  OutputFile out(path);
  out.stream().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.commit();
}

void finishStandardOutput() {
  std::cout.flush();
  const bool failed = !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
  if (failed) throw ToolError("standard output cannot be written");
}

int runTool(std::string_view name, const std::function<int()>& body) {
  const std::string prefix(name);
  try {
    const int status = body();
    // Inside the try, so output that cannot be flushed turns even a status of 0 into 1.
    finishStandardOutput();
    return status;
  } catch (const std::bad_alloc&) {
    std::cerr << prefix << ": out of memory\n";
  } catch (const std::exception& e) {
    std::cerr << prefix << ": " << e.what() << "\n";
  }
  return 1;
}

}  // namespace toolkit
