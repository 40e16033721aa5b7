// The rules the master table catalogue keeps over all of its entries, and
// which files a table is opened from.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

#include "lang/Regex.hpp"
#include "vavuzav/common/tools/TypeTools.hpp"
#include "vavuzav/master/generated/MasterSummary.hpp"

namespace {

using vavuzav::common::tools::TypeTools;
using vavuzav::master::generated::MasterSummary;

// The catalogue's maps are keyed by the raw form of the full class name, so tests have to look
// tables up through the same conversion.
std::string key(const std::string& tableClass) { return TypeTools::rawClassName("vavuzav.master.generated." + tableClass); }

// The class rule written out independently: the file name's words, each
// with a capital initial, then "Table".
std::string expectedClass(const std::string& path) {
  // For "/analytics/adjust_event" the directory is dropped, the underscore is skipped and raises
  // the next letter, and the result ends in "AdjustEventTable". The directory has no influence on
  // the class name.
  std::string out = "vavuzav.master.generated.";
  bool up = true;
  for (char c : path.substr(path.rfind('/') + 1)) {
    if (c == '_') {
      up = true;
      continue;
    }
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char may hold.
    out += up ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    up = false;
  }
  return out + "Table";
}

TEST(MasterSummary, MainPathsFollowThePathAndClassRules) {
  const auto& paths = MasterSummary::paths();
  ASSERT_EQ(paths.size(), 255u);
  // Two to four segments, each of lower-case words joined by single underscores. Digits, capitals,
  // and doubled or trailing underscores do not match.
  const lang::Regex shape("(/[a-z]+(_[a-z]+)*){2,4}");
  std::map<int, int> byDepth;
  std::set<std::string> directories;
  for (const auto& [k, e] : paths) {
    const std::string& path = e.value.path;
    EXPECT_TRUE(shape.matchesWhole(path)) << path;
    EXPECT_EQ(e.value.clazz.name(), expectedClass(path)) << path;
    EXPECT_EQ(k, TypeTools::rawClassName(e.value.clazz.name()));
    // The depth is the number of directories above the file: "/string/ui_string" has two slashes
    // and counts as 1. With the shape above, depths run from 1 to 3.
    ++byDepth[static_cast<int>(std::count(path.begin(), path.end(), '/')) - 1];
    directories.insert(path.substr(0, path.rfind('/')));
  }
  // The three groups add up to the 255 tables asserted above (159 + 83 + 13), so a table added to
  // the catalogue changes both figures.
  EXPECT_EQ(byDepth, (std::map<int, int>{{1, 159}, {2, 83}, {3, 13}}));
  EXPECT_EQ(directories.size(), 59u);
}

TEST(MasterSummary, PartsFollowThePartRuleAndAllPathsDiffer) {
  const auto& paths = MasterSummary::paths();
  std::set<std::string> all;
  for (const auto& [k, e] : paths) all.insert(e.value.path);
  std::set<std::string> iosDirectories;
  // The maps are passed by address so that the tuples do not copy them. Both kinds of part file go
  // through the same checks, differing in suffix and expected count.
  for (const auto& [map, suffix, count] :
       {std::tuple{&MasterSummary::bundledPaths(), std::string("_bundled"), 5u},
        std::tuple{&MasterSummary::iosBundledPaths(), std::string("_iosbundled"), 71u}}) {
    EXPECT_EQ(map->size(), count);
    for (const auto& [k, e] : *map) {
      // A part belongs to a table that also has a main file, under the same key. The assertion has
      // to stop the test here, since the lines below dereference the iterator.
      const auto main = paths.find(k);
      ASSERT_NE(main, paths.end()) << k;
      EXPECT_EQ(e.value.clazz, main->second.value.clazz);
      EXPECT_EQ(e.value.path, main->second.value.path + suffix);
      all.insert(e.value.path);
      if (suffix == "_iosbundled") iosDirectories.insert(e.value.path.substr(0, e.value.path.rfind('/')));
    }
  }
  // 255 main paths, 5 bundled and 71 iosbundled make 331. The set drops duplicates, so reaching
  // the full sum proves that no two files share a path.
  EXPECT_EQ(all.size(), 331u);
  EXPECT_EQ(iosDirectories.size(), 26u);
}

TEST(MasterSummary, FilesPerTable) {
  // How many tables have which files: main only, main and tutorial part,
  // main and package part, all three.
  std::map<std::size_t, int> byCount;
  std::set<std::string> withBothParts;
  int tutorialOnly = 0;
  for (const auto& [k, e] : MasterSummary::paths()) {
    // With true as second argument the main file is included and comes first, so the list has at
    // least one path for each catalogued table.
    const auto files = MasterSummary::filePathsOf(k, true);
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(files.front(), e.value.path);
    ++byCount[files.size()];
    if (files.size() == 3) withBothParts.insert(k);
    // A table with two files has the main one and one part; finding its key in the iosbundled map
    // tells which part that is.
    if (files.size() == 2 && MasterSummary::iosBundledPaths().contains(k)) ++tutorialOnly;
  }
  // The tables add up to 183 + 68 + 4 = 255, and the files to 183 + 2 * 68 + 3 * 4 = 331, the
  // number of distinct paths. A new part file moves a table from one group to the next.
  EXPECT_EQ(byCount, (std::map<std::size_t, int>{{1, 183}, {2, 68}, {3, 4}}));
  EXPECT_EQ(tutorialOnly, 67);
  // The 68th table with two files, the one that the count of 67 leaves out: its part is the
  // bundled one.
  EXPECT_EQ(MasterSummary::filePathsOf(key("AdjustEventTable"), true),
            (std::vector<std::string>{"/analytics/adjust_event", "/analytics/adjust_event_bundled"}));
  // These four account for the rest of both part maps: 1 + 4 = 5 bundled and 67 + 4 = 71
  // iosbundled.
  EXPECT_EQ(withBothParts, (std::set<std::string>{key("BgmAssetTable"), key("SoundEffectAssetTable"),
                                                  key("UiStringTable"), key("VoiceAssetTable")}));
}

TEST(MasterSummary, FilesBeforeAndAfterTheTutorialDownload) {
  EXPECT_EQ(MasterSummary::filePathsOf(key("UiStringTable"), true),
            (std::vector<std::string>{"/string/ui_string", "/string/ui_string_bundled", "/string/ui_string_iosbundled"}));
  // With false the main file is left out while the parts keep their order, bundled before
  // iosbundled.
  EXPECT_EQ(MasterSummary::filePathsOf(key("UiStringTable"), false),
            (std::vector<std::string>{"/string/ui_string_bundled", "/string/ui_string_iosbundled"}));
  EXPECT_EQ(MasterSummary::filePathsOf(key("CharacterTable"), false),
            (std::vector<std::string>{"/character/character_iosbundled"}));
  // A catalogued table without parts has no file at all to open in this state, and the answer is
  // an empty list.
  EXPECT_TRUE(MasterSummary::filePathsOf(key("GachaTable"), false).empty());
  // Tables reached by run-time entries alone are not catalogued.
  for (const char* t : {"GachaOddsTable", "GachaRarityOddsTable", "EquipmentGachaOddsTable", "ScenarioCommandTable"}) {
    EXPECT_FALSE(MasterSummary::paths().contains(key(t))) << t;
    // An unknown key also yields an empty list and no exception, so emptiness alone does not tell
    // whether a table is catalogued.
    EXPECT_TRUE(MasterSummary::filePathsOf(key(t), true).empty()) << t;
  }
}

TEST(MasterSummary, MasterFileNames) {
  // The path brings its own leading slash, so "master" is put in front without a separator.
  EXPECT_EQ(MasterSummary::masterFileName("/ability/ability"), "master/ability/ability.orderedmap");
  EXPECT_EQ(MasterSummary::masterFileName("/battle/boss/funnel/tentacle"), "master/battle/boss/funnel/tentacle.orderedmap");
}

}  // namespace
