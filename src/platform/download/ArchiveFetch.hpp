#pragma once
// One archive fetched with libcurl into its staged file, resumed from the
// staged length with a range request (a 200 answer starts the file over),
// with the idle limit as a low-speed limit (1 byte/s over the idle time)
// and the total limit over the whole transfer. The bytes go through the
// file storage, so a failing disk ends the fetch as an I/O failure.
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>

#include "platform/file/FileSystem.hpp"

namespace platform::download {

struct ArchiveFetch {
  enum class Outcome { Done, Stopped, Failed };
  struct Result {
    Outcome outcome = Outcome::Done;
    // The status of a failure ("error", "ioError", "timeout") and its text.
    std::string status;
    std::string text;
  };

  std::string location;
  std::int64_t size = 0;
  std::string staged;
  std::int64_t idleMs = 30000;
  std::int64_t totalMs = 300000;
  // Called as bytes are staged, with the staged length.
  std::function<void(std::int64_t staged)> onStaged;

  Result run(file::FileSystem& fs, std::stop_token stop) const;
};

}  // namespace platform::download
