#pragma once
// A ZIP archive held whole in memory, read where it lies: `open` finds the
// end of central directory record, `getEntries` lists the central
// directory, `unzip` gives one entry's contents (stored or deflated, and
// decrypted when encrypted), `rawdata` its bytes as stored, and
// `unzipAsync` queues entries whose data then arrive as events on the
// caller's timers, 1000 ms before the first entry of a batch and 10 ms
// between entries.
//
// The archive is outside input: every record, name, extra field and data
// range is checked against the buffer before it is read (a ZipError
// otherwise), signatures are compared, an entry inflates to exactly its
// declared size with its CRC-32, and an archive whose entries declare more
// than 2 GiB altogether is refused when listed.
//
// The caller keeps the bytes alive, unchanged, while the reader is used.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "lang/Bytes.hpp"
#include "platform/TimerService.hpp"
#include "update/ZipDecryptor.hpp"
#include "update/ZipEntry.hpp"
#include "update/ZipEvent.hpp"

namespace update {

struct ZipEndRecord {
  std::uint64_t position = 0;
  std::uint16_t diskNumber = 0;
  std::uint16_t centralDirectoryDisk = 0;
  std::uint16_t entriesOnDisk = 0;
  std::uint16_t entries = 0;
  std::uint32_t centralDirectorySize = 0;
  std::uint32_t centralDirectoryOffset = 0;
  std::uint16_t commentLength = 0;
};

class ZipFileReaderBytes {
 public:
  using Listener = std::function<void(const ZipEvent&)>;
  using Trace = std::function<void(const std::string&)>;

  static constexpr std::size_t kEndRecordSize = 22;
  static constexpr std::uint64_t kMaxDeclaredBytes = std::uint64_t{1} << 31;
  static constexpr double kFirstDelayMs = 1000;
  static constexpr double kNextDelayMs = 10;

  // The timers serve the queue (none: `unzipAsync` fails); the trace gets
  // the reader's log lines (none: no log).
  explicit ZipFileReaderBytes(platform::TimerService* timers = nullptr, Trace trace = nullptr);
  ~ZipFileReaderBytes();
  ZipFileReaderBytes(const ZipFileReaderBytes&) = delete;
  ZipFileReaderBytes& operator=(const ZipFileReaderBytes&) = delete;

  void open(std::span<const std::uint8_t> bytes);
  void close() {}
  const std::optional<ZipEndRecord>& endRecord() const noexcept { return end_; }

  void addDecrypto(std::shared_ptr<ZipDecryptor> decryptor);
  void setPasswordBytes(const lang::Bytes& bytes);
  // The text's bytes in the named character set: UTF-8 when none is named
  // (the only one offered).
  void setPassword(const std::string& password, const std::optional<std::string>& charset = std::nullopt);

  // Lists the central directory; each listing replaces the list.
  const std::vector<std::shared_ptr<ZipEntry>>& getEntries();
  lang::Bytes unzip(const std::shared_ptr<ZipEntry>& entry);
  lang::Bytes rawdata(const std::shared_ptr<ZipEntry>& entry);
  void unzipAsync(const std::shared_ptr<ZipEntry>& entry);

  int addEventListener(ZipEventKind kind, Listener listener);
  void removeEventListener(int id);

 private:
  std::span<const std::uint8_t> readEntryData(ZipEntry& entry);
  ZipDecryptor& decryptorFor(const ZipEntry& entry);
  void startNext(double delayMs);
  void execUnzip(const std::shared_ptr<ZipEntry>& entry);
  void finishQueued();
  void dispatch(const ZipEvent& event);
  void trace(const std::string& line) const {
    if (trace_) trace_(line);
  }

  platform::TimerService* timers_;
  Trace trace_;
  std::span<const std::uint8_t> archive_;
  std::optional<ZipEndRecord> end_;
  std::vector<std::shared_ptr<ZipEntry>> entries_;
  std::vector<std::shared_ptr<ZipDecryptor>> decryptors_;
  std::shared_ptr<ZipDecryptor> traditional_;
  std::optional<lang::Bytes> password_;
  std::deque<std::shared_ptr<ZipEntry>> queue_;
  bool working_ = false;
  int doneCount_ = 0;
  platform::TimerService::TimerId timer_ = 0;
  struct Entry {
    int id;
    ZipEventKind kind;
    std::shared_ptr<Listener> listener;
  };
  std::vector<Entry> listeners_;
  int nextListener_ = 1;
};

}  // namespace update
