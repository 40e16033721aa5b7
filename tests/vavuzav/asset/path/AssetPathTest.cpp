/*
 * Checks the rules that turn logical asset paths into hashed file names, the keys that join a path
 * and a number with a colon, and the volume a voice gets from its path. A hashed name is the SHA-1
 * of the normalised path followed by a salt, with a slash after the second digit. The default salt
 * is shared state inside AssetPathTools, so the test that changes it must put it back.
 */
#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <string>

#include "vavuzav/asset/path/ActionDslAssetKey.hpp"
#include "vavuzav/asset/path/AssetPathTools.hpp"
#include "vavuzav/asset/path/IntermediateDownloadFileListPath.hpp"
#include "vavuzav/asset/path/SoundEffectAssetPathTools.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/sound/SoundConstants.hpp"

namespace {

using vavuzav::asset::path::ActionDslAssetKey;
using vavuzav::asset::path::AssetPathTools;
using vavuzav::sound::SoundConstants;

// Computes the digest straight from OpenSSL, so that the expected name does not come from the code
// under test.
std::string sha1Hex(const std::string& s) {
  unsigned char d[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(s.data(), s.size(), d, &n, EVP_sha1(), nullptr);
  std::string out;
  // Room for two hex digits and the terminating null that snprintf writes.
  char buf[3];
  for (unsigned i = 0; i < n; ++i) {
    std::snprintf(buf, sizeof buf, "%02x", d[i]);
    out += buf;
  }
  return out;
}

TEST(HashedNames, SaltedDigestOfTheNormalisedPath) {
  const std::string salt = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
  std::string expected = sha1Hex("master/ability/ability.orderedmap" + salt);
  // The first two digits become a folder, so a name has 40 digits and one slash, 41 characters in
  // all.
  expected.insert(2, "/");
  // Leading, doubled and backward slashes all reduce to the first spelling, so the five share one
  // digest.
  for (const char* spelling : {"master/ability/ability.orderedmap", "master//ability/ability.orderedmap",
                               "/master/ability/ability.orderedmap", "master\\ability\\\\ability.orderedmap",
                               "\\\\master/\\ability/ability.orderedmap"}) {
    EXPECT_EQ(AssetPathTools::getHashedPath(spelling, salt), expected) << spelling;
  }
  // Without a salt argument the current salt setting is used.
  std::string name = AssetPathTools::getHashedPath("scene/title/bg.png");
  ASSERT_EQ(name.size(), 41u);
  EXPECT_EQ(name[2], '/');
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (i != 2) {
      EXPECT_NE(std::string("0123456789abcdef").find(name[i]), std::string::npos) << name;
    }
  }
  // The salt changes every name.
  EXPECT_NE(AssetPathTools::getHashedPath("scene/title/bg.png", salt), name);
}

TEST(HashedNames, PathsThatLeaveTheAssetRootAreRefused) {
  using namespace std::string_literals;
  // Parent steps with either slash, drive and scheme prefixes, device and share paths, and
  // embedded null characters. The s suffix matters for the last two: a plain C string would end at
  // the null, turning "master/a\0.png" into the acceptable "master/a".
  for (const std::string& bad : {"../secret"s, "master/../../etc/passwd"s, "a\\..\\b"s, "C:/windows/x"s, "file:/etc/x"s,
                                ".."s, "C:foo"s, "C:..\\x"s, "\\\\?\\C:\\x"s, "\\\\?\\UNC\\host\\share"s,
                                "//./pipe/x"s, "master/a\0.png"s, "\0"s}) {
    try {
      AssetPathTools::getHashedPath(bad);
      ADD_FAILURE() << bad;
    } catch (const vavuzav::error::ClientError& e) {
      EXPECT_EQ(e.code(), 8103) << bad;
    }
  }
  // Dots inside names are fine, and so is a colon past the first segment.
  EXPECT_EQ(AssetPathTools::normalizeLogicalPath("/a..b/c.d/..e"), "a..b/c.d/..e");
  EXPECT_EQ(AssetPathTools::normalizeLogicalPath("battle/boss:0"), "battle/boss:0");
}

TEST(HashedNames, TheSaltSettingIsChecked) {
  std::string before = AssetPathTools::nameSalt();
  // A salt is exactly 32 letters or digits. These have 5 characters, 32 with a hyphen among them,
  // and 33.
  for (const char* bad : {"short", "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234-", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456"}) {
    EXPECT_THROW(AssetPathTools::setNameSalt(bad), vavuzav::error::ClientError) << bad;
  }
  AssetPathTools::setNameSalt("zyxwvutsrqponmlkjihgfedcba987654");
  EXPECT_EQ(AssetPathTools::getHashedPath("x"), AssetPathTools::getHashedPath("x", "zyxwvutsrqponmlkjihgfedcba987654"));
  // The checks above are EXPECT rather than ASSERT, so this still runs when one of them fails and
  // later tests see the old salt.
  AssetPathTools::setNameSalt(before);
}

TEST(ActionProgramKeys, BuildAndSplit) {
  std::string key = ActionDslAssetKey::_new("battle/enemy/boss_a", 0);
  EXPECT_EQ(key, "battle/enemy/boss_a:0");
  EXPECT_EQ(ActionDslAssetKey::path(key), "battle/enemy/boss_a");
  EXPECT_EQ(ActionDslAssetKey::element(key), 0);
  EXPECT_EQ(ActionDslAssetKey::element(ActionDslAssetKey::_new("p", -3)), -3);
  // Fields count from zero, and asking for one past the last throws instead of giving an empty
  // text.
  EXPECT_EQ(ActionDslAssetKey::nth("a:b:c", 2), "c");
  EXPECT_THROW(ActionDslAssetKey::nth("a", 1), lang::TextError);
  EXPECT_EQ(vavuzav::asset::path::IntermediateDownloadFileListPath::ofCharacerBattleVoice("alk"),
            "character/alk/voice/battle");
}

// Keys come from data: every text splits, into the path before the first
// colon and the number the second field begins with (0 when it has none).
TEST(ActionProgramKeys, AnyTextSplitsIntoAPathAndAnElement) {
  // The number must fit 32 bits: 2147483647 is kept, while 2147483648 gives 0 and is neither
  // wrapped nor clamped. In "battle/a::5" the second field is empty, so the 5 is never reached.
  // The lowest value is written as a subtraction because 2147483648 alone does not fit an int.
  const struct {
    const char* key;
    const char* path;
    lang::Int element;
  } cases[] = {
      {"battle/a", "battle/a", 0},        {"battle/a:3", "battle/a", 3},   {"battle/a:", "battle/a", 0},
      {"battle/a:x3", "battle/a", 0},     {"battle/a:3x", "battle/a", 3},  {"battle/a:4:7", "battle/a", 4},
      {"battle/a:4:x:y", "battle/a", 4},  {"battle/a::5", "battle/a", 0},  {"battle/a:-2", "battle/a", -2},
      {"battle/a:+2", "battle/a", 2},     {"battle/a:-", "battle/a", 0},   {":1", "", 1},
      {"battle/a:2147483647", "battle/a", 2147483647}, {"battle/a:-2147483648", "battle/a", -2147483647 - 1},
      {"battle/a:2147483648", "battle/a", 0}, {"battle/a:99999999999999999999", "battle/a", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ActionDslAssetKey::path(c.key), c.path) << c.key;
    EXPECT_EQ(ActionDslAssetKey::element(c.key), c.element) << c.key;
  }
}

// The category is read right after "character/", one folder and "/voice/". So "battle/skill_0" is
// not a skill voice, two folders before "voice" do not match, a backslash counts as a separator
// too, and "xcharacter" fails because the match starts at the beginning of the path.
TEST(VoiceVolumes, ChosenByTheFirstMatchingCategory) {
  struct Case {
    const char* path;
    double volume;
  } cases[] = {
      {"character/light/voice/words/u_kokowaittai", SoundConstants::VOICE_VOLUME_WORDS},
      {"character/alk/voice/home_3", SoundConstants::VOICE_VOLUME_HOME},
      {"character/alk/voice/skill_1", SoundConstants::VOICE_VOLUME_SKILL},
      {"character/alk/voice/win", SoundConstants::VOICE_VOLUME_WIN},
      {"character/alk/voice/join_2", SoundConstants::VOICE_VOLUME_JOIN},
      {"character/alk/voice/evolution", SoundConstants::VOICE_VOLUME_EVOLUTION},
      {"character/alk/voice/battle/skill_0", SoundConstants::VOICE_VOLUME_OTHER},
      {"character/a/b/voice/home_1", SoundConstants::VOICE_VOLUME_OTHER},
      {"character/a\\b/voice/home_1", SoundConstants::VOICE_VOLUME_OTHER},
      {"xcharacter/alk/voice/home", SoundConstants::VOICE_VOLUME_OTHER},
  };
  for (const auto& c : cases)
    EXPECT_EQ(vavuzav::asset::path::SoundEffectAssetPathTools::resolveVoiceVolume(c.path), c.volume) << c.path;
}

}  // namespace
