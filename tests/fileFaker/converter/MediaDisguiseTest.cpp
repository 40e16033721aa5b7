/*
 * Checks the in-place disguising of MP3 and PNG data and its reversal. The MP3 converter walks
 * from frame header to frame header, stepping over tags, and rewrites the first byte of the
 * headers it lands on; the PNG converter swaps the first eight bytes. The helpers assemble files
 * in memory from header fields, frames and tags, and failure() runs one direction and returns the
 * error text. The tests cover the length formula that steers the walk, round trips, refusals, cut
 * data and the limits on the replacement values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fileFaker/converter/DisguiseSettings.hpp"
#include "fileFaker/converter/MP3Converter.hpp"
#include "fileFaker/converter/PNGConverter.hpp"
#include "lang/TextError.hpp"

namespace {

using fileFaker::converter::DisguiseSettings;
using fileFaker::converter::MP3Converter;
using fileFaker::converter::PNGConverter;
using Bytes = std::vector<std::uint8_t>;

// A frame header word with the standard sync.
std::uint32_t header(int version, int bitrate, int sampling, int padding, int layer = 1) {
  // The fields are packed from the top: 11 sync bits, version at bit 19, layer at 17, bit 16
  // always set, bitrate at 12, sampling rate at 10, padding at 9. header(3, 9, 0, 0) gives
  // 0xFFFB9000. Arguments are not masked, so one too large for its field spills into the next.
  return 0xFFE00000u | (std::uint32_t(version) << 19) | (std::uint32_t(layer) << 17) | (1u << 16) |
         (std::uint32_t(bitrate) << 12) | (std::uint32_t(sampling) << 10) | (std::uint32_t(padding) << 9);
}

// Appends a frame of the given length: the header, high byte first, then 0x55 filler, which can't
// be mistaken for a sync or tag mark. The length is the caller's and need not match the header,
// which allows cut frames. It must be at least 4, or the header is written past the end.
void putFrame(Bytes& out, std::uint32_t h, std::size_t length) {
  std::size_t at = out.size();
  out.resize(at + length, 0x55);
  for (int i = 0; i < 4; ++i) out[at + i] = std::uint8_t(h >> (24 - 8 * i));
}

// Writes a ten-byte tag head and a body of `size` spaces. The size is stored as four groups of 7
// bits: 300 = 2 * 128 + 44 becomes 0, 0, 2, 44. With topBitsSet the unused high bit of each byte
// is set as well, which a reader of the size has to ignore.
void putId3v2(Bytes& out, std::uint32_t size, bool topBitsSet = false) {
  std::uint8_t mark = topBitsSet ? 0x80 : 0;
  Bytes head{'I', 'D', '3', 4, 0, 0,
             std::uint8_t(((size >> 21) & 0x7F) | mark), std::uint8_t(((size >> 14) & 0x7F) | mark),
             std::uint8_t(((size >> 7) & 0x7F) | mark), std::uint8_t((size & 0x7F) | mark)};
  out.insert(out.end(), head.begin(), head.end());
  out.resize(out.size() + size, 0x20);
}

void putId3v1(Bytes& out) {
  Bytes tag(128, 0);
  tag[0] = 'T';
  tag[1] = 'A';
  tag[2] = 'G';
  out.insert(out.end(), tag.begin(), tag.end());
}

// Takes the bytes by value, so the caller's buffer stays as it was. An empty result means the call
// went through.
std::string failure(Bytes b, bool encode) {
  try {
    encode ? MP3Converter::encode(b) : MP3Converter::decode(b);
  } catch (const lang::TextError& e) {
    return e.what();
  }
  return "";
}

TEST(MP3Disguise, FrameLengthsFollowTheStoredTables) {
  // MPEG-1 at 44.1 kHz with bitrate index 8 is 398 bytes (122 kbit/s), not
  // the standard's 365; the next header is found there and rewritten.
  EXPECT_EQ(MP3Converter::getFrameSize(MP3Converter::getBitRate(3, 8), 44100, 0), 398);
  // 144 * 128000 / 44100 = 417.96, cut to 417; the padding adds one byte.
  EXPECT_EQ(MP3Converter::getFrameSize(128000, 44100, 1), 418);
  // MPEG-2 uses the factor 144 too: 144 * 64000 / 22050 = 417.9 -> 417.
  EXPECT_EQ(MP3Converter::getFrameSize(MP3Converter::getBitRate(2, 8), MP3Converter::getSamplingRate(2, 0), 0), 417);
  Bytes b;
  putFrame(b, header(3, 8, 0, 0), 398);
  putFrame(b, header(3, 8, 0, 0), 398);
  MP3Converter::encode(b);
  // The signature has 11 bits: the upper 8 become a header's first byte, the lower 3 belong to the
  // second.
  std::uint8_t disguised = std::uint8_t(DisguiseSettings{}.decodeFrameSignature >> 3);
  EXPECT_EQ(b[0], disguised);
  EXPECT_EQ(b[398], disguised);
  EXPECT_EQ(b[1], 0xFB);  // the second header byte is never touched
}

TEST(MP3Disguise, EncodeThenDecodeIsTheIdentityOnMadeUpFiles) {
  std::vector<Bytes> files;
  {  // tag with top bits set in its size, MPEG-1 frames, padding, ID3v1 at the end
    Bytes b;
    putId3v2(b, 300, true);
    putFrame(b, header(3, 9, 0, 0), 417);
    putFrame(b, header(3, 9, 0, 1), 418);
    // 144 * 320000 / 48000 = 960 exactly, with no remainder to cut.
    putFrame(b, header(3, 14, 1, 0), 960);
    putId3v1(b);
    files.push_back(b);
  }
  {  // MPEG-2: real frames of 208 and 209 bytes; the walk steps 417, two at a time
    Bytes b;
    for (int i = 0; i < 6; ++i) putFrame(b, header(2, 8, 0, i % 2), i % 2 ? 209 : 208);
    files.push_back(b);
  }
  {  // MPEG-2.5 frames and a last frame cut short
    Bytes b;
    putFrame(b, header(0, 4, 2, 0), 576);
    // The header announces 576 bytes but only 100 follow, so the walk ends beyond the buffer and
    // must accept that.
    putFrame(b, header(0, 4, 2, 0), 100);
    files.push_back(b);
  }
  {  // a tag in the middle of the frames
    Bytes b;
    putFrame(b, header(3, 1, 0, 0), 104);
    putId3v1(b);
    putFrame(b, header(3, 1, 0, 0), 104);
    files.push_back(b);
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    Bytes b = files[i];
    MP3Converter::encode(b);
    // The round trip proves nothing unless encode changed something.
    EXPECT_NE(b, files[i]) << "file " << i;
    // Decoding a file that was never disguised must be refused, not silently accepted.
    EXPECT_EQ(failure(files[i], false), "this file isnt an MP3 file or is corrupted(4)") << "file " << i;
    MP3Converter::decode(b);
    EXPECT_EQ(b, files[i]) << "file " << i;
  }
  // In the MPEG-2 file only the headers the walk lands on are disguised.
  Bytes mpeg2 = files[1];
  MP3Converter::encode(mpeg2);
  // Offset 208 starts the second frame, which the 417-byte step passes over; 208 + 209 = 417 is
  // the start of the third.
  EXPECT_NE(mpeg2[0], 0xFF);
  EXPECT_EQ(mpeg2[208], 0xFF);
  EXPECT_NE(mpeg2[417], 0xFF);
}

TEST(MP3Disguise, RefusalsCarryTheirTexts) {
  struct Case {
    const char* name;
    Bytes bytes;
    bool encode;
    std::string message;
  };
  // Eight bytes are enough here, since these headers are refused before a frame length matters.
  auto frame = [](std::uint32_t h) {
    Bytes b;
    putFrame(b, h, 8);
    return b;
  };
  Bytes taggedPlain;
  putId3v2(taggedPlain, 4);
  putFrame(taggedPlain, header(3, 9, 0, 0), 417);
  Bytes noTagTail{'T', 'A', 'X', 0};
  Bytes id3Broken{'I', 'D', '4', 0};
  Bytes wrongLowBits{0xFF, 0x00, 0, 0};
  std::vector<Case> cases = {
      {"plain file given to decode after its tag", taggedPlain, false,
       "this file isnt an MP3 file or is corrupted(4)"},
      {"broken ID3 mark", id3Broken, true, "this file isnt MP3 file or is corrupted(1)"},
      {"sync without its low bits", wrongLowBits, true, "this file isnt MP3 file or is corrupted(2)"},
      {"broken TAG mark", noTagTail, true, "this file isnt MP3 file or is corrupted(3)"},
      {"reserved version", frame(header(1, 9, 0, 0)), true, "version is set to reserve value"},
      {"reserved layer", frame(header(3, 9, 0, 0, 0)), true, "layer is set to reserve value"},
      {"layer I", frame(header(3, 9, 0, 0, 3)), true, "this project is MPEG layer 3 only"},
      {"reserved bitrate", frame(header(3, 15, 0, 0)), true, "bitrate index is set to reserve value"},
      {"free format", frame(header(3, 0, 0, 0)), true, "this project is CBR only"},
      {"reserved sampling rate", frame(header(3, 9, 3, 0)), true, "samplingrate index is set to reserve value"},
  };
  for (const auto& c : cases) EXPECT_EQ(failure(c.bytes, c.encode), c.message) << c.name;
  // A refused header is left as it was.
  Bytes free = frame(header(3, 0, 0, 0));
  // Encoding works in place, so the check needs a separate copy to compare with.
  Bytes copy = free;
  EXPECT_THROW(MP3Converter::encode(copy), lang::TextError);
  EXPECT_EQ(copy, free);
}

TEST(MP3Disguise, CutHeadsFailWithEndOfData) {
  // Each entry stops inside a mark or a header. Only the start of the message is compared.
  std::vector<Bytes> cut = {{'I', 'D'}, {0xFF}, {0xFF, 0xFB, 0x90}, {'I', 'D', '3', 4, 0, 0, 0}, {'T'}};
  for (const auto& b : cut) {
    std::string m = failure(b, true);
    EXPECT_EQ(m.rfind("End of data", 0), 0u) << m;
  }
  Bytes exact;
  // The counterpart: data ending right at a frame boundary is a normal end.
  putFrame(exact, header(3, 9, 0, 0), 417);  // ends exactly after the frame
  EXPECT_NO_THROW(MP3Converter::encode(exact));
  // Four groups of 7 bits make 28, so the largest size is 0x0FFFFFFF.
  EXPECT_EQ(MP3Converter::unsynchsafe(0x7F7F7F7Fu), 0x0FFFFFFFu);
  EXPECT_EQ(MP3Converter::unsynchsafe(0xFFFFFFFFu), 0x0FFFFFFFu);  // top bits ignored
}

TEST(PNGDisguise, HeadSwapBothWays) {
  Bytes plain{137, 80, 78, 71, 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  Bytes b = plain;
  PNGConverter::encode(b);
  // Only the eight signature bytes change; the chunk data behind them must stay the same.
  EXPECT_TRUE(std::equal(b.begin(), b.begin() + 8, DisguiseSettings{}.fakePngSignatureHead.begin()));
  EXPECT_TRUE(std::equal(b.begin() + 8, b.end(), plain.begin() + 8));
  PNGConverter::decode(b);
  EXPECT_EQ(b, plain);

  Bytes notDisguised = plain;
  try {
    PNGConverter::decode(notDisguised);
    ADD_FAILURE();
  } catch (const lang::TextError& e) {
    EXPECT_STREQ(e.what(), "signature error: not png file.");
  }
  // The refusal must come before any byte is written.
  EXPECT_EQ(notDisguised, plain);
  Bytes shortBuffer{137, 80};
  EXPECT_THROW(PNGConverter::encode(shortBuffer), lang::TextError);
}

TEST(DisguiseSettings, ReplacementValuesKeepTheirConstraints) {
  EXPECT_NO_THROW(DisguiseSettings{}.validate());
  // 0x7FF is the real sync and would disguise nothing. 0x49 and 0x54 are 'I' and 'T', which start
  // the tag marks. With 0xA7 the low three bits are 3, not 7, and would require changing the
  // second header byte. 0x800 needs a twelfth bit.
  for (std::uint32_t bad : {0x7FFu, (0x49u << 3) | 7u, (0x54u << 3) | 7u, (0xA7u << 3) | 3u, 0x800u}) {
    DisguiseSettings s;
    s.decodeFrameSignature = bad;
    EXPECT_THROW(s.validate(), lang::TextError) << bad;
  }
  DisguiseSettings s;
  // The real PNG signature as replacement would leave the file undisguised.
  s.fakePngSignatureHead = PNGConverter::pngSignatureHead;
  EXPECT_THROW(s.validate(), lang::TextError);
}

}  // namespace
