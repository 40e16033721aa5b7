#pragma once
// Archives for the native downloader's tests, made with the ZIP library
// (deflated entries; a name ending in "/" is a directory), and a fresh
// directory of the machine's own for one test.
#include <string>
#include <utility>
#include <vector>

namespace vztest::download {

using Items = std::vector<std::pair<std::string, std::string>>;

std::string makeZip(const Items& items);

class TempDirectory {
 public:
  TempDirectory();
  ~TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;
  const std::string& path() const noexcept { return path_; }

 private:
  std::string path_;
};

}  // namespace vztest::download
