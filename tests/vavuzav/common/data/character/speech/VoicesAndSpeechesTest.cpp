// A character's battle voices found by probing the voice store, and its
// home, evolution and join speeches with when each may be seen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lang/Show.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/character/GeneralCharacterLogic.hpp"
#include "vavuzav/common/data/character/speech/CharacterShortVoiceLogic.hpp"
#include "vavuzav/common/data/character/speech/CharacterSpeechRepository.hpp"
#include "vavuzav/common/data/character/speech/CharacterSpeechTable.hpp"
#include "vavuzav/common/data/character/support/CharacterFixture.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::character;
using namespace vavuzav::common::data::character::speech;
using vavuzav::error::ClientError;
using Paths = std::vector<std::string>;

// Full path of one of the hero's voices; the folder is named after the string id "hero" of the
// character row.
std::string voice(const std::string& name) { return "character/hero/voice/" + name; }

// The families are laid out to end in different ways: skill has a gap at 2, win has no number 0,
// and battle_start has more files than the limit of 512.
TEST(CharacterShortVoiceLogic, AFamilyIsNumberedFromZeroAndEndsAtTheFirstGapOrAt512) {
  const auto a = vztest::characterAssets();
  for (const auto* name : {"battle/skill_0", "battle/skill_1", "battle/skill_3", "battle/win_1", "battle/win_2",
                           "battle/outhole_0", "battle/power_flip_0", "battle/skill_ready"}) {
    a->voiceFiles.insert(voice(name));
  }
  // Files 0 to 599 exist, so only the limit can end this family, not a missing file.
  for (int n = 0; n < 600; ++n) a->voiceFiles.insert(voice("battle/battle_start_" + std::to_string(n)));
  const auto voices = std::make_shared<GeneralCharacterLogic>(1001, a)->getShortVoice();
  EXPECT_FALSE(voices->noNeedVoice());

  // The counter is set back just before the call, so it holds the probes of this one family.
  a->voiceProbes = 0;
  EXPECT_EQ(voices->get_skillVoicePaths(), (Paths{voice("battle/skill_0"), voice("battle/skill_1")}));
  EXPECT_EQ(a->voiceProbes, 3);  // each voice and the first missing number
  // win_1 and win_2 exist, but the walk starts at 0 and ends there at once.
  EXPECT_EQ(voices->get_winVoicePaths(), Paths{});
  EXPECT_EQ(voices->get_outholeVoicePaths(), Paths{voice("battle/outhole_0")});
  EXPECT_EQ(voices->get_powerFlipVoicePaths(), Paths{voice("battle/power_flip_0")});
  a->voiceProbes = 0;
  const auto start = voices->get_startVoicePaths();
  // Asserted rather than expected, because back() below needs a list that is not empty.
  ASSERT_EQ(start.size(), 512u);
  EXPECT_EQ(start.back(), voice("battle/battle_start_511"));
  EXPECT_EQ(a->voiceProbes, 512);  // number 512 is never asked for
  EXPECT_EQ(voices->get_skillReadyVoicePath(), lang::Some(voice("battle/skill_ready")));
  // The ready voice is a single path without a number. Taking its file away changes the next
  // answer, so the store is asked again at each call.
  a->voiceFiles.erase(voice("battle/skill_ready"));
  EXPECT_EQ(voices->get_skillReadyVoicePath(), lang::None);
  EXPECT_EQ(voices->generateVoicePaths("battle/win_"), Paths{});
}

// Muting hangs on the string id of the character row, so the test puts a row with such an id under
// the same character 1001.
TEST(CharacterShortVoiceLogic, AMutedCharacterHasNoVoicesAndProbesNothing) {
  const auto a = vztest::characterAssets();
  auto row = vztest::heroValues();
  row.string_id = "bishop_girl_smr20";
  vztest::putTable<CharacterTable>(
      *a, vztest::csvSource<CharacterValues>(
              {"#id", "string_id", "rarity", "race", "gender", "element", "character_tag", "speciality_type",
               "obtain_source", "max_evolution_level", "identity_character_id", "pedestal_image", "ability_1",
               "ability_2", "ability_3", "leader_ability", "action_skill"},
              {{{"1001"}, row}}));
  const std::string dir = "character/bishop_girl_smr20/voice/battle/";
  // Every family gets its number 0 and the ready voice its file, so an empty answer below can only
  // come from muting, not from missing files.
  for (const auto* name : {"win_0", "battle_start_0", "skill_0", "power_flip_0", "outhole_0", "skill_ready"}) {
    a->voiceFiles.insert(dir + name);
  }
  const CharacterShortVoiceLogic voices(1001, a);
  // Set back after the constructor, so the zero expected below speaks for the getters alone.
  a->voiceProbes = 0;
  EXPECT_TRUE(voices.noNeedVoice());
  // The braces call all five getters before the loop body first runs, and each of them must come
  // back empty.
  for (const auto& family : {voices.get_winVoicePaths(), voices.get_startVoicePaths(), voices.get_skillVoicePaths(),
                             voices.get_powerFlipVoicePaths(), voices.get_outholeVoicePaths()}) {
    EXPECT_EQ(family, Paths{});
  }
  EXPECT_EQ(voices.get_skillReadyVoicePath(), lang::None);
  EXPECT_EQ(a->voiceProbes, 0);
  // Probing a prefix by hand is not muted.
  EXPECT_EQ(voices.generateVoicePaths("battle/win_"), Paths{dir + "win_0"});
}

TEST(CharacterShortVoiceLogic, ACharacterWithoutRowFailsWhenBuilt) {
  // 1002 has a text row but no character row, and the constructor already fails on that, before
  // any voice is asked for.
  const auto e = vztest::raised<ClientError>([&] { CharacterShortVoiceLogic(1002, vztest::characterAssets()); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 8013);
}

// As the cases below show, constraint 0 is viewable at level 0 only, 1 from level 1 on, and 2 both
// before and after evolution.
CharacterSpeechValues speechHome(lang::Int constraint, std::string body, lang::Option<std::string> voice = lang::None) {
  return {CharacterSpeechKind::Home{{constraint}}, std::move(body), std::move(voice)};
}
CharacterSpeechValues evolution(lang::Int level, std::string body) {
  return {CharacterSpeechKind::Evolution{{level}}, std::move(body), lang::None};
}
CharacterSpeechValues speechJoin(std::string body) { return {CharacterSpeechKind::Join{}, std::move(body), lang::None}; }

// The hero's speech rows as given.
std::shared_ptr<vztest::AbilityAssets> speechAssets(const std::vector<CharacterSpeechValues>& rows) {
  // All given rows share the key 1001, and the table keeps them as a list in the given order,
  // which the order checks below rely on.
  const auto a = vztest::characterAssets();
  std::vector<std::pair<std::vector<std::string>, CharacterSpeechValues>> keyed;
  for (const auto& r : rows) keyed.push_back({{"1001"}, r});
  // A row of another character keeps the table from being empty when no rows are given, and would
  // show up in the results if rows were not picked by id.
  keyed.push_back({{"1"}, speechJoin("someone else")});
  a->put<CharacterSpeechTable>(vztest::csvSource<CharacterSpeechValues>({"#id", "kind", "speech", "voice_path"}, keyed));
  return a;
}

// Released and viewable are separate answers: a home line with constraint 0 stays released at
// level 1 but is no longer viewable there.
TEST(Speech, ReleaseAndVisibilityByKindAndEvolutionLevel) {
  struct Case {
    CharacterSpeechValues row;
    lang::Int level;
    bool released;
    bool viewable;
  };
  const std::vector<Case> cases = {
      {speechHome(0, "h"), 0, true, true},       {speechHome(0, "h"), 1, true, false},      {speechHome(1, "h"), 0, false, false},
      {speechHome(1, "h"), 1, true, true},       {speechHome(1, "h"), 2, true, true},       {speechHome(2, "h"), 0, true, true},
      {speechHome(2, "h"), 3, true, true},       {speechHome(3, "h"), 0, false, false},     {evolution(2, "e"), 1, false, false},
      {evolution(2, "e"), 2, true, true},  {evolution(2, "e"), 3, true, true},  {speechJoin("j"), 0, true, true},
      {evolution(0, "e"), 0, true, true},
  };
  const auto character = std::make_shared<const GeneralCharacterLogic>(1001, vztest::characterAssets());
  for (const auto& c : cases) {
    // The speech is built straight from the row, so no speech table is needed in these assets.
    const Speech s(character, c.row);
    EXPECT_EQ(s.hasReleased(c.level), c.released) << lang::show(c.row) << " at " << c.level;
    EXPECT_EQ(s.isViewable(c.level), c.viewable) << lang::show(c.row) << " at " << c.level;
  }
  // Only the evolution kind carries a level of its own; a home line answers None, even though its
  // constraint depends on evolution.
  EXPECT_EQ(Speech(character, evolution(2, "e")).get_evolutionLevel(), lang::Some(lang::Int{2}));
  EXPECT_EQ(Speech(character, speechHome(0, "h")).get_evolutionLevel(), lang::None);

  // Building a speech with a negative level succeeds. The level is checked when it is read, so
  // each of the three readers below raises the same error.
  const Speech negative(character, evolution(-1, "e"));
  for (const auto& read : std::vector<std::function<void()>>{[&] { negative.get_evolutionLevel(); },
                                                             [&] { negative.hasReleased(5); },
                                                             [&] { negative.isViewable(5); }}) {
    const auto e = vztest::raised<ClientError>(read);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 2027);
    EXPECT_EQ(e->messageText(), "角色进化等级必须在0以上 value:-1");
  }

  const Speech voiced(character, speechHome(0, "h", lang::Some(std::string("home_1"))));
  EXPECT_TRUE(voiced.hasVoice());
  // The row holds only "home_1"; the speech puts the voice folder of its character in front.
  EXPECT_EQ(voiced.voicePath, lang::Some(voice("home_1")));
  EXPECT_EQ(voiced.get_body(), "h");
  EXPECT_FALSE(Speech(character, speechJoin("j")).hasVoice());
}

TEST(CharacterSpeechRepository, HomeEvolutionAndJoinLinesInTableOrder) {
  // The kinds are mixed and some levels repeat, so each list below has to filter by kind and still
  // keep the table order.
  const auto a = speechAssets({speechHome(1, "after"), evolution(1, "e1 first"), speechHome(0, "before"), speechHome(2, "always"),
                               evolution(2, "e2"), evolution(1, "e1 second"), speechJoin("j1"), speechJoin("j2")});
  const auto atZero = std::make_shared<GeneralCharacterLogic>(1001, a)->getSpeechRepositoryOfEvolutionLevel(0);
  EXPECT_EQ(atZero->characterId, 1001);
  EXPECT_EQ(atZero->evolutionLevel, 0);
  const auto bodies = [](const Speeches& list) {
    std::vector<std::string> out;
    for (const auto& s : list) out.push_back(s->get_body());
    return out;
  };
  // This list takes no account of the evolution level: "after" is in it although it cannot be
  // viewed at level 0.
  EXPECT_EQ(bodies(atZero->getAllHomeSpeeches()), (std::vector<std::string>{"after", "before", "always"}));
  // Equal addresses show that the list is built once and handed out by reference.
  EXPECT_EQ(&atZero->getAllHomeSpeeches(), &atZero->getAllHomeSpeeches());
  EXPECT_EQ(bodies(atZero->getViewableHomeSpeeches()), (std::vector<std::string>{"before", "always"}));
  EXPECT_EQ(atZero->getViewableHomeSpeeches()[0], atZero->getAllHomeSpeeches()[1]);  // the cached speeches
  const CharacterSpeechRepository atOne(1001, 1, a);
  // One level up the two constrained lines change places: "after" comes in, "before" drops out,
  // and "always" stays.
  EXPECT_EQ(bodies(atOne.getViewableHomeSpeeches()), (std::vector<std::string>{"after", "always"}));

  // The repository stands at level 0 and still lists the lines of levels 1 and 2.
  EXPECT_EQ(bodies(atZero->getAllEvolutionSpeeches()), (std::vector<std::string>{"e1 first", "e2", "e1 second"}));
  // Two rows have level 1, and the first in table order is taken.
  EXPECT_EQ(atZero->getSpecificEvolutionSpeech(1)->get_body(), "e1 first");
  EXPECT_EQ(atZero->getSpecificEvolutionSpeech(2), atZero->getAllEvolutionSpeeches()[1]);
  const auto none = vztest::raised<ClientError>([&] { atZero->getSpecificEvolutionSpeech(3); });
  ASSERT_TRUE(none);
  EXPECT_EQ(none->code(), 2265);
  EXPECT_EQ(none->messageText(), "对应进化等级3的进化台词不存在");

  const auto first = atZero->getJoinSpeech();
  EXPECT_EQ(first->get_body(), "j1");
  // Both speeches come from the same row "j1", so only the pointers differ. Join speeches are not
  // cached as the home and evolution ones are.
  EXPECT_NE(atZero->getJoinSpeech(), first);  // a new speech at every call
}

// A line that cannot be found raises an error rather than giving an empty list or a null speech.
TEST(CharacterSpeechRepository, MissingLinesAndNegativeEvolutionLevels) {
  struct Case {
    std::string what;
    std::vector<CharacterSpeechValues> rows;
    std::function<void(const CharacterSpeechRepository&)> ask;
    lang::Int code;
    std::string message;
  };
  // The first case has a home line, but its constraint 1 hides it at level 0, so the viewable list
  // would be empty. In the third the search meets the row of level -1 before the match and fails
  // on it.
  const std::vector<Case> cases = {
      {"no home line viewable before evolution", {speechHome(1, "after"), speechJoin("j")},
       [](const auto& r) { r.getViewableHomeSpeeches(); }, 2265, "ID: 1001角色的主城台词不存在"},
      {"no join line", {speechHome(0, "h")}, [](const auto& r) { r.getJoinSpeech(); }, 2265, "1001的加入台词不存在"},
      {"a negative level before the one asked for", {evolution(-1, "bad"), evolution(1, "good")},
       [](const auto& r) { r.getSpecificEvolutionSpeech(1); }, 2027, "角色进化等级必须在0以上 value:-1"},
  };
  for (const auto& c : cases) {
    // Built outside the check on purpose: construction must succeed even with a negative level in
    // the rows, and only the question asked may fail.
    const CharacterSpeechRepository r(1001, 0, speechAssets(c.rows));
    const auto e = vztest::raised<ClientError>([&] { c.ask(r); });
    ASSERT_TRUE(e) << c.what;
    EXPECT_EQ(e->code(), c.code) << c.what;
    EXPECT_EQ(e->messageText(), c.message) << c.what;
  }
  // A negative level after the match is never read; a failed walk leaves
  // the repository usable.
  const CharacterSpeechRepository later(1001, 0, speechAssets({evolution(1, "good"), evolution(-1, "bad")}));
  EXPECT_EQ(later.getSpecificEvolutionSpeech(1)->get_body(), "good");
  // Looking for level 2 goes past "good" and reads the row of level -1, which raises the error.
  EXPECT_TRUE(vztest::raised<ClientError>([&] { later.getSpecificEvolutionSpeech(2); }));
  EXPECT_EQ(later.getSpecificEvolutionSpeech(1)->get_body(), "good");

  // A character the speech table does not hold.
  const auto noRows = vztest::raised<ClientError>([&] { CharacterSpeechRepository(1001, 0, speechAssets({})); });
  ASSERT_TRUE(noRows);
  EXPECT_EQ(noRows->code(), 8601);
}

}  // namespace
