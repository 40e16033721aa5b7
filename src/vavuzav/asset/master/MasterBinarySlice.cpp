#include "vavuzav/asset/master/MasterBinarySlice.hpp"

#include <cstring>
#include <limits>

#include "lang/NumberText.hpp"
#include "vavuzav/asset/master/MasterDataErrors.hpp"
#include "vavuzav/asset/master/Zlib.hpp"

namespace vavuzav::asset::master {

namespace {

std::string num(std::int64_t v) { return lang::intToText(v); }

lang::Int readLe(const std::uint8_t* p) {
  return static_cast<lang::Int>(std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
                                (std::uint32_t{p[3]} << 24));
}

}  // namespace

std::size_t MasterBinarySlice::inflateRangeInto(std::vector<std::uint8_t>& room, std::int64_t at,
                                                std::int64_t n) const {
  // The text naming the file is made only for an error.
  if (!stream) throwCorrupt("node without an input", getExtraInfo());
  std::int64_t fileLength = stream->length();
  if (fileLength > std::numeric_limits<lang::Int>::max()) throwCorrupt("file larger than 2 GiB", getExtraInfo());
  if (at < 0 || n < 0 || at > fileLength || n > fileLength - at) {
    throwCorrupt("range " + num(at) + "+" + num(n) + " passes the end of the file (" + num(fileLength) + " bytes)",
                 getExtraInfo());
  }
  if (const std::uint8_t* p = stream->view(at, n)) {
    return inflateZlibIntoFile(room, p, static_cast<std::size_t>(n), kMaxInflatedBytes, debugInfo);
  }
  stream->setPosition(at);
  std::vector<std::uint8_t> raw = SeekableDataInput::toBytes(*stream, n);
  return inflateZlibIntoFile(room, raw.data(), raw.size(), kMaxInflatedBytes, debugInfo);
}

std::vector<std::uint8_t> MasterBinarySlice::inflateRange(std::int64_t at, std::int64_t n) const {
  std::vector<std::uint8_t> out;
  out.resize(inflateRangeInto(out, at, n));
  return out;
}

template <class Parse>
auto MasterBinarySlice::readLeaf(lang::Int at, lang::Int n, Parse parse) const {
  if (budget) budget->chargeLeaf(at, n, debugInfo);
  // A leaf's text lives only while it is parsed: it is inflated into a room
  // kept by the thread, so that a walk over many leaves neither allocates
  // nor clears a buffer for each. A room grown past a few megabytes by a
  // large leaf is let go afterwards.
  thread_local std::vector<std::uint8_t> room;
  struct Trim {
    ~Trim() {
      if (room.size() > (std::size_t{8} << 20)) std::vector<std::uint8_t>().swap(room);
    }
  } trim;
  const std::size_t text = inflateRangeInto(room, at, n);
  // The parser reads whole blocks up to the room's end.
  if (room.size() < text + kCsvPadding) room.resize(text + kCsvPadding);
  return parse(std::string_view(reinterpret_cast<const char*>(room.data()), text), kMaxLeafCells);
}

Table MasterBinarySlice::tableAt(lang::Int at, lang::Int n) const { return readLeaf(at, n, parseCsvPadded); }

Row MasterBinarySlice::rowAt(lang::Int at, lang::Int n) const {
  Row first = readLeaf(at, n, parseCsvFirstRowPadded);
  if (first.empty()) return Row{std::string()};
  return first;
}

KeyedIndex MasterBinarySlice::readIndex() const {
  std::string where = getExtraInfo();
  if (!stream) throwCorrupt("node without an input", where);
  std::int64_t fileLength = stream->length();
  if (fileLength > std::numeric_limits<lang::Int>::max()) throwCorrupt("file larger than 2 GiB", where);
  std::int64_t o = offset;
  if (o < 0 || o > fileLength - 4) {
    throwCorrupt("keyed node at " + num(o) + " passes the end of the file (" + num(fileLength) + " bytes)", where);
  }
  stream->setPosition(o);
  std::int64_t n = stream->readInt();
  if (n < 0 || n > fileLength - o - 4) {
    throwCorrupt("index block of " + num(n) + " bytes at " + num(o) + " passes the end of the file", where);
  }
  KeyedIndex index;
  index.inflated = inflateRange(o + 4, n);
  const std::uint8_t* b = index.inflated.data();
  const std::uint64_t size = index.inflated.size();
  if (size < 4) throwCorrupt("index block without a key count", where);
  std::int64_t count = readLe(b);
  if (count < 0 || 4 + 8 * static_cast<std::uint64_t>(count) > size) {
    throwCorrupt("index block of " + num(static_cast<std::int64_t>(size)) + " bytes cannot hold " + num(count) +
                     " keys",
                 where);
  }
  const std::uint64_t keyArea = 4 + 8 * static_cast<std::uint64_t>(count);
  const std::int64_t valuesStart = o + 4 + n;
  index.children.reserve(static_cast<std::size_t>(count));
  std::int64_t keyPrev = 0;
  std::int64_t valuePrev = 0;
  for (std::int64_t i = 0; i < count; ++i) {
    std::int64_t keyEnd = readLe(b + 4 + 8 * i);
    std::int64_t valueEnd = readLe(b + 8 + 8 * i);
    if (keyEnd < keyPrev || static_cast<std::uint64_t>(keyEnd) > size - keyArea) {
      throwCorrupt("key " + num(i) + " ends at " + num(keyEnd) + ", outside the key text", where);
    }
    if (valueEnd < valuePrev) {
      throwCorrupt("child " + num(i) + " ends at " + num(valueEnd) + ", before its start", where);
    }
    // A child's range is checked against the file when it is read; its
    // start must at least lie within the file.
    if (valuePrev > fileLength - valuesStart) {
      throwCorrupt("child " + num(i) + " starts past the end of the file", where);
    }
    index.children.push_back(KeyedChild{
        std::string_view(reinterpret_cast<const char*>(b + keyArea + keyPrev), static_cast<std::size_t>(keyEnd - keyPrev)),
        static_cast<lang::Int>(valuesStart + valuePrev), static_cast<lang::Int>(valueEnd - valuePrev)});
    keyPrev = keyEnd;
    valuePrev = valueEnd;
  }
  if (keyArea + static_cast<std::uint64_t>(keyPrev) != size) {
    throwCorrupt("index block of " + num(static_cast<std::int64_t>(size)) + " bytes does not match its " +
                     num(count) + " keys",
                 where);
  }
  // Charged once the node has read as a keyed node, so that a walk that
  // tries a leaf as a keyed node first spends nothing on the attempt.
  if (budget) budget->charge(4 + n, where);
  index.budget = budget ? budget : std::make_shared<MasterWalkBudget>(fileLength);
  return index;
}

}  // namespace vavuzav::asset::master
