// The gimmick object-type codec: suffix and start words, the serial and
// assist forms, animation paths and their encoding, and the texts every
// reader raises.
#include "vavuzav/common/data/battle/yakumono/ObjectTypeTools.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "lang/Show.hpp"
#include "lang/TextError.hpp"
#include "support/Raised.hpp"

namespace {

using namespace vavuzav::common::data::battle::yakumono;
using T = ObjectTypeTools;

// The suffix words are always, usual, fever, back, middle and fore, matched with exact case at the
// very end of the text. One preceding character goes with the word whatever it is: "abcalways"
// loses "always" and then the c, leaving "ab", and "wall_before" loses "fore" and the e, leaving
// "wall_b". A single word is cut per call, so "big_back_always" keeps its layer word.
TEST(ObjectTypeTools, DecodeRemovesOneSuffixWordAndTheCharacterBeforeIt) {
  const struct {
    const char* text;
    const char* id;
  } cases[] = {
      {"si01_always", "si01"}, {"si01-usual", "si01"},   {"bb_fever", "bb"},      {"deco_back", "deco"},
      {"deco_middle", "deco"}, {"deco_fore", "deco"},    {"plain", "plain"},      {"always", ""},
      {"xalways", ""},         {"abcalways", "ab"},      {"wall_before", "wall_b"}, {"big_back_always", "big_back"},
      {"a_fore_usual", "a_fore"}, {"Si01_ALWAYS", "Si01_ALWAYS"}, {"", ""},
  };
  for (const auto& c : cases) {
    // Both functions run over the same table, so a change to one that is not made to the other
    // fails here.
    EXPECT_EQ(T::decode(c.text), c.id) << c.text;
    EXPECT_EQ(T::removeAvailableTime(c.text), c.id) << c.text;
  }
}

// The suffix goes first, then the rest is split at "#" with empty pieces dropped: "#abc#3" and
// "abc##7" both leave two pieces. The second piece is the cut-in when there are exactly two;
// "abc#1#2" has three and gives None. The number reader skips leading blanks, takes a sign and a
// 0x prefix, stops at the first foreign character, yields 0 without digits, and wraps to 32 bits,
// so 4294967297 (2^32 + 1) becomes 1.
TEST(ObjectTypeTools, DecodeAssistSplitsAtHashesAndReadsTheCutInLikeAScriptInteger) {
  const struct {
    const char* text;
    const char* character;
    lang::Option<lang::Int> cutin;
  } cases[] = {
      {"abc#2_always", "abc", lang::Some(2)}, {"abc#3_always", "abc", lang::Some(3)},
      {"abc_always", "abc", lang::None},      {"#abc#3_fever", "abc", lang::Some(3)},
      {"abc#1#2_usual", "abc", lang::None},   {"abc#x_always", "abc", lang::Some(0)},
      {"abc##7_always", "abc", lang::Some(7)}, {"abc#  -12z_usual", "abc", lang::Some(-12)},
      {"abc#+4_usual", "abc", lang::Some(4)}, {"abc#0x1F_usual", "abc", lang::Some(31)},
      {"abc#-0x10_usual", "abc", lang::Some(-16)}, {"abc#0xg_usual", "abc", lang::Some(0)},
      {"abc#4294967297_usual", "abc", lang::Some(1)}, {"_always", "", lang::None},
  };
  for (const auto& c : cases) {
    const AssistObjectType decoded = T::decodeAssist(c.text);
    EXPECT_EQ(decoded.assistCharacterId, c.character) << c.text;
    EXPECT_EQ(decoded.cutinId, c.cutin) << c.text;
  }
}

TEST(ObjectTypeTools, AvailabilityAndLayerAreTheExactLastWord) {
  EXPECT_TRUE(T::getAvailableTime("big_always").is<YakumonoAvailableTime::Always>());
  // The word may be the whole text; no separator is needed in front of it.
  EXPECT_TRUE(T::getAvailableTime("always").is<YakumonoAvailableTime::Always>());
  EXPECT_TRUE(T::getAvailableTime("right_fever").is<YakumonoAvailableTime::OnlyFeverMode>());
  EXPECT_TRUE(T::getAvailableTime("135_usual").is<YakumonoAvailableTime::OnlyUsual>());
  EXPECT_EQ(T::getLayerDepth("common@wave_back"), YakumonoLayerDepth::Background);
  EXPECT_EQ(T::getLayerDepth("x_middle"), YakumonoLayerDepth::Middleground);
  EXPECT_EQ(T::getLayerDepth("x_fore"), YakumonoLayerDepth::Foreground);
}

// Start words are matched as plain prefixes with no word boundary after them, which is why
// "bigger_always" still reads as Big.
TEST(ObjectTypeTools, StartWordReadersTakeTheFirstMatchingWord) {
  EXPECT_EQ(T::getBumperSize("big_always"), BumperSize::Big);
  EXPECT_EQ(T::getBumperSize("small_fever"), BumperSize::Small);
  EXPECT_EQ(T::getBumperSize("big_back_always"), BumperSize::Big);
  EXPECT_EQ(T::getBumperSize("bigger_always"), BumperSize::Big);
  EXPECT_EQ(T::getSlingshotPosition("right_fever"), SlingshotPosition::RightSide);
  EXPECT_EQ(T::getSlingshotPosition("left_usual"), SlingshotPosition::LeftSide);
  // "anticlockwise" contains "clockwise", so a reader that searched for the shorter word anywhere
  // in the text would return the wrong direction here.
  EXPECT_EQ(T::getDashPanelRotationDirection("anticlockwise_usual"), DashPanelRotationDirection::Anticlockwise);
  EXPECT_EQ(T::getDashPanelRotationDirection("clockwise_fever"), DashPanelRotationDirection::Clockwise);
  EXPECT_EQ(T::getDashPanelRotationDirection("anticlockwise_always"), DashPanelRotationDirection::Anticlockwise);

  // The angles are the eight multiples of 45, with North at 0 and East at 90. They are matched as
  // words, not parsed as numbers: "05" starts with "0" and reads as 0, and "2700" starts with
  // "270" and reads as 270.
  const struct {
    const char* text;
    lang::Int angle;
    OneWayWallDirection wall;
  } angles[] = {
      {"0_always", 0, OneWayWallDirection::North},       {"45_always", 45, OneWayWallDirection::Northeast},
      {"90_always", 90, OneWayWallDirection::East},      {"135_usual", 135, OneWayWallDirection::Southeast},
      {"180_always", 180, OneWayWallDirection::South},   {"225_always", 225, OneWayWallDirection::Southwest},
      {"270_always", 270, OneWayWallDirection::West},    {"315_always", 315, OneWayWallDirection::Northwest},
      {"05_always", 0, OneWayWallDirection::North},      {"2700_fever", 270, OneWayWallDirection::West},
  };
  for (const auto& c : angles) {
    EXPECT_EQ(T::getDashPanelFixedDirection(c.text), c.angle) << c.text;
    EXPECT_EQ(T::getOneWayWallDirection(c.text), c.wall) << c.text;
  }
  EXPECT_EQ(T::parseDashPanelFixedDirection("90_always"), 90);
  // The serial form drops its suffix and reads each piece between underscores as one fixed
  // direction, keeping their order; a single piece gives a list of one.
  EXPECT_EQ(T::getDashPanelSerialDirections("0_90_180_always"), (std::vector<lang::Int>{0, 90, 180}));
  EXPECT_EQ(T::getDashPanelSerialDirections("270_always"), (std::vector<lang::Int>{270}));
}

// Each reader has its own identifier, so the text alone tells which one refused. The serial reader
// is the exception: the empty piece in "0__90" fails in the fixed-direction reader and carries
// that reader's text. "4_always" fails because "4" is a mere beginning of "45", not a full start
// word.
TEST(ObjectTypeTools, ReadersRaiseTheirOwnInternalErrorText) {
  const struct {
    std::function<void()> read;
    const char* text;
  } cases[] = {
      {[] { T::getAvailableTime("big_back"); }, "INTERNAL ERROR @ b596f705-6764-4449-98c2-c579d7054ff7"},
      {[] { T::getAvailableTime("BIG_ALWAYS"); }, "INTERNAL ERROR @ b596f705-6764-4449-98c2-c579d7054ff7"},
      {[] { T::getLayerDepth("big_back_always"); }, "INTERNAL ERROR @ 5a8ac9a4-09a7-4f6e-aa79-91530a001f09"},
      {[] { T::getLayerDepth("Common@Tree_BACK"); }, "INTERNAL ERROR @ 5a8ac9a4-09a7-4f6e-aa79-91530a001f09"},
      {[] { T::getBumperSize("Big_always"); }, "INTERNAL ERROR @ 0b6bf7d0-ff7b-4031-adcf-68392ab1301c"},
      {[] { T::getSlingshotPosition("middle_always"); }, "INTERNAL ERROR @ 76b14996-1599-43f0-873b-cd8dff43d0ad"},
      {[] { T::getOneWayWallDirection("4_always"); }, "INTERNAL ERROR @ d33dcf53-c3e2-4801-875b-bc67cbd97872"},
      {[] { T::getDashPanelRotationDirection("ccw_always"); },
       "INTERNAL ERROR @ 22287c39-729c-4328-9d0f-68b87175a671"},
      {[] { T::getDashPanelFixedDirection("4_always"); }, "INTERNAL ERROR @ e682e7d8-c72f-4075-9189-f37509bec565"},
      {[] { T::getDashPanelSerialDirections("0__90_always"); },
       "INTERNAL ERROR @ e682e7d8-c72f-4075-9189-f37509bec565"},
  };
  for (const auto& c : cases) {
    const auto e = vztest::raised<lang::TextError>(c.read);
    // The next line dereferences e, so a reader that raised nothing has to end the test here.
    ASSERT_TRUE(e) << c.text;
    EXPECT_STREQ(e->what(), c.text);
  }
}

// An expanded path is lower-cased, loses its suffix, has each "@" replaced by "/yakumono/<kind>/"
// and gains the field-object directory in front. Lower-casing has to come before the suffix cut,
// since "_BACK" is not recognised as a suffix in upper case.
TEST(ObjectTypeTools, AnimationPathsExpandLowerCasedAndEncodeBack) {
  EXPECT_EQ(T::getAnimationPath("common@wave_back", "yuremono"),
            "battle/field_object/common/yakumono/yuremono/wave");
  EXPECT_EQ(T::getAnimationPath("Common@Tree_BACK", "decoration"),
            "battle/field_object/common/yakumono/decoration/tree");
  EXPECT_EQ(T::getAnimationPath("a@b@c_fore", "block"),
            "battle/field_object/a/yakumono/block/b/yakumono/block/c");
  // A breakable decoration may have no suffix: the whole body is the path.
  EXPECT_EQ(T::getAnimationPath("common@rock", "breakable_decoration"),
            "battle/field_object/common/yakumono/breakable_decoration/rock");

  // Encoding drops the extension, folds "/yakumono/warp_hole/" back into "@" and puts the kind and
  // "#" in front. The next check feeds the part after "#" back in and gets the original path
  // without its extension.
  EXPECT_EQ(T::encode("common/yakumono/warp_hole/warp_begin.anim.json", "warp_hole"), "warp_hole#common@warp_begin");
  EXPECT_EQ(T::getAnimationPath("common@warp_begin", "warp_hole"),
            "battle/field_object/common/yakumono/warp_hole/warp_begin");
  // The path is cut at its first "."; without one nothing of it is kept.
  const std::pair<const char*, const char*> encoded[] = {
      {"event.2024/yakumono/warp_hole/warp_begin.anim", "warp_hole#event"},
      {"warp_begin.anim", "warp_hole#warp_begin"},
      {"common/yakumono/warp_hole/warp_begin", "warp_hole#"},
      {"", "warp_hole#"},
  };
  // In the first pair the first "." lies in the directory name, so everything after "event" is
  // lost, including the part that would have become "@".
  for (const auto& [path, text] : encoded) EXPECT_EQ(T::encode(path, "warp_hole"), text) << path;
  EXPECT_EQ(T::removeExtensionAndParameters("a/b.c.d"), "a/b");
  // Just the directory of the given kind is folded; the bumper directory stays written out.
  EXPECT_EQ(T::contractYakumonoDir("x/yakumono/block/y/yakumono/bumper/z", "block"), "x@y/yakumono/bumper/z");
  EXPECT_EQ(T::expandYakumonoDir("x@y", "block"), "x/yakumono/block/y");
  EXPECT_EQ(T::addFieldObjectDir("p"), "battle/field_object/p");
}

}  // namespace
