#include "fileFaker/converter/MP3Converter.hpp"

#include <string>

#include "lang/TextError.hpp"

namespace fileFaker::converter {

namespace {

[[noreturn]] void endOfData(const char* what) { throw lang::TextError(std::string("End of data: ") + what + "."); }

void need(const std::vector<std::uint8_t>& buffer, std::size_t start, std::size_t n, const char* what) {
  if (start > buffer.size() || buffer.size() - start < n) endOfData(what);
}

std::uint32_t readBigEndian32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
         std::uint32_t{b[at + 3]};
}

}  // namespace

void MP3Converter::encode(std::vector<std::uint8_t>& buffer, const DisguiseSettings& settings) {
  format(buffer, ENCODE_FRAME_SIGNATURE, settings.decodeFrameSignature);
}

void MP3Converter::decode(std::vector<std::uint8_t>& buffer, const DisguiseSettings& settings) {
  format(buffer, settings.decodeFrameSignature, ENCODE_FRAME_SIGNATURE);
}

void MP3Converter::format(std::vector<std::uint8_t>& buffer, std::uint32_t expected, std::uint32_t written) {
  std::size_t position = 0;
  while (position < buffer.size()) {
    std::size_t start = position;
    std::int64_t size = 0;
    switch (checkSignatrue(buffer, start, expected)) {
      case 0: size = getID3v2Size(buffer, start); break;
      case 1: size = frameHeaderCalc(buffer, start, expected, written); break;
      default: size = ID3v1_SIZE; break;
    }
    // Every item has a positive length, so the walk always moves on; a step
    // past the end of the buffer ends it.
    if (size <= 0 || static_cast<std::uint64_t>(size) >= buffer.size() - start) break;
    position = start + static_cast<std::size_t>(size);
  }
}

int MP3Converter::checkSignatrue(const std::vector<std::uint8_t>& buffer, std::size_t start, std::uint32_t expected) {
  std::uint8_t first = buffer[start];
  if (first == 0x49) {
    need(buffer, start, 3, "a tag mark needs 3 bytes");
    if (buffer[start + 1] != 'D' || buffer[start + 2] != '3')
      throw lang::TextError("this file isnt MP3 file or is corrupted(1)");
    return 0;
  }
  if (first == ((expected >> 3) & 0xFFu)) {
    need(buffer, start, 2, "a frame sync needs 2 bytes");
    if (static_cast<std::uint32_t>(buffer[start + 1] >> 5) != (expected & 7u))
      throw lang::TextError("this file isnt MP3 file or is corrupted(2)");
    return 1;
  }
  if (first == 0x54) {
    need(buffer, start, 3, "a tag mark needs 3 bytes");
    if (buffer[start + 1] != 'A' || buffer[start + 2] != 'G')
      throw lang::TextError("this file isnt MP3 file or is corrupted(3)");
    return 2;
  }
  throw lang::TextError("this file isnt an MP3 file or is corrupted(4)");
}

std::int64_t MP3Converter::getID3v2Size(const std::vector<std::uint8_t>& buffer, std::size_t start) {
  need(buffer, start, 10, "an ID3v2 head needs 10 bytes");
  // The footer flag of later tag versions is not looked at: files were
  // disguised with 10 + size whatever the flags.
  return static_cast<std::int64_t>(unsynchsafe(readBigEndian32(buffer, start + 6))) + 10;
}

std::uint32_t MP3Converter::unsynchsafe(std::uint32_t value) {
  std::uint32_t out = 0;
  for (int shift = 24; shift >= 0; shift -= 8) out = (out << 7) | ((value >> shift) & 0x7Fu);
  return out;
}

std::int64_t MP3Converter::frameHeaderCalc(std::vector<std::uint8_t>& buffer, std::size_t start,
                                           std::uint32_t expected, std::uint32_t written) {
  (void)expected;
  need(buffer, start, 4, "a frame header needs 4 bytes");
  FrameHeaderInfo info = getframeHeadererInfo(readBigEndian32(buffer, start));
  buffer[start] = static_cast<std::uint8_t>((written >> 3) & 0xFFu);
  return getFrameSize(getBitRate(info.version, info.bitRateIndex),
                      getSamplingRate(info.version, info.samplingRateIndex), info.padding);
}

MP3Converter::FrameHeaderInfo MP3Converter::getframeHeadererInfo(std::uint32_t h) {
  FrameHeaderInfo info{};
  info.version = static_cast<int>((h >> 19) & 3u);
  if (info.version == 1) throw lang::TextError("version is set to reserve value");
  int layer = static_cast<int>((h >> 17) & 3u);
  if (layer == 0) throw lang::TextError("layer is set to reserve value");
  if (layer != 1) throw lang::TextError("this project is MPEG layer 3 only");
  info.bitRateIndex = static_cast<int>((h >> 12) & 15u);
  if (info.bitRateIndex == BITRATE_INDEX_RESERVE) throw lang::TextError("bitrate index is set to reserve value");
  if (info.bitRateIndex == BITRATE_INDEX_VBR) throw lang::TextError("this project is CBR only");
  info.samplingRateIndex = static_cast<int>((h >> 10) & 3u);
  if (info.samplingRateIndex == SAMPLINLRATE_INDEX_RESERVE)
    throw lang::TextError("samplingrate index is set to reserve value");
  info.padding = static_cast<int>((h >> 9) & 1u);
  return info;
}

std::int32_t MP3Converter::getBitRate(int version, int index) {
  if (version == 1 || version < 0 || version > 3) throw lang::TextError("version is set to reserve value");
  if (index < 0 || index >= 15) throw lang::TextError("bitrate index is set to reserve value");
  return version == 3 ? bitRateListv1[static_cast<std::size_t>(index)]
                      : bitRateListv2_v2_5[static_cast<std::size_t>(index)];
}

std::int32_t MP3Converter::getSamplingRate(int version, int index) {
  if (version == 1 || version < 0 || version > 3) throw lang::TextError("version is set to reserve value");
  if (index < 0 || index >= 3) throw lang::TextError("samplingrate index is set to reserve value");
  const auto& list = version == 3 ? samplingRateListv1 : version == 2 ? samplingRateListv2 : samplingRateListv2_5;
  return list[static_cast<std::size_t>(index)];
}

std::int64_t MP3Converter::getFrameSize(std::int32_t bitRate, std::int32_t samplingRate, int padding) {
  // floor(144 * bitRate / samplingRate + padding) with the program's
  // tolerant floor. Both operands are integers and the sampling rate is at
  // most 48000, so a quotient that is not whole lies at least 1/48000 below
  // the next integer, far beyond the floor's 2e-10 tolerance: integer
  // division gives the same result exactly. The factor 144 is used for every
  // version (the standard has 72 for the lower sampling rates): kept.
  std::int64_t product = static_cast<std::int64_t>(static_cast<std::int32_t>(144 * bitRate));
  return (product + static_cast<std::int64_t>(padding) * samplingRate) / samplingRate;
}

std::uint32_t MP3Converter::bit(int n) { return n == 0 ? 0u : (1u << (n - 1)); }
std::uint32_t MP3Converter::bitFill(int n) { return n == 0 ? 0u : (n >= 32 ? 0xFFFFFFFFu : ((1u << n) - 1u)); }

}  // namespace fileFaker::converter
