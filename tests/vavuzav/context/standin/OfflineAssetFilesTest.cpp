// The offline set's placeholder view and sound files, against bytes
// worked out by hand: the silent sound frame, the stored forms of each
// read kind (plain in 0, disguised pictures and sounds in 2), and which
// names the set answers.
#include "vavuzav/context/standin/OfflineAssetFiles.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fileFaker/converter/MP3Converter.hpp"
#include "fileFaker/converter/PNGConverter.hpp"

namespace vztest::offlineassetfiles {

using vavuzav::context::standin::OfflineAssetFiles;
using Bytes = std::vector<std::uint8_t>;

// The fixed eight bytes that open every PNG file; 80, 78, 71 spell "PNG".
const Bytes kPngSignature{137, 80, 78, 71, 13, 10, 26, 10};

TEST(OfflineAssetFiles, TheSilentSoundIsOneMpegFrameOfZeros) {
  const Bytes mp3 = OfflineAssetFiles::silentMp3();
  // 144 * 128000 / 44100 = 417 bytes; sync, MPEG-1, Layer III, no CRC;
  // 128 kbit/s, 44.1 kHz; mono.
  ASSERT_EQ(mp3.size(), 417u);
  EXPECT_EQ(Bytes(mp3.begin(), mp3.begin() + 4), (Bytes{0xFF, 0xFB, 0x90, 0xC0}));
  // The 4 header bytes leave 417 - 4 = 413. The round brackets matter: they ask for 413 zeros,
  // where braces would list two elements.
  EXPECT_EQ(Bytes(mp3.begin() + 4, mp3.end()), Bytes(413, 0));
}

TEST(OfflineAssetFiles, EachReadKindGetsItsStoredForm) {
  const auto plainPicture = OfflineAssetFiles::file("scene/general/sprite_sheet.png", 0);
  // A name the set does not answer gives null, so this has to stop the test before the pointer is
  // read.
  ASSERT_NE(plainPicture, nullptr);
  EXPECT_EQ(Bytes(plainPicture->begin(), plainPicture->begin() + 8), kPngSignature);
  // Copied out of the set, because decode below changes the bytes in place.
  auto packedPicture = *OfflineAssetFiles::file("scene/general/sprite_sheet.png", 2);
  EXPECT_NE(Bytes(packedPicture.begin(), packedPicture.begin() + 8), kPngSignature) << "disguised";
  fileFaker::converter::PNGConverter::decode(packedPicture);
  // Undoing the disguise must give the kind 0 bytes exactly, so both kinds carry the same picture.
  EXPECT_EQ(packedPicture, *plainPicture);

  auto packedSound = *OfflineAssetFiles::file("bgm/common/offline_menu.mp3", 2);
  // The silent frame opens with the sync byte 0xFF, so another first byte shows that the sound is
  // not stored plain.
  EXPECT_NE(packedSound[0], 0xFF) << "disguised";
  fileFaker::converter::MP3Converter::decode(packedSound);
  EXPECT_EQ(packedSound, OfflineAssetFiles::silentMp3());

  // The sheet's one region covers 4 by 4 pixels from the corner, and its name is the sheet's path
  // plus "/placeholder". The text is compared whole, so spacing and key order count too.
  const auto regions = OfflineAssetFiles::file("scene/general/sprite_sheet.atlas.json", 0);
  ASSERT_NE(regions, nullptr);
  EXPECT_EQ(std::string(regions->begin(), regions->end()),
            R"([{"n":"scene/general/sprite_sheet/placeholder","x":0,"y":0,"w":4,"h":4}])");
}

TEST(OfflineAssetFiles, OnlyTheSetsPathsInTheKindsExtensionsAreAnswered) {
  struct Case {
    const char* name;
    int kind;
    bool answered;
  };
  // The extension has to fit the kind: the atlas is .json in kind 0, as read above, but
  // .amf3.deflate in kind 2, where .json is refused. The last two rows have extensions that kind 2
  // does answer for other names, so there it is the path that is refused.
  const Case cases[] = {
      {"scene/general/sprite_sheet.atlas.amf3.deflate", 2, true},
      {"scene/general/sprite_sheet.atlas.json", 2, false},
      {"scene/general/font/size32_fafafa.xml.deflate", 2, true},
      {"scene/general/font/size32_fafafa.png", 2, true},
      {"scene/general/animation/effect_touch.frame.amf3.deflate", 2, true},
      {"scene/general/animation/effect_touch.parts.amf3.deflate", 2, false},
      {"rich_text/style_bundled.css", 0, true},
      {"sound_effect/common/se_offline_tap.mp3", 1, true},
      {"sound_effect/common/se_unknown.mp3", 2, false},
      {"scene/absent/sprite_sheet.png", 2, false},
  };
  // EXPECT lets the loop go on after a mismatch, so one run reports every wrong row by name and
  // kind.
  for (const auto& c : cases) {
    EXPECT_EQ(OfflineAssetFiles::file(c.name, c.kind) != nullptr, c.answered) << c.name << " in kind " << c.kind;
  }
}

}  // namespace vztest::offlineassetfiles
