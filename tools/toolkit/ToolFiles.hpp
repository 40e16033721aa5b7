#pragma once
// What every command-line tool does with its files, so that none reports
// success after a failure or leaves half a file behind:
// - inputs are read whole up to a limit (an endless input such as /dev/zero
//   ends with an error at the limit; a directory is refused);
// - an output file is written to a temporary file beside it and renamed
//   into place only after a checked flush and close; on any failure the
//   temporary file is removed and the target is left as it was. Only a
//   regular file (or a new path) is replaced so: a named pipe or a device is
//   written in place (a rename would put a regular file in its stead and
//   nothing would go through it), with the same checked flush and close,
//   and any other kind of file (a directory, a socket) is refused;
// - an output that names one of the inputs is refused before anything is
//   read or written;
// - standard output is flushed and checked before the tool exits;
// - a failure, running out of memory included, is one line on standard
//   error and exit status 1.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace toolkit {

class ToolError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole file (or device), refused past `limit` bytes.
std::string readFileBounded(const std::filesystem::path& path, std::size_t limit);
// All of standard input, refused past `limit` bytes.
std::string readStandardInputBounded(std::size_t limit);

// Refuses (ToolError) an output path that names the input file, by the
// same file when both exist, else by the same normalised path.
void refuseOutputOverInput(const std::filesystem::path& output, const std::filesystem::path& input);

// An output file in the making: `stream()` writes to a temporary file in
// the target's directory (made when missing); `commit()` flushes, closes
// and renames it into place, checking each step. Destroyed without a
// commit, it removes the temporary file. A target that is a named pipe or
// a device (after links are followed) is written in place instead, and
// what was written before a failure has gone through it.
class OutputFile {
 public:
  explicit OutputFile(std::filesystem::path target);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  std::ostream& stream() { return out_; }
  void commit();

 private:
  std::filesystem::path target_;
  std::filesystem::path temp_;  // empty when written in place
  std::ofstream out_;
  bool committed_ = false;
};

// A whole output file at once, through OutputFile.
void writeFileReplacing(const std::filesystem::path& path, std::string_view bytes);

// Flushes standard output; a write that failed (a full disk, a closed
// pipe) is a ToolError.
void finishStandardOutput();

// Runs a tool's body: its result is the exit status; an exception is
// reported as "<name>: <what>" ("out of memory" for an allocation that
// failed) with status 1, after standard output is flushed.
int runTool(std::string_view name, const std::function<int()>& body);

}  // namespace toolkit
