/*
 * Parses ZIP records at fixed offsets in a borrowed span and turns entries into bytes. open finds
 * the end record, and getEntries walks the directory it points to. Direct and queued reads both go
 * through readEntryData, which locates an entry's data by its local header, and both use the same
 * decryptors and password, so these must be set before an encrypted entry is read. Queued entries
 * pass one at a time from the deque through a timer to the listeners, and working_ keeps a second
 * timer from starting meanwhile.
 */
#include "update/ZipFileReaderBytes.hpp"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "update/TraditionalZipDecryptor.hpp"
#include "update/ZipError.hpp"
#include "update/ZipNameText.hpp"

namespace update {

namespace {

constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::uint64_t kCentralFixedSize = 46;
constexpr std::uint64_t kLocalFixedSize = 30;

using Span = std::span<const std::uint8_t>;

// The low byte comes first, so the bytes 34 12 give 0x1234. Nothing is checked here: the caller
// must know that the bytes from p on lie inside the buffer.
std::uint16_t u16(Span b, std::uint64_t p) {
  return static_cast<std::uint16_t>(b[p] | (b[p + 1] << 8));
}
// Each byte is widened to unsigned before its shift, because a top byte of 0x80 or more shifted by
// 24 would not fit a signed int.
std::uint32_t u32(Span b, std::uint64_t p) {
  return static_cast<std::uint32_t>(b[p]) | (static_cast<std::uint32_t>(b[p + 1]) << 8) |
         (static_cast<std::uint32_t>(b[p + 2]) << 16) | (static_cast<std::uint32_t>(b[p + 3]) << 24);
}

// Whether n bytes from pos lie inside a buffer of the size; no sum wraps.
bool inside(std::uint64_t size, std::uint64_t pos, std::uint64_t n) { return pos <= size && n <= size - pos; }

[[noreturn]] void endOfData(const std::string& what, std::uint64_t pos) {
  throw ZipError("end of data: " + what + " at " + std::to_string(pos));
}

void need(Span b, std::uint64_t pos, std::uint64_t n, const std::string& what) {
  if (!inside(b.size(), pos, n)) endOfData(what, pos);
}

// Raw deflate data inflated to exactly `size` bytes: the stream must end
// there, neither sooner nor later.
lang::Bytes inflateExactly(Span in, std::uint32_t size, const std::string& name) {
  lang::Bytes out(size);
  std::uint8_t none = 0;
  z_stream zs{};
  // Negative window bits select raw deflate, the form ZIP uses, without zlib's own header and
  // checksum.
  if (inflateInit2(&zs, -MAX_WBITS) != Z_OK) throw ZipError("inflate could not start: " + name);
  zs.next_in = const_cast<Bytef*>(in.empty() ? &none : in.data());
  zs.avail_in = static_cast<uInt>(in.size());
  // zlib refuses a null output pointer even with no room to fill, so an empty entry lends the
  // address of none, which stays unwritten because avail_out is 0.
  zs.next_out = out.empty() ? &none : out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  const int rc = inflate(&zs, Z_FINISH);
  // The results are taken and the stream is released before the throws below, so none of them
  // leaks zlib's state.
  const uInt outLeft = zs.avail_out;
  const std::string msg = zs.msg ? zs.msg : "";
  inflateEnd(&zs);
  if (rc == Z_STREAM_END) {
    if (outLeft != 0) throw ZipError("deflate data of " + name + " ends short of its declared size");
    return out;
  }
  if (rc == Z_DATA_ERROR) throw ZipError("invalid deflate data in " + name + (msg.empty() ? "" : ": " + msg));
  if (rc == Z_MEM_ERROR) throw ZipError("out of memory inflating " + name);
  // With a declared size of 100 and a stream of 120 bytes, inflate stops after 100 with outLeft at
  // 0 and no end of stream. Room left over means the input ran out first.
  if (outLeft == 0 && size != 0) throw ZipError("deflate data of " + name + " inflates past its declared size");
  throw ZipError("deflate data of " + name + " ends short of its declared size");
}

// The character goes through unsigned char because tolower is undefined for negative values other
// than EOF.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

ZipFileReaderBytes::ZipFileReaderBytes(platform::TimerService* timers, Trace trace)
    : timers_(timers), trace_(std::move(trace)) {}

ZipFileReaderBytes::~ZipFileReaderBytes() {
  // The waiting callback holds a bare this, so it must not outlive the reader; 0 means that no
  // timer is pending.
  if (timer_ != 0 && timers_) timers_->clearTimeout(timer_);
}

// Entries listed earlier keep offsets into the previous archive, so they must be listed again
// after this call. A buffer without an end record is not an error yet: end_ stays empty and
// getEntries throws.
void ZipFileReaderBytes::open(std::span<const std::uint8_t> bytes) {
  archive_ = bytes;
  end_.reset();
  entries_.clear();
  if (bytes.size() < kEndRecordSize) endOfData("end of central directory record", 0);
  // From the last place an end record can start down to the archive's
  // first byte: the last end record wins, also with a comment after it.
  for (std::uint64_t pos = bytes.size() - kEndRecordSize + 1; pos-- > 0;) {
    const std::uint32_t v = u32(bytes, pos);
    if (v == kEndSignature) {
      ZipEndRecord r;
      r.position = pos;
      r.diskNumber = u16(bytes, pos + 4);
      r.centralDirectoryDisk = u16(bytes, pos + 6);
      r.entriesOnDisk = u16(bytes, pos + 8);
      r.entries = u16(bytes, pos + 10);
      r.centralDirectorySize = u32(bytes, pos + 12);
      r.centralDirectoryOffset = u32(bytes, pos + 16);
      r.commentLength = u16(bytes, pos + 20);
      end_ = r;
      return;
    }
    if (v == kCentralSignature) trace("FOUND CENTRAL " + std::to_string(pos + 4));
  }
}

void ZipFileReaderBytes::addDecrypto(std::shared_ptr<ZipDecryptor> decryptor) {
  decryptors_.push_back(std::move(decryptor));
}

void ZipFileReaderBytes::setPasswordBytes(const lang::Bytes& bytes) { password_ = bytes; }

// The name is compared without regard to case, and a refused one throws before the old password is
// replaced. An empty password still counts as set.
void ZipFileReaderBytes::setPassword(const std::string& password, const std::optional<std::string>& charset) {
  if (charset && lower(*charset) != "utf-8" && lower(*charset) != "utf8") {
    throw ZipError("unsupported character set: " + *charset);
  }
  password_ = lang::Bytes(password.begin(), password.end());
}

// The walk is bounded by the directory's size in bytes; the entry counts of the end record are not
// consulted. The returned reference is to the member, so the next open or successful listing
// changes what it shows.
const std::vector<std::shared_ptr<ZipEntry>>& ZipFileReaderBytes::getEntries() {
  if (!end_) throw ZipError("end of central directory record not found");
  const Span b = archive_;
  const std::uint64_t start = end_->centralDirectoryOffset;
  const std::uint64_t size = end_->centralDirectorySize;
  if (!inside(b.size(), start, size)) throw ZipError("central directory lies outside the archive");
  const std::uint64_t end = start + size;
  std::vector<std::shared_ptr<ZipEntry>> list;
  std::uint64_t declared = 0;
  for (std::uint64_t pos = start; pos < end;) {
    if (end - pos < kCentralFixedSize) endOfData("central directory file header", pos);
    if (u32(b, pos) != kCentralSignature) {
      throw ZipError("bad central directory file header signature at " + std::to_string(pos));
    }
    ZipCentralHeader h;
    h.versionMadeBy = u16(b, pos + 4);
    h.versionNeeded = u16(b, pos + 6);
    h.flags = u16(b, pos + 8);
    h.method = u16(b, pos + 10);
    h.modTime = u16(b, pos + 12);
    h.modDate = u16(b, pos + 14);
    h.crc32 = u32(b, pos + 16);
    h.compressedSize = u32(b, pos + 20);
    h.uncompressedSize = u32(b, pos + 24);
    const std::uint64_t nameLength = u16(b, pos + 28);
    const std::uint64_t extraLength = u16(b, pos + 30);
    const std::uint64_t commentLength = u16(b, pos + 32);
    h.diskStart = u16(b, pos + 34);
    h.internalAttributes = u16(b, pos + 36);
    h.externalAttributes = u32(b, pos + 38);
    h.localHeaderOffset = u32(b, pos + 42);
    const std::uint64_t variable = nameLength + extraLength + commentLength;
    // The check above guarantees at least 46 bytes up to end, so this subtraction cannot wrap.
    if (end - pos - kCentralFixedSize < variable) endOfData("central directory file header fields", pos);
    const bool utf8 = (h.flags & ZipEntry::kUtf8Flag) != 0;
    h.fileName = zipNameText(b.subspan(pos + kCentralFixedSize, nameLength), utf8);
    h.comment = zipNameText(b.subspan(pos + kCentralFixedSize + nameLength + extraLength, commentLength), utf8);
    declared += h.uncompressedSize;
    // Checked after each addition, so the 64-bit sum cannot wrap; a total of exactly 2 GiB still
    // passes.
    if (declared > kMaxDeclaredBytes) {
      throw ZipError("archive declares more than " + std::to_string(kMaxDeclaredBytes) + " bytes of contents");
    }
    auto entry = std::make_shared<ZipEntry>(std::move(h));
    trace(entry->toString());
    list.push_back(std::move(entry));
    pos += kCentralFixedSize + variable;
  }
  // The list is replaced only after the whole directory has parsed, so a throw midway leaves the
  // previous one in place.
  entries_ = std::move(list);
  return entries_;
}

// Returns a view into the archive, not a copy. It also stores the local header in the entry, which
// must happen before a decryptor is initialised with it.
std::span<const std::uint8_t> ZipFileReaderBytes::readEntryData(ZipEntry& entry) {
  const Span b = archive_;
  const std::uint64_t pos = entry.localHeaderOffset();
  need(b, pos, kLocalFixedSize, "local file header");
  if (u32(b, pos) != kLocalSignature) throw ZipError("bad local file header signature at " + std::to_string(pos));
  ZipLocalHeader h;
  h.versionNeeded = u16(b, pos + 4);
  h.flags = u16(b, pos + 6);
  h.method = u16(b, pos + 8);
  h.modTime = u16(b, pos + 10);
  h.modDate = u16(b, pos + 12);
  h.crc32 = u32(b, pos + 14);
  h.compressedSize = u32(b, pos + 18);
  h.uncompressedSize = u32(b, pos + 22);
  h.nameLength = u16(b, pos + 26);
  h.extraLength = u16(b, pos + 28);
  const std::uint64_t variable = std::uint64_t{h.nameLength} + h.extraLength;
  need(b, pos + kLocalFixedSize, variable, "local file header fields");
  // The lengths are the local header's own, as they may differ from the directory's. A header at
  // 100 with an 8-byte name and 4 extra bytes puts the data at 142.
  h.dataOffset = pos + kLocalFixedSize + variable;
  entry.setLocalHeader(h);
  const std::uint64_t size = entry.compressedSize();
  if (size == 0) return {};
  need(b, h.dataOffset, size, "entry data");
  return b.subspan(h.dataOffset, size);
}

// Added decryptors are asked in the order they were added and the first match wins; the built-in
// one is made on first need and then kept.
ZipDecryptor& ZipFileReaderBytes::decryptorFor(const ZipEntry& entry) {
  for (auto& d : decryptors_)
    if (d->canDecrypt(entry)) return *d;
  if (!traditional_) traditional_ = std::make_shared<TraditionalZipDecryptor>();
  return *traditional_;
}

lang::Bytes ZipFileReaderBytes::unzip(const std::shared_ptr<ZipEntry>& entry) {
  Span data = readEntryData(*entry);
  // data may come to point into this buffer, so it has to live as long as data is used.
  lang::Bytes decrypted;
  if (entry->isEncrypted()) {
    if (!password_) throw ZipError("password is NULL");
    ZipDecryptor& d = decryptorFor(*entry);
    d.init(*password_, *entry->localHeader());
    decrypted = d.decrypt(lang::Bytes(data.begin(), data.end()));
    data = decrypted;
  }
  lang::Bytes out;
  switch (entry->compressionMethod()) {
    case ZipEntry::kStored:
      // The comparison comes after decryption, so it concerns the plain bytes and not the size
      // held in the archive.
      if (data.size() != entry->uncompressedSize()) {
        throw ZipError("stored data of " + entry->fileName() + " differs from its declared size");
      }
      if (entry->isEncrypted()) {
        out = std::move(decrypted);
      } else {
        out.assign(data.begin(), data.end());
      }
      break;
    case ZipEntry::kDeflated:
      out = inflateExactly(data, entry->uncompressedSize(), entry->fileName());
      break;
    default:
      throw ZipError("not support compress method : " + std::to_string(entry->compressionMethod()));
  }
  if (crc32_z(0, out.data(), out.size()) != entry->crc32()) {
    throw ZipError("CRC-32 of " + entry->fileName() + " differs from the archive's");
  }
  return out;
}

lang::Bytes ZipFileReaderBytes::rawdata(const std::shared_ptr<ZipEntry>& entry) {
  Span data = readEntryData(*entry);
  return lang::Bytes(data.begin(), data.end());
}

// While an entry is waiting or being handled the new one only joins the queue, so a listener may
// call this during its event.
void ZipFileReaderBytes::unzipAsync(const std::shared_ptr<ZipEntry>& entry) {
  if (!timers_) throw ZipError("the reader was given no timers for its queue");
  queue_.push_back(entry);
  if (!working_) startNext(kFirstDelayMs);
}

void ZipFileReaderBytes::startNext(double delayMs) {
  if (queue_.empty()) return;
  working_ = true;
  auto entry = std::move(queue_.front());
  queue_.pop_front();
  timer_ = timers_->setTimeout(delayMs, [this, entry] {
    timer_ = 0;
    execUnzip(entry);
  });
}

// With an empty queue working_ stays false, so the next unzipAsync starts a new batch with the
// long delay.
void ZipFileReaderBytes::finishQueued() {
  working_ = false;
  startNext(kNextDelayMs);
}

void ZipFileReaderBytes::execUnzip(const std::shared_ptr<ZipEntry>& entry) {
  // Whatever happens to this entry, the queue goes on with the next one.
  struct GoOn {
    ZipFileReaderBytes& reader;
    ~GoOn() { reader.finishQueued(); }
  } goOn{*this};
  // This read lies outside the try below, so a broken local header leaves as a ZipError and not as
  // an event.
  Span data = readEntryData(*entry);
  lang::Bytes bytes;
  if (entry->isEncrypted()) {
    if (!password_) {
      dispatch(ZipEvent{ZipEventKind::PasswordError, nullptr, {}, std::nullopt});
      return;
    }
    try {
      ZipDecryptor& d = decryptorFor(*entry);
      d.init(*password_, *entry->localHeader());
      bytes = d.decrypt(lang::Bytes(data.begin(), data.end()));
    } catch (const ZipError&) {
      dispatch(ZipEvent{ZipEventKind::PasswordError, nullptr, {}, std::nullopt});
      return;
    }
  } else {
    bytes.assign(data.begin(), data.end());
  }
  const auto method = entry->compressionMethod();
  if (method != ZipEntry::kStored && method != ZipEntry::kDeflated) {
    dispatch(ZipEvent{ZipEventKind::NoSuchMethod, nullptr, {}, std::nullopt});
    return;
  }
  // Deflated bytes are handed on still compressed and marked DEFLATE; unlike unzip, this path
  // neither inflates them nor compares the CRC-32.
  ZipEvent event{ZipEventKind::EntryData, entry, std::move(bytes),
                 method == ZipEntry::kDeflated ? std::optional<std::string>(ZipEvent::DEFLATE) : std::nullopt};
  dispatch(event);
  ++doneCount_;
  trace("unzipping " + entry->fileName() + "..." + std::to_string(doneCount_));
}

int ZipFileReaderBytes::addEventListener(ZipEventKind kind, Listener listener) {
  const int id = nextListener_++;
  listeners_.push_back({id, kind, std::make_shared<Listener>(std::move(listener))});
  return id;
}

void ZipFileReaderBytes::removeEventListener(int id) {
  std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

// Listeners are collected first because a call may add or remove some. One removed meanwhile still
// gets this event, kept alive by its shared pointer; one added waits for the next.
void ZipFileReaderBytes::dispatch(const ZipEvent& event) {
  std::vector<std::shared_ptr<Listener>> copy;
  for (const auto& e : listeners_)
    if (e.kind == event.kind) copy.push_back(e.listener);
  for (auto& l : copy) (*l)(event);
}

}  // namespace update
