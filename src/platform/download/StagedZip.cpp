/*
 * Lets minizip read an archive through the file storage by way of a table of C callbacks, and
 * builds a check and an extraction on top. Both walk the entries in directory order, resolve each
 * name against a target, and read each file entry whole into memory, so its CRC is checked before
 * its bytes are used. Extraction writes as it goes: a bad entry late in the archive leaves the
 * earlier ones on disk, whereas the check makes the same walk without writing.
 */
#include "platform/download/StagedZip.hpp"

#include <minizip/unzip.h>

#include <memory>
#include <stdexcept>

#include "platform/file/ArchiveEntryPath.hpp"
#include "platform/file/FileIoError.hpp"
#include "platform/file/Path.hpp"

namespace platform::download {

namespace {

// The ZIP library's file calls over one open handle of the file storage.
struct Stream {
  // The handle reads at an explicit offset, while the library expects a stream with a current
  // position, so the position is kept beside it.
  std::unique_ptr<file::FileHandle> handle;
  std::int64_t position = 0;
  // A read callback can return only a count, and 0 could also mean the end of the file; this flag
  // lets errorFile tell the two apart.
  bool failed = false;
};

struct Io {
  file::FileSystem* fs;
};

// Refuses any mode but reading. A FileIoError becomes a null stream here, because an exception
// must not travel through the library's C code.
voidpf openFile(voidpf opaque, const void* filename, int mode) {
  if ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ) return nullptr;
  auto* io = static_cast<Io*>(opaque);
  try {
    auto s = std::make_unique<Stream>();
    s->handle = io->fs->open(static_cast<const char*>(filename), file::FileMode::Read);
    // The library now holds the stream as a bare pointer, and closeFile takes ownership back.
    return s.release();
  } catch (const file::FileIoError&) {
    return nullptr;
  }
}

uLong readFile(voidpf, voidpf stream, void* buf, uLong size) {
  auto* s = static_cast<Stream*>(stream);
  try {
    const std::size_t n = s->handle->read(s->position, static_cast<std::uint8_t*>(buf), size);
    s->position += static_cast<std::int64_t>(n);
    return static_cast<uLong>(n);
  } catch (const file::FileIoError&) {
    s->failed = true;
    return 0;
  }
}

uLong writeFile(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T tellFile(voidpf, voidpf stream) { return static_cast<ZPOS64_T>(static_cast<Stream*>(stream)->position); }

// Only moves the stored position; the next read uses it. In a file of 100 bytes, offset 0 from the
// end gives position 100. A result below zero is refused and leaves the position as it was.
long seekFile(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
  auto* s = static_cast<Stream*>(stream);
  std::int64_t base = 0;
  if (origin == ZLIB_FILEFUNC_SEEK_CUR) base = s->position;
  else if (origin == ZLIB_FILEFUNC_SEEK_END) base = s->handle->size();
  else if (origin != ZLIB_FILEFUNC_SEEK_SET) return -1;
  const std::int64_t to = base + static_cast<std::int64_t>(offset);
  if (to < 0) return -1;
  s->position = to;
  return 0;
}

int closeFile(voidpf, voidpf stream) {
  // Owning the stream again frees it on both return paths, even when the close fails.
  std::unique_ptr<Stream> s(static_cast<Stream*>(stream));
  try {
    s->handle->close();
  } catch (const file::FileIoError&) {
    return -1;
  }
  return 0;
}

int errorFile(voidpf, voidpf stream) { return static_cast<Stream*>(stream)->failed ? 1 : 0; }

class Archive {
 public:
  Archive(file::FileSystem& fs, const std::string& path) : io_{&fs} {
    zlib_filefunc64_def f{};
    f.zopen64_file = &openFile;
    f.zread_file = &readFile;
    f.zwrite_file = &writeFile;
    f.ztell64_file = &tellFile;
    f.zseek64_file = &seekFile;
    f.zclose_file = &closeFile;
    f.zerror_file = &errorFile;
    // The library keeps this pointer for its later open calls, so io_ has to stay at the same
    // address for as long as zip_ is open.
    f.opaque = &io_;
    zip_ = unzOpen2_64(path.c_str(), &f);
  }
  ~Archive() {
    // Closing calls back into closeFile, which works because the members are still alive while the
    // destructor body runs.
    if (zip_) unzClose(zip_);
  }
  // A copy would close the same zip_ twice.
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;

  unzFile get() const { return zip_; }

 private:
  Io io_;
  unzFile zip_ = nullptr;
};

struct Entry {
  std::string name;
  bool directory = false;
};

Entry currentEntry(unzFile zip) {
  unz_file_info64 info{};
  char name[4096];
  if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) {
    throw std::runtime_error("unreadable entry");
  }
  Entry e{name, false};
  // A directory is known only by the last character of its name, so both "data/" and "data\" count
  // as one.
  e.directory = !e.name.empty() && (e.name.back() == '/' || e.name.back() == '\\');
  return e;
}

// Reads the current entry whole; the library checks its CRC at the close.
std::string readEntry(unzFile zip, const std::string& name) {
  if (unzOpenCurrentFile(zip) != UNZ_OK) throw std::runtime_error("cannot open entry " + name);
  std::string out;
  char buf[65536];
  int n = 0;
  while ((n = unzReadCurrentFile(zip, buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
  // Closed before any error is thrown, so a failed entry does not stay open. The library compares
  // the CRC only when all the data has been read, so a failed inflate has to be recognised by n
  // and is tested first.
  const int closed = unzCloseCurrentFile(zip);
  if (n < 0) throw std::runtime_error("cannot inflate entry " + name);
  if (closed == UNZ_CRCERROR) throw std::runtime_error("CRC mismatch in entry " + name);
  if (closed != UNZ_OK) throw std::runtime_error("cannot read entry " + name);
  return out;
}

std::string placeOf(const std::string& target, const std::string& name) {
  const auto place = file::archiveEntryPath(target, name);
  if (!place) throw std::runtime_error("entry name outside the target: " + name);
  return *place;
}

// Written beside the file and moved over it: a stop while writing leaves
// the old file or none, never a part of the new one under its name.
void writeWhole(file::FileSystem& fs, const std::string& path, const std::string& bytes) {
  const std::string temporary = path + ".tmp";
  try {
    auto handle = fs.open(temporary, file::FileMode::Write);
    handle->write(0, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    handle->sync();
    handle->close();
    fs.rename(temporary, path);
  } catch (const file::FileIoError&) {
    try {
      if (fs.exists(temporary)) fs.deleteFile(temporary);
    } catch (const file::FileIoError&) {
    }
    throw;
  }
}

}  // namespace

std::optional<std::string> StagedZip::verify(file::FileSystem& fs, const std::string& path) {
  Archive archive(fs, path);
  if (!archive.get()) return "not a ZIP archive";
  try {
    for (int r = unzGoToFirstFile(archive.get()); r != UNZ_END_OF_LIST_OF_FILE; r = unzGoToNextFile(archive.get())) {
      if (r != UNZ_OK) return std::string("broken central directory");
      const Entry e = currentEntry(archive.get());
      // Called only for its exception on a bad name. The real target is not known here, so the
      // root takes its place.
      placeOf("/", e.name);
      if (e.directory) continue;
      const std::string bytes = readEntry(archive.get(), e.name);
      // A removal list is checked before anything is applied, like the names.
      if (e.name == kRemovedList) {
        for (const auto& p : removedPaths(bytes)) {
          if (!file::archiveEntryPath("/", p)) return "removal path outside the target: " + p;
        }
      }
    }
  } catch (const std::runtime_error& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

// A stop leaves the entries written so far in place and skips the removal list, which is applied
// only after the last entry. An empty keepGoing means the extraction is not interrupted.
bool StagedZip::extract(file::FileSystem& fs, const std::string& path, const std::string& target,
                        const std::function<bool()>& keepGoing) {
  Archive archive(fs, path);
  if (!archive.get()) throw std::runtime_error("not a ZIP archive");
  fs.createDirectory(target);
  std::optional<std::string> removed;
  for (int r = unzGoToFirstFile(archive.get()); r != UNZ_END_OF_LIST_OF_FILE; r = unzGoToNextFile(archive.get())) {
    if (r != UNZ_OK) throw std::runtime_error("broken central directory");
    if (keepGoing && !keepGoing()) return false;
    const Entry e = currentEntry(archive.get());
    const std::string place = placeOf(target, e.name);
    if (e.directory) {
      fs.createDirectory(place);
      continue;
    }
    std::string bytes = readEntry(archive.get(), e.name);
    // The list is held back and not written to the target. Since removals come last, a file that
    // is both in the archive and on the list ends up deleted.
    if (e.name == kRemovedList) {
      removed = std::move(bytes);
      continue;
    }
    // A directory standing where the file belongs is removed first, so that the rename can take
    // the name.
    if (fs.isDirectory(place)) fs.deleteDirectory(place);
    // An archive need not have entries for its directories, so the parent is made for each file.
    fs.createDirectory(file::parentPath(place));
    writeWhole(fs, place, bytes);
  }
  if (removed) {
    for (const auto& p : removedPaths(*removed)) {
      const auto place = file::archiveEntryPath(target, p);
      if (!place) throw std::runtime_error("removal path outside the target: " + p);
      // Files already gone are skipped, so extracting the same archive again does not fail on
      // them; a directory named in the list is left alone.
      if (fs.exists(*place) && !fs.isDirectory(*place)) fs.deleteFile(*place);
    }
  }
  return true;
}

// Goes through the text once, character by character. Inside quotes, commas and line breaks belong
// to the field. For the rows h,path then x,"a,b.txt" then y, the result is just a,b.txt: the
// header is skipped and the last row has no second column.
std::vector<std::string> StagedZip::removedPaths(std::string_view csv) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string field;
  bool quoted = false;
  // Tells a blank line from a row whose current field is empty: "" alone makes a row of one empty
  // field, while a blank line makes no row and so cannot be taken for the header.
  bool any = false;
  for (std::size_t i = 0; i < csv.size(); ++i) {
    const char c = csv[i];
    if (quoted) {
      // A doubled quote is one quote and the field goes on, so "a""b" reads as a"b.
      if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
      continue;
    }
    if (c == '"') {
      quoted = true;
      any = true;
    } else if (c == ',') {
      row.push_back(std::move(field));
      field.clear();
      any = true;
    } else if (c == '\n' || c == '\r') {
      // A carriage return with a line feed after it ends one row, not two.
      if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') ++i;
      if (any || !field.empty()) {
        row.push_back(std::move(field));
        rows.push_back(std::move(row));
      }
      row.clear();
      field.clear();
      any = false;
    } else {
      field += c;
      any = true;
    }
  }
  // Keeps the last row when the text does not end in a line break.
  if (any || !field.empty()) {
    row.push_back(std::move(field));
    rows.push_back(std::move(row));
  }
  std::vector<std::string> out;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    if (rows[r].size() >= 2 && !rows[r][1].empty()) out.push_back(rows[r][1]);
  }
  return out;
}

}  // namespace platform::download
