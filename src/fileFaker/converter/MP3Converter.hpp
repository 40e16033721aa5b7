#pragma once
// Disguise of MP3 files: the first byte of the frame headers the walk lands
// on is swapped between the standard frame sync and a replacement, so the
// stored file is not recognised as MPEG audio. The walk keeps the frame
// arithmetic of the files already disguised (see the tables), which differs
// from the MPEG audio standard in places; encode and decode land on exactly
// the same positions, so decode(encode(x)) == x.
// Works in place; failures are lang::TextError with the texts below.
#include <array>
#include <cstdint>
#include <vector>

#include "fileFaker/converter/DisguiseSettings.hpp"

namespace fileFaker::converter {

class MP3Converter {
 public:
  static constexpr std::uint32_t ENCODE_FRAME_SIGNATURE = 0x7FF;
  static constexpr int BITRATE_INDEX_RESERVE = 15;
  static constexpr int BITRATE_INDEX_VBR = 0;
  static constexpr int SAMPLINLRATE_INDEX_RESERVE = 3;
  static constexpr int EMPHASIS_RESERVE = 2;
  static constexpr int ID3v1_SIZE = 128;
  // Index 8 holds 122000 (the standard says 112000): kept, files depend on it.
  static constexpr std::array<std::int32_t, 15> bitRateListv1{0,      32000,  40000,  48000,  56000,
                                                              64000,  80000,  96000,  122000, 128000,
                                                              160000, 192000, 224000, 256000, 320000};
  static constexpr std::array<std::int32_t, 15> bitRateListv2_v2_5{0,     8000,  16000,  24000,  32000,
                                                                   40000, 48000, 56000,  64000,  80000,
                                                                   96000, 112000, 128000, 144000, 160000};
  static constexpr std::array<std::int32_t, 3> samplingRateListv1{44100, 48000, 32000};
  static constexpr std::array<std::int32_t, 3> samplingRateListv2{22050, 24000, 16000};
  static constexpr std::array<std::int32_t, 3> samplingRateListv2_5{11025, 12000, 8000};

  struct FrameHeaderInfo {
    int version;  // 0 MPEG-2.5, 2 MPEG-2, 3 MPEG-1
    int bitRateIndex;
    int samplingRateIndex;
    int padding;
  };

  static void encode(std::vector<std::uint8_t>& buffer, const DisguiseSettings& settings = {});
  static void decode(std::vector<std::uint8_t>& buffer, const DisguiseSettings& settings = {});
  // The walk: rewrites the first byte of every frame header it lands on
  // from `expected` to `written` (11-bit syncs).
  static void format(std::vector<std::uint8_t>& buffer, std::uint32_t expected, std::uint32_t written);

  // 0 ID3v2 tag, 1 frame, 2 ID3v1 tag, for the item at `start`.
  static int checkSignatrue(const std::vector<std::uint8_t>& buffer, std::size_t start, std::uint32_t expected);
  static std::int64_t getID3v2Size(const std::vector<std::uint8_t>& buffer, std::size_t start);
  static std::uint32_t unsynchsafe(std::uint32_t value);
  static std::int64_t frameHeaderCalc(std::vector<std::uint8_t>& buffer, std::size_t start, std::uint32_t expected,
                                      std::uint32_t written);
  static FrameHeaderInfo getframeHeadererInfo(std::uint32_t header);
  static std::int32_t getBitRate(int version, int index);
  static std::int32_t getSamplingRate(int version, int index);
  static std::int64_t getFrameSize(std::int32_t bitRate, std::int32_t samplingRate, int padding);
  static std::uint32_t bit(int n);
  static std::uint32_t bitFill(int n);
};

}  // namespace fileFaker::converter
