/*
 * Builds ZIP archives in memory for tests. The ZIP is written to a file in a temporary directory,
 * read back whole as a string, and the directory goes when the function returns. Failures to make
 * the directory, open the archive or start an entry throw.
 */
#include "platform/download/support/Archives.hpp"

#include <minizip/zip.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vztest::download {

TempDirectory::TempDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vz-download-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern holds the real name only after this call.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDirectory::~TempDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string makeZip(const Items& items) {
  TempDirectory dir;
  const std::string path = dir.path() + "/archive.zip";
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  if (!zip) throw std::runtime_error("zipOpen64 failed");
  for (const auto& [name, content] : items) {
    zip_fileinfo info{};
    const bool directory = !name.empty() && name.back() == '/';
    if (zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, directory ? 0 : Z_DEFLATED,
                              directory ? 0 : Z_DEFAULT_COMPRESSION, 0) != ZIP_OK) {
      throw std::runtime_error("zipOpenNewFileInZip64 failed");
    }
    if (!content.empty()) zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size()));
    zipCloseFileInZip(zip);
  }
  // Closing writes the central directory, so the file must not be read before it.
  zipClose(zip, nullptr);
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace vztest::download
