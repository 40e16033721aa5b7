/*
 * Builds ZIP archives in memory, either through minizip and a temporary file or field by field
 * from the format's layout. The hand-made path takes entries whose data is already stored,
 * deflated or encrypted, writes each local header with its data, then the central directory that
 * points back at them, then the end record. Small little-endian helpers serve both the writing and
 * the later patching of finished archives.
 */
#include "update/support/ZipFixture.hpp"

#include <minizip/zip.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vztest::zip {

namespace {

// Low byte first, as the format has it: 0x0403 becomes 03 04. Bits above the sixteenth are
// dropped.
void put16(lang::Bytes& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(lang::Bytes& b, std::uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}
void append(lang::Bytes& b, const lang::Bytes& more) { b.insert(b.end(), more.begin(), more.end()); }

// The caller must make sure that p + 4 bytes exist. The top byte is widened before its shift so
// that it does not land in an int's sign bit.
std::uint32_t get32(const lang::Bytes& b, std::size_t p) {
  return b[p] | (b[p + 1] << 8) | (b[p + 2] << 16) | (static_cast<std::uint32_t>(b[p + 3]) << 24);
}
// Tries every byte position, so the same four bytes inside a name or data would match too. Throws
// when there is no match, also for input under four bytes.
std::size_t find32(const lang::Bytes& b, std::uint32_t sig, std::size_t from = 0) {
  for (std::size_t p = from; p + 4 <= b.size(); ++p)
    if (get32(b, p) == sig) return p;
  throw std::runtime_error("signature not found");
}

// The traditional cipher's keys, as the format defines them.
struct Keys {
  std::uint32_t k0 = 0x12345678, k1 = 0x23456789, k2 = 0x34567890;
  static std::uint32_t crc(std::uint32_t c, std::uint8_t b) {
    // Bit by bit, apart from zlib's table, so the reader meets a second
    // implementation of the format's CRC.
    for (int i = 0; i < 8; ++i) {
      // The reflected CRC-32 step, without the inversion before and after that zlib's crc32()
      // adds; the cipher needs the bare step.
      c = ((c ^ b) & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
      b = static_cast<std::uint8_t>(b >> 1);
    }
    return c;
  }
  // The order matters: k1 takes the new k0, and k2 takes the top byte of the new k1.
  void update(std::uint8_t p) {
    k0 = crc(k0, p);
    k1 = (k1 + (k0 & 0xFF)) * 134775813u + 1;
    k2 = crc(k2, static_cast<std::uint8_t>(k1 >> 24));
  }
  // Depends on k2 alone and does not advance the keys. With the initial k2 of 0x34567890, t is
  // 0x7892, the product's low 16 bits are 0xABD6 and the result is 0xAB.
  std::uint8_t stream() const {
    std::uint32_t t = (k2 | 2) & 0xFFFF;
    return static_cast<std::uint8_t>((t * (t ^ 1)) >> 8);
  }
};

}  // namespace

lang::Bytes bytesOf(const std::string& text) { return lang::Bytes(text.begin(), text.end()); }
std::string textOf(const lang::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }
std::uint32_t crc32Of(const lang::Bytes& bytes) {
  return static_cast<std::uint32_t>(crc32(0, bytes.data(), static_cast<uInt>(bytes.size())));
}

lang::Bytes deflateRaw(const lang::Bytes& bytes) {
  z_stream zs{};
  // Negative window bits leave out the zlib header and trailer.
  deflateInit2(&zs, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  // Room for the worst case, so that the single Z_FINISH call below can complete.
  lang::Bytes out(deflateBound(&zs, bytes.size()) + 16);
  zs.next_in = const_cast<Bytef*>(bytes.data());
  zs.avail_in = static_cast<uInt>(bytes.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

lang::Bytes encryptTraditional(const lang::Bytes& plain, const std::string& password, std::uint8_t checkByte) {
  Keys k;
  // The password only stirs the keys; it yields no output.
  for (unsigned char c : password) k.update(c);
  // Fixed bytes keep the result the same on every run. They are encrypted ahead of the data, so 5
  // plain bytes give 17.
  lang::Bytes header = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB, checkByte};
  lang::Bytes out;
  auto enc = [&](std::uint8_t p) {
    // The keys advance with the plain byte, after the stream byte is taken, so a reader must
    // decrypt each byte before it can update its own keys.
    out.push_back(p ^ k.stream());
    k.update(p);
  };
  for (auto b : header) enc(b);
  for (auto b : plain) enc(b);
  return out;
}

lang::Bytes makeZip(const std::vector<Item>& items, const std::string& archiveComment) {
  char path[] = "/tmp/vz-zipfixture-XXXXXX";
  int fd = mkstemp(path);
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  // mkstemp is used for the unique name; minizip opens the file again by its path.
  close(fd);
  zipFile zf = zipOpen64(path, APPEND_STATUS_CREATE);
  if (!zf) throw std::runtime_error("zipOpen64 failed");
  for (const auto& it : items) {
    zip_fileinfo info{};
    uLong madeBy = 20;
    if (it.symbolicLink) {
      // The high byte 3 names Unix as the host, which makes the upper half of the external
      // attributes a Unix mode, here a symbolic link with 0777.
      madeBy = (3u << 8) | 20;
      info.external_fa = 0120777u << 16;
    }
    // Worked out before the entry is opened, because minizip takes it as an argument for the
    // encryption header.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(it.content.data()), static_cast<uInt>(it.content.size()));
    int rc = zipOpenNewFileInZip4_64(zf, it.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, it.method,
                                     it.method == 8 ? Z_DEFAULT_COMPRESSION : 0, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                     Z_DEFAULT_STRATEGY, it.password ? it.password->c_str() : nullptr, crc, madeBy,
                                     0, 0);
    if (rc != ZIP_OK) throw std::runtime_error("zipOpenNewFileInZip failed");
    if (!it.content.empty()) zipWriteInFileInZip(zf, it.content.data(), static_cast<unsigned>(it.content.size()));
    zipCloseFileInZip(zf);
  }
  zipClose(zf, archiveComment.empty() ? nullptr : archiveComment.c_str());
  std::ifstream in(path, std::ios::binary);
  lang::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::remove(path);
  return bytes;
}

HandEntry storedEntry(const std::string& name, const std::string& content) {
  HandEntry e;
  e.name = bytesOf(name);
  e.data = bytesOf(content);
  e.crc32 = crc32Of(e.data);
  e.uncompressedSize = static_cast<std::uint32_t>(content.size());
  return e;
}

HandEntry deflatedEntry(const std::string& name, const std::string& content) {
  HandEntry e = storedEntry(name, content);
  e.method = 8;
  // Only the data is replaced: the CRC and uncompressed size still describe the plain text, as the
  // format requires.
  e.data = deflateRaw(bytesOf(content));
  return e;
}

lang::Bytes makeHandZip(const std::vector<HandEntry>& entries, const std::string& archiveComment) {
  lang::Bytes out;
  std::vector<std::uint32_t> offsets;
  for (const auto& e : entries) {
    // Where this entry's local header starts, kept for the central directory. After a first entry
    // with a 1-byte name and 3 bytes of data, without a descriptor, the next offset is 30 + 1 + 3
    // = 34.
    offsets.push_back(static_cast<std::uint32_t>(out.size()));
    // Bit 3 announces the data descriptor; the central record below must set it as well.
    const std::uint16_t flags = e.flags | (e.dataDescriptor ? 0x0008 : 0);
    put32(out, 0x04034b50);
    put16(out, 20);
    put16(out, flags);
    put16(out, e.method);
    put16(out, e.modTime);
    put16(out, 0);
    put32(out, e.dataDescriptor ? 0 : e.crc32);
    put32(out, e.dataDescriptor ? 0 : static_cast<std::uint32_t>(e.data.size()));
    put32(out, e.dataDescriptor ? 0 : e.uncompressedSize);
    put16(out, static_cast<std::uint32_t>(e.name.size()));
    put16(out, 0);
    append(out, e.name);
    append(out, e.data);
    if (e.dataDescriptor) {
      put32(out, 0x08074b50);
      put32(out, e.crc32);
      put32(out, static_cast<std::uint32_t>(e.data.size()));
      put32(out, e.uncompressedSize);
    }
  }
  const std::uint32_t cdStart = static_cast<std::uint32_t>(out.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& e = entries[i];
    put32(out, 0x02014b50);
    put16(out, e.versionMadeBy);
    put16(out, 20);
    put16(out, e.flags | (e.dataDescriptor ? 0x0008 : 0));
    put16(out, e.method);
    put16(out, e.modTime);
    put16(out, 0);
    // The central record carries the real CRC even when the local header holds zeros.
    put32(out, e.crc32);
    // An override changes this record alone, so the local header and the central directory can be
    // made to disagree.
    put32(out, e.centralCompressedSize.value_or(static_cast<std::uint32_t>(e.data.size())));
    put32(out, e.uncompressedSize);
    put16(out, static_cast<std::uint32_t>(e.name.size()));
    put16(out, 0);
    put16(out, 0);
    put16(out, 0);
    put16(out, 0);
    put32(out, e.externalAttributes);
    put32(out, e.centralOffset.value_or(offsets[i]));
    append(out, e.name);
  }
  // Taken before the end record is written, so it covers the central records only.
  const std::uint32_t cdSize = static_cast<std::uint32_t>(out.size()) - cdStart;
  put32(out, 0x06054b50);
  put16(out, 0);
  put16(out, 0);
  put16(out, static_cast<std::uint32_t>(entries.size()));
  put16(out, static_cast<std::uint32_t>(entries.size()));
  put32(out, cdSize);
  put32(out, cdStart);
  put16(out, static_cast<std::uint32_t>(archiveComment.size()));
  append(out, bytesOf(archiveComment));
  return out;
}

void patchMethod(lang::Bytes& archive, std::uint16_t method) {
  const std::size_t local = find32(archive, 0x04034b50);
  archive[local + 8] = static_cast<std::uint8_t>(method);
  archive[local + 9] = static_cast<std::uint8_t>(method >> 8);
  // The method sits two bytes further in than in the local header, since a central record also has
  // the version that made it.
  const std::size_t central = find32(archive, 0x02014b50);
  archive[central + 10] = static_cast<std::uint8_t>(method);
  archive[central + 11] = static_cast<std::uint8_t>(method >> 8);
}

// The name and extra field lengths are read from the local header itself. For an archive that
// starts with an entry "a.txt" and no extra field, the result is 0 + 30 + 5 + 0 = 35.
std::size_t firstDataOffset(const lang::Bytes& archive) {
  const std::size_t local = find32(archive, 0x04034b50);
  const std::size_t n = archive[local + 26] | (archive[local + 27] << 8);
  const std::size_t m = archive[local + 28] | (archive[local + 29] << 8);
  return local + 30 + n + m;
}

}  // namespace vztest::zip
