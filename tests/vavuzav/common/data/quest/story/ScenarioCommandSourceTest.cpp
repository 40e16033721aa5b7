// A scenario's characters, images and bookings: characters one per Text
// and CharacterIn command with repeats; images each once (a face asking
// for no face, or one face twice, fails with 3707; a face of two absent
// paths counts as found); bookings in their order, nothing after a failed
// face lookup; the scenario table booked first; a story quest's source
// made anew over its path.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/battle/EnemyFixtures.hpp"
#include "vavuzav/common/data/quest/story/ScenarioCommandSource.hpp"
#include "vavuzav/common/data/quest/story/StoryQuestLogicImpl.hpp"
#include "vavuzav/common/data/story/StoryTables.hpp"
#include "vavuzav/common/data/tutorial/support/TutorialAssets.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace st = vavuzav::common::data::story;
using vavuzav::common::data::quest::story::ScenarioCommandSource;
using Kind = st::ScenarioCommandKind;
using lang::None;
using lang::Some;
using vavuzav::error::ClientError;

// These helpers build one command each. A text without a voice still counts as an appearance of
// its character but books no sound.
Kind text(const char* who, lang::Option<std::string> voice = None) { return Kind::Text{{who, std::move(voice)}}; }
Kind in(const char* who, std::vector<std::string> faces) { return Kind::CharacterIn{{who, std::move(faces)}}; }
Kind face(const char* who, std::vector<std::string> faces) { return Kind::CharacterFace{{who, std::move(faces)}}; }
// A background without a path is a valid command and adds no image.
Kind background(lang::Option<std::string> path) { return Kind::Background{{std::move(path)}}; }

struct ScenarioCommandSourceTest : ::testing::Test {
  void SetUp() override {
    st::StoryCharacterValues aki;
    aki.name = "Aki";
    // The three lists run in parallel: the face at a position has the base and face image at the
    // same position. Smile and angry share one base image, and blank has neither image.
    aki.face = {"smile", "angry", "blank"};
    aki.base_image_path = {Some(std::string("aki/base")), Some(std::string("aki/base")), None};
    aki.face_image_path = {Some(std::string("aki/smile")), Some(std::string("aki/angry")), None};
    // Ren starts as a copy of Aki, so each list that should differ has to be replaced below.
    st::StoryCharacterValues ren = aki;
    ren.name = "Ren";
    // Smile is listed twice here, so asking Ren for it twice finds two entries: ren/base from the
    // first and ren/smile2 from the second. Aki lists it once, and the same request fails there
    // with 3707.
    ren.face = {"smile", "smile"};
    ren.base_image_path = {Some(std::string("ren/base")), None};
    ren.face_image_path = {None, Some(std::string("ren/smile2"))};
    assets->put<st::StoryCharacterTable>(
        {"id"}, std::vector<std::pair<vztest::Keyed, st::StoryCharacterValues>>{{{"aki"}, aki}, {{"ren"}, ren}});
  }
  // Each call puts its commands under the same path, so the tests finish with one source before
  // they make the next.
  ScenarioCommandSource source(const std::vector<Kind>& commands) {
    assets->putScenario("/scenario/s1", commands);
    return ScenarioCommandSource(vztest::scenarioPath("/scenario/s1"), assets);
  }
  // Sorts a copy, which leaves the order of the images open in the comparison. Repeats are kept,
  // so an image listed twice would still fail the test.
  static std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
  }
  std::shared_ptr<vztest::TutorialAssets> assets = std::make_shared<vztest::TutorialAssets>();
};

TEST_F(ScenarioCommandSourceTest, CharactersPerCommandAndImagesOnce) {
  const auto s = source({text("aki"), in("aki", {"smile"}), text("ren"), text("aki"), face("aki", {"angry", "blank"}),
                         in("ren", {"smile", "smile"}), background(Some(std::string("bg/room"))), background(None),
                         background(Some(std::string("bg/room"))), Kind::MessageWindowShow{}});
  // The five entries come from text aki, in aki, text ren, text aki and in ren, in command order.
  // The face change, the backgrounds and the message window add no character.
  EXPECT_EQ(s.getStoryCharacterIds(), (std::vector<std::string>{"aki", "aki", "ren", "aki", "ren"}));
  const auto characters = s.getStoryCharacters();
  ASSERT_EQ(characters.size(), 5u);
  EXPECT_EQ(characters[2].get_name(), "Ren");
  // "blank" has no paths and adds none; the shared base image is listed once.
  EXPECT_EQ(sorted(s.getImagePaths()),
            (std::vector<std::string>{"aki/angry", "aki/base", "aki/smile", "bg/room", "ren/base", "ren/smile2"}));
}

TEST_F(ScenarioCommandSourceTest, FacesNotAllFoundFail) {
  const struct {
    const char* name;
    Kind command;
  } cases[] = {
      {"no face asked", in("aki", {})},
      {"a face asked twice, listed once", face("aki", {"smile", "smile"})},
      {"a face the character lacks", in("aki", {"smile", "sad"})},
  };
  // A request fails as a whole: smile alone can be found for Aki, but together with sad it yields
  // no images at all.
  for (const auto& c : cases) {
    const auto s = source({c.command});
    const auto e = vztest::raised<ClientError>([&] { s.getImagePaths(); });
    ASSERT_TRUE(e) << c.name;
    EXPECT_EQ(e->code(), 3707) << c.name;
  }
  const auto s = source({in("aki", {"smile", "sad"})});
  // The message lists the faces as they were asked for, joined by a comma, and so includes smile,
  // which does exist.
  EXPECT_EQ(vztest::raised<ClientError>([&] { s.getImagePaths(); })->messageText(), "找不到角色aki脸smile,sad的图片。");
}

TEST_F(ScenarioCommandSourceTest, BookingsInOrder) {
  const auto s = source({text("aki", Some(std::string("voice/a1"))), text("aki"), Kind::Bgm{{"bgm/day"}},
                         Kind::BgmStop{}, Kind::BgmFadeIn{{"bgm/night"}}, Kind::BgmFadeOut{},
                         in("aki", {"smile"}), text("ren", Some(std::string("voice/r1")))});
  vztest::RecordingBuilder builder;
  // Both calls write to one builder, so the expected lines show the scenario table's booking ahead
  // of everything the second call adds.
  s.leadingResolvePathCollection(builder);
  s.resolvePathCollection(builder);
  // After the fixed bookings come the images, even though the character enters late in the
  // scenario. Voices and music follow in command order. The voiceless text, BgmStop and BgmFadeOut
  // leave no line.
  EXPECT_EQ(builder.lines, (std::vector<std::string>{
                               "master /scenario/s1 vavuzav.master.generated.ScenarioCommandTable", "book sounds 10",
                               "layout scene/general/animation/tap_icon", "ui scene/story_quest/story_quest",
                               "ui scene/story_quest/character_motion", "image aki/base", "image aki/smile",
                               "sound voice/a1", "bgm bgm/day", "bgm bgm/night", "sound voice/r1"}));

  // A failed face lookup leaves the first bookings made and makes no more.
  const auto failing = source({text("aki", Some(std::string("voice/a1"))), in("aki", {})});
  vztest::RecordingBuilder partial;
  EXPECT_TRUE(vztest::raised<ClientError>([&] { failing.resolvePathCollection(partial); }));
  // The four are the sound booking, the layout and the two ui entries. The voice is missing
  // although its command comes before the failing one, because images are looked up ahead of the
  // voices.
  EXPECT_EQ(partial.lines.size(), 4u);
}

TEST_F(ScenarioCommandSourceTest, StoryQuestMakesANewSourceOverItsValues) {
  vavuzav::common::data::quest::story::StoryQuestValues values;
  values.story_scenario_path = vztest::scenarioPath("/scenario/s1");
  values.story_outline = "Outline";
  values.story_movie_path = Some(vavuzav::asset::path::MovieAssetPath{"movie/op"});
  // This test puts no scenario into the assets. Building the quest and reading its outline, movie
  // and path still work, and the first question about characters fails with 8013.
  const vavuzav::common::data::quest::story::StoryQuestLogicImpl quest(values, assets);
  EXPECT_EQ(quest.get_outline(), "Outline");
  EXPECT_EQ(quest.get_moviePath(), Some(std::string("movie/op")));
  EXPECT_EQ(quest.get_movieUiScalePath(), None);
  // Two calls give two distinct objects, so a caller that wants to keep working with one source
  // has to hold on to the returned pointer.
  EXPECT_NE(quest.get_scenarioCommandSource(), quest.get_scenarioCommandSource());
  EXPECT_EQ(quest.get_scenarioCommandSource()->path, values.story_scenario_path);
  // Nothing is read until asked: the scenario table is not loaded.
  EXPECT_EQ(vztest::raised<ClientError>([&] { quest.getStoryCharacterIds(); })->code(), 8013);
}

}  // namespace
