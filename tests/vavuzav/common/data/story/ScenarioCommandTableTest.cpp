// Scenario files as they are stored: a command cell written by hand reads
// into its command, rows keep their play order, and a file whose counts
// pass the bounds (scenarios, commands, faces of a command) is refused as
// a corrupt file before its rows are used.
#include <gtest/gtest.h>

#include <string>

#include "support/Raised.hpp"
#include "vavuzav/common/data/story/ScenarioCommandTable.hpp"
#include "vavuzav/common/data/tutorial/support/TutorialAssets.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace st = vavuzav::common::data::story;
using Kind = st::ScenarioCommandKind;

// Feeds scenario CSV text to a fake asset store and reads it back as typed commands. Each test
// first puts a source under a path and then calls commandsOf, which fetches the table for that
// path and picks out the scenario with the same key. The fixture holds the last scenario read, so
// the returned reference lasts until the next call of commandsOf. One test checks the parsed
// cells, the other the limits on counts.
struct ScenarioCommandTableTest : ::testing::Test {
  const st::ScenarioCommands& commandsOf(const std::string& path) {
    auto table = std::dynamic_pointer_cast<st::ScenarioCommandTable>(
        assets->getMasterTableWithPath(vztest::scenarioPath(path).value));
    // The table pointer is local to this function, so the commands are kept in a member; returning
    // a reference without it could leave the caller with a destroyed object.
    held = table->get_data().get(path);
    return *held;
  }
  std::shared_ptr<vztest::TutorialAssets> assets = std::make_shared<vztest::TutorialAssets>();
  std::shared_ptr<const st::ScenarioCommands> held;
};

TEST_F(ScenarioCommandTableTest, HandWrittenCellsReadInPlayOrder) {
  // Positions out of key order in the file keep the file's order.
  assets->putScenarioSource("/scenario/s1",
                            "#path,#position,command\n"
                            "/scenario/s1,0,\"CharacterIn((aki,[smile,'wry, grin']))\"\n"
                            "/scenario/s1,1,\"Text((aki,))\"\n"
                            "/scenario/s1,2,\"Text((aki,voice/a1))\"\n"
                            "/scenario/s1,3,ScreenShakeStop\n"
                            "/scenario/s1,4,\"Background(())\"\n");
  const auto& commands = commandsOf("/scenario/s1");
  ASSERT_EQ(commands.length(), 5);
  const auto& in = commands.getByIndex(0).get()->command.as<Kind::CharacterIn>().value;
  EXPECT_EQ(in.character_in_id, "aki");
  // The quoted face holds a comma and must stay one entry, so the list has two faces and not
  // three.
  EXPECT_EQ(in.character_in_face, (std::vector<std::string>{"smile", "wry, grin"}));
  // An omitted value after the comma reads as None, not as an empty path; the next row has the
  // same command with the path given.
  EXPECT_EQ(commands.getByIndex(1).get()->command.as<Kind::Text>().value.text_voice_path, lang::None);
  EXPECT_EQ(commands.getByIndex(2).get()->command.as<Kind::Text>().value.text_voice_path,
            lang::Some(std::string("voice/a1")));
  EXPECT_TRUE(commands.getByIndex(3).get()->command.is<Kind::ScreenShakeStop>());
  EXPECT_EQ(commands.getByIndex(4).get()->command.as<Kind::Background>().value.background_path, lang::None);
}

TEST_F(ScenarioCommandTableTest, CountsPastTheBoundsAreRefused) {
  std::string tooManyCommands = "#path,#position,command\n";
  // The loop includes the bound itself, so it writes MAX_COMMANDS + 1 rows, the smallest count
  // that must be refused. The face and scenario loops below go one past their bounds in the same
  // way.
  for (lang::Int i = 0; i <= st::ScenarioCommandTable::MAX_COMMANDS; ++i) {
    tooManyCommands += "/scenario/long," + std::to_string(i) + ",MessageWindowShow\n";
  }
  std::string tooManyFaces = "#path,#position,command\n/scenario/faces,0,\"CharacterIn((aki,[";
  // The first face has no comma before it, so the list contains exactly MAX_FACES + 1 names and no
  // empty entry.
  for (std::size_t i = 0; i <= st::ScenarioCommandTable::MAX_FACES; ++i) tooManyFaces += (i ? ",f" : "f");
  tooManyFaces += "]))\"\n";
  std::string tooManyScenarios = "#path,#position,command\n";
  for (lang::Int i = 0; i <= st::ScenarioCommandTable::MAX_SCENARIOS; ++i) {
    tooManyScenarios += "/scenario/s" + std::to_string(i) + ",0,MessageWindowHide\n";
  }
  // The last case asks for /scenario/s0, which has a single command of its own; it is refused
  // because the file around it holds too many scenarios.
  const struct {
    const char* path;
    std::string csv;
  } cases[] = {{"/scenario/long", tooManyCommands},
               {"/scenario/faces", tooManyFaces},
               {"/scenario/s0", tooManyScenarios}};
  for (const auto& c : cases) {
    assets->putScenarioSource(c.path, c.csv);
    // The failure may come from any step inside commandsOf; what is fixed is that no commands are
    // returned and the code is 7052.
    const auto e = vztest::raised<vavuzav::error::ClientError>([&] { commandsOf(c.path); });
    ASSERT_TRUE(e) << c.path;
    EXPECT_EQ(e->code(), 7052) << c.path;
  }
  // At the bound itself a scenario reads.
  std::string atBound = "#path,#position,command\n";
  // The strict comparison stops at exactly MAX_COMMANDS rows. Together with the refused file one
  // row longer, this pins the limit as inclusive.
  for (lang::Int i = 0; i < st::ScenarioCommandTable::MAX_COMMANDS; ++i) {
    atBound += "/scenario/full," + std::to_string(i) + ",MessageWindowShow\n";
  }
  assets->putScenarioSource("/scenario/full", atBound);
  EXPECT_EQ(commandsOf("/scenario/full").length(), st::ScenarioCommandTable::MAX_COMMANDS);
}

}  // namespace
