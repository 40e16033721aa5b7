// The join movie's view of an owned character: the special pixel art by
// rarity and kind of join, the join speech, the sound effects shared with
// the sound table, and the full shot of evolution level 0.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/character/OwnedCharacterLogic.hpp"
#include "vavuzav/common/data/character/joinMovie/CharacterGachaSoundTable.hpp"
#include "vavuzav/common/data/character/joinMovie/GeneralJoinCharacterSource.hpp"
#include "vavuzav/common/data/character/speech/CharacterSpeechTable.hpp"
#include "vavuzav/common/data/character/support/OwnedFixture.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::character;
using namespace vavuzav::common::data::character::joinMovie;
namespace sp = vavuzav::common::data::character::speech;
using vavuzav::error::ClientError;
using Kind = JoinMovieKind;

// Makes a speech row of the join kind; lang::None as the voice means a line that is shown without
// a voice file.
sp::CharacterSpeechValues join(std::string body, lang::Option<std::string> voice) {
  return {sp::CharacterSpeechKind::Join{}, std::move(body), std::move(voice)};
}
// Makes a row of another kind, used to check that a source passes over lines that are not join
// lines.
sp::CharacterSpeechValues home(std::string body) {
  return {sp::CharacterSpeechKind::Home{{2}}, std::move(body), lang::Some(std::string("home_0"))};
}

using SoundRows = std::vector<std::pair<std::vector<std::string>, CharacterGachaSoundValues>>;

// The hero (1001) owned at the given rarity, nicknamed "Brave", with the
// given speech rows; its sound effects are keys 2 ("se/a", "se/b") and 0
// ("se/c"), in that stored order; 2004 has key 1 ("se/d").
struct JoinWorld {
  vztest::OwnedWorld w;

  // The default speeches put a home line before two join lines, so a source that took the first
  // row of any kind, or the last join row, would fail the text test. Key 2 is stored before key 0
  // so that sorting the sound keys would show as well.
  explicit JoinWorld(
      lang::Int rarity = 5,
      const std::vector<sp::CharacterSpeechValues>& speeches = {home("hi"),
                                                                join("Here I am!", lang::Some(std::string("join_0"))),
                                                                join("later line", lang::None)},
      const SoundRows& sounds = {
          {{"1001", "2"}, {"se/a"}}, {{"1001", "2"}, {"se/b"}}, {{"1001", "0"}, {"se/c"}}, {{"2004", "1"}, {"se/d"}}}) {
    auto hero = vztest::heroValues();
    hero.rarity = rarity;
    vztest::putTable<CharacterTable>(
        *w.assets, vztest::csvSource<CharacterValues>(
                       {"#id", "string_id", "rarity", "race", "gender", "element", "character_tag", "speciality_type",
                        "obtain_source", "max_evolution_level", "identity_character_id", "pedestal_image", "ability_1",
                        "ability_2", "ability_3", "leader_ability", "action_skill"},
                       {{{"1001"}, hero}}));
    vztest::putTable<CharacterTextTable>(
        *w.assets, vztest::csvSource<CharacterTextValues>(
                       {"#id", "name", "nickname", "description", "voice_actor"},
                       {{{"1001"}, {"Hero", lang::Some(std::string("Brave")), lang::None, lang::None}}}));
    // All speech rows get the same key "1001" and keep the order of the argument; which join line
    // counts as the first depends on that order.
    std::vector<std::pair<std::vector<std::string>, sp::CharacterSpeechValues>> keyed;
    for (const auto& s : speeches) keyed.push_back({{"1001"}, s});
    w.assets->put<sp::CharacterSpeechTable>(
        vztest::csvSource<sp::CharacterSpeechValues>({"#id", "kind", "speech", "voice_path"}, keyed));
    w.assets->put<CharacterGachaSoundTable>(
        vztest::csvSource<CharacterGachaSoundValues>({"#id", "#key", "sound"}, sounds));
    w.add(1001);
  }

  // Builds a new source on each call. The join line is looked up while the source is being built,
  // so a character without one fails here and not in a later getter.
  GeneralJoinCharacterSource source(Kind kind) const {
    return GeneralJoinCharacterSource(w.owned(1001), w.assets, kind);
  }
};

// Flattens a sound table to "key:sound" strings in the order the table reports its keys, so one
// comparison checks keys, rows and both orders. The result of get is dereferenced unchecked, which
// holds because the keys come from the same table.
std::vector<std::string> soundsOf(const CharacterGachaSounds& table) {
  std::vector<std::string> out;
  for (const auto& key : table.rawKeys()) {
    for (const auto& row : *table.get(key)) out.push_back(std::to_string(key) + ":" + row.sound);
  }
  return out;
}

// The special art needs a rarity of at least 4 and a join that is not a duplicate: rarity 4 with
// NewEntry uses it, while rarity 5 with Duplicated and rarity 3 with NewEntry do not. Timeline and
// animation share one path, so they must switch together.
TEST(GeneralJoinCharacterSource, SpecialPixelArtByRarityAndKindOfJoin) {
  const std::string normal = "character/hero/pixelart/pixelart";
  const std::string special = "character/hero/pixelart/special";
  struct Case {
    lang::Int rarity;
    Kind kind;
    bool special;
  };
  const std::vector<Case> cases = {
      {5, Kind::NewEntry, true},    {5, Kind::Reentry, true},        {5, Kind::TutorialLight, true},
      {5, Kind::Duplicated, false}, {4, Kind::NewEntry, true},       {4, Kind::Reentry, true},
      {4, Kind::Duplicated, false}, {3, Kind::NewEntry, false},      {3, Kind::Reentry, false},
      {3, Kind::Duplicated, false}, {3, Kind::TutorialLight, false},
  };
  for (const auto& c : cases) {
    // The rarity is part of the character's master row, so each case needs a world of its own,
    // while the kind is given to the source alone.
    const JoinWorld world(c.rarity);
    const auto s = world.source(c.kind);
    const auto label = "rarity " + std::to_string(c.rarity) + " kind " + std::to_string(static_cast<int>(c.kind));
    EXPECT_EQ(s.useSpecial(), c.special) << label;
    EXPECT_EQ(s.getPixelArtTimelinePath(), c.special ? special : normal) << label;
    EXPECT_EQ(s.getPixelArtAnimationPath(), c.special ? special : normal) << label;
    EXPECT_EQ(s.get_rarity(), c.rarity) << label;
    EXPECT_EQ(s.get_joinMovieKind(), c.kind) << label;
  }
}

// The speech body is taken over as stored, but the voice gets the character's voice folder in
// front: "join_0" becomes "character/hero/voice/join_0".
TEST(GeneralJoinCharacterSource, ReadsTheFirstJoinLineAndTheCharactersTexts) {
  const JoinWorld world;
  const auto s = world.source(Kind::NewEntry);
  EXPECT_EQ(s.get_speechBody(), "Here I am!");
  EXPECT_EQ(s.get_speechVoicePath(), lang::Some(std::string("character/hero/voice/join_0")));
  EXPECT_EQ(s.get_name(), "Hero");
  EXPECT_EQ(s.get_nickname(), lang::Some(std::string("Brave")));

  // A join line without voice has no voice path.
  const JoinWorld silent(5, {join("quiet", lang::None)});
  EXPECT_EQ(silent.source(Kind::NewEntry).get_speechVoicePath(), lang::None);
}

// The character does have a speech row here, of the home kind, so the failure comes from finding
// no join line and not from an id that is absent from the table. The message carries the
// character's id.
TEST(GeneralJoinCharacterSource, ACharacterWithoutJoinLineBuildsNoSource) {
  const JoinWorld world(5, {home("hi")});
  const auto e = vztest::raised<ClientError>([&] { world.source(Kind::NewEntry); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2265);
  EXPECT_EQ(e->messageText(), "1001的加入台词不存在");
}

// Compares pointers, not contents: a source hands out the sound table's entry itself without
// copying it. Since it is shared, code that changed it through one source would change it for the
// other source and for the master table.
TEST(GeneralJoinCharacterSource, SoundEffectsAreTheTablesOwnEntrySharedBetweenSources) {
  const JoinWorld world;
  const auto first = world.source(Kind::NewEntry);
  // A different kind of join is used on purpose, to show that the sounds do not depend on it.
  const auto second = world.source(Kind::Duplicated);
  const vavuzav::master::runtime::ILogicAssetContainer& assets = *world.w.assets;
  const auto entry = assets.getMasterTable<CharacterGachaSoundTable>()->get_data().get(1001);

  EXPECT_EQ(first.get_soundTable().get(), entry.get());
  EXPECT_EQ(second.get_soundTable().get(), entry.get());
  // Keys in stored order, rows in table order under each key.
  EXPECT_EQ(soundsOf(*first.get_soundTable()), (std::vector<std::string>{"2:se/a", "2:se/b", "0:se/c"}));
}

TEST(GeneralJoinCharacterSource, ACharacterWithoutSoundsHasAnEmptyTable) {
  // Covers two ways of having no sounds: a table with rows for another character, and a table with
  // no rows at all. Both must give a table that is not null and has length 0, so callers can walk
  // it without a null check.
  for (const auto& sounds : {SoundRows{{{"2004", "1"}, {"se/d"}}}, SoundRows{}}) {
    const JoinWorld world(5, {join("Here I am!", lang::None)}, sounds);
    const auto s = world.source(Kind::NewEntry);
    ASSERT_NE(s.get_soundTable(), nullptr);
    EXPECT_EQ(s.get_soundTable()->length(), 0);
    EXPECT_FALSE(s.get_soundTable()->exists(1001));
  }
}

// Levels 0 and 2 get rows that differ in every number, so reading the row of the current level
// would return 500/600 at scale 0.5 and fail the test.
TEST(GeneralJoinCharacterSource, TheFullShotIsThatOfEvolutionLevelZeroAtAnyLevel) {
  JoinWorld world;
  world.w.assets->put<FullShotImageAttributeTable>(vztest::csvSource<FullShotImageAttributeValues>(
      {"#id", "#level", "pivot_x", "pivot_y", "scale", "face_x", "face_y"},
      {{{"1001", "0"}, {300, 400, 0.75, 30, 40}}, {{"1001", "2"}, {500, 600, 0.5, 10, 20}}}));
  world.w.owned(1001)->applyEvolutionLevel({2});
  const auto s = world.source(Kind::NewEntry);
  // Makes sure that the level was really raised and is visible through a newly fetched character;
  // otherwise the expectation below would hold trivially at level 0.
  ASSERT_EQ(world.w.owned(1001)->evolutionLevel, 2);
  EXPECT_EQ(s.getFullShotImagePathWithAttributeWithoutEvolution(),
            (image::FullShotImagePathWithAttribute{"character/hero/ui/full_shot_1440_1920_0", 300, 400, 0.75, 30, 40}));
}

}  // namespace
