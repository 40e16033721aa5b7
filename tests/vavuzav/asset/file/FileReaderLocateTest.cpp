// Where the file reader looks: the candidate locations of every read kind,
// scale and tutorial kind, the existence cache, the bundle lists, and the
// refusal of paths that would leave their root.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vavuzav/asset/file/support/ReaderSetup.hpp"
#include "vavuzav/asset/path/AssetPathTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using vztest::assetfile::FileReader;
using vztest::assetfile::ImageScale;
using vztest::assetfile::ReaderSetup;

// Gives the name a file has in the packaged layout. The hash covers the path and extension
// together, so "scene/a.ui" is passed as one string.
std::string H(const std::string& name) { return vavuzav::asset::path::AssetPathTools::getHashedPath(name); }

// The two roots of the packaged layout, which must agree with those ReaderSetup gives its reader:
// downloaded copies under the first, shipped files under the second.
constexpr const char* kDl = "/storage/asset/asset_download/dummy/download";
constexpr const char* kBundle = "/storage/asset/bundle";

// Turns a failure into a number to compare: the ClientError's code, or 0 when the call returns
// normally. Other exceptions pass through and fail the test.
int codeOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const vavuzav::error::ClientError& e) {
    return e.code();
  }
  return 0;
}

// Which file lists carry the asset's hashed name. With Both, the ordinary bundle list wins over
// the tutorial one.
enum class Listed { No, Bundle, Tutorial, Both };

// Writes a list holding a single name. The list file is itself stored under a hashed name, and it
// has to be in place before the reader is made.
void list(ReaderSetup& s, const std::string& prefix, const std::string& hashed) {
  s.fs->putFile(std::string(kBundle) + "/production/bundle/" + H(prefix + "_amf.filelist"), hashed + "\n");
}

// Every row gets a setup and reader of its own, so no list, downloaded copy or cached answer
// carries over from one row to the next.
TEST(FileReaderLocate, CandidatesPerReadKindScaleAndTutorialKind) {
  const std::string ui = "scene/home/home";
  const std::string cutin = "character/c1/ui/skill_cutin_1";  // platform-dependent
  const std::string face = "character/c1/ui/face";              // scaled
  struct Case {
    int kind;
    ImageScale scale;
    // Chooses where a name on the tutorial list is looked for: "ios_bundle" when true,
    // "android_upload" when false. It does not change the platform-dependent paths, which stay in
    // the "android_" directories either way.
    bool ios;
    Listed listed;
    bool downloaded;  // the downloaded copy exists
    std::string path, extension;
    // Asset directories in order of search. Each one yields one expected candidate, an empty name
    // adds no segment to the path, and an empty list yields no candidates.
    std::vector<std::string> dirs;
    std::vector<std::string> expected;  // "{H}" stands for the hashed name of path + extension
  };
  // In the intermediate layout only the small scale adds a directory, and only for the ".png" of a
  // scaled path. In the packaged layout both scales show, as in "medium_upload" and
  // "small_bundle", while an ".mp3" under the same path goes to plain "upload". Doubled slashes
  // are reduced in one pass, pair by pair: "a//b///c" becomes "a/b//c", not "a/b/c".
  const std::vector<Case> cases = {
      // The intermediate layout: logical names, no existence test.
      {0, ImageScale::Medium, false, Listed::No, false, ui, ".ui.json", {"production"},
       {"/app/asset/production/intermediate/scene/home/home.ui.json"}},
      {0, ImageScale::Small, false, Listed::No, false, face, ".png", {"develop", "production"},
       {"/app/asset/develop/intermediate/small/character/c1/ui/face.png",
        "/app/asset/production/intermediate/small/character/c1/ui/face.png"}},
      {0, ImageScale::Medium, false, Listed::No, false, face, ".png", {""}, {"/app/asset/intermediate/character/c1/ui/face.png"}},
      {0, ImageScale::Small, false, Listed::No, false, face, ".json", {"production"},
       {"/app/asset/production/intermediate/character/c1/ui/face.json"}},
      {3, ImageScale::Small, false, Listed::No, false, face, ".png", {"production"},
       {"http://dev.example/b1/asset/production/intermediate/small/character/c1/ui/face.png"}},
      {3, ImageScale::Medium, false, Listed::No, false, "a//b///c", ".mp3", {"production"},
       {"http://dev.example/b1/asset/production/intermediate/a/b//c.mp3"}},
      // The packaged layout: hashed names, downloaded copy first.
      {2, ImageScale::Medium, false, Listed::No, false, ui, ".ui", {"production"}, {std::string(kBundle) + "/production/upload/{H}"}},
      {2, ImageScale::Medium, false, Listed::No, true, ui, ".ui", {"production"}, {std::string(kDl) + "/production/upload/{H}"}},
      {1, ImageScale::Medium, false, Listed::Bundle, true, ui, ".ui", {"production"}, {std::string(kDl) + "/production/bundle/{H}"}},
      {2, ImageScale::Medium, false, Listed::Bundle, false, ui, ".ui", {"production"}, {std::string(kBundle) + "/production/bundle/{H}"}},
      {2, ImageScale::Medium, false, Listed::Both, false, ui, ".ui", {"production"}, {std::string(kBundle) + "/production/bundle/{H}"}},
      {2, ImageScale::Medium, false, Listed::Tutorial, false, ui, ".ui", {"production"},
       {std::string(kBundle) + "/production/android_upload/{H}"}},
      {2, ImageScale::Medium, true, Listed::Tutorial, false, ui, ".ui", {"production"},
       {std::string(kBundle) + "/production/ios_bundle/{H}"}},
      {2, ImageScale::Medium, false, Listed::No, false, face, ".png", {"production"},
       {std::string(kBundle) + "/production/medium_upload/{H}"}},
      {2, ImageScale::Small, false, Listed::Bundle, false, face, ".png", {"production"},
       {std::string(kBundle) + "/production/small_bundle/{H}"}},
      {2, ImageScale::Small, true, Listed::Tutorial, false, face, ".png", {"production"},
       {std::string(kBundle) + "/production/ios_small_bundle/{H}"}},
      {2, ImageScale::Small, false, Listed::No, false, face, ".mp3", {"production"}, {std::string(kBundle) + "/production/upload/{H}"}},
      {2, ImageScale::Small, false, Listed::No, false, cutin, ".png", {"production"},
       {std::string(kBundle) + "/production/android_upload/{H}"}},
      {2, ImageScale::Small, true, Listed::Tutorial, false, cutin, ".atf.deflate", {"production"},
       {std::string(kBundle) + "/production/android_bundle/{H}"}},
      {2, ImageScale::Medium, false, Listed::No, false, ui, ".ui", {"develop", ""},
       {std::string(kBundle) + "/develop/upload/{H}", std::string(kBundle) + "/upload/{H}"}},
      {2, ImageScale::Medium, false, Listed::No, false, ui, ".ui", {}, {}},
  };
  for (const Case& c : cases) {
    ReaderSetup s(c.kind, c.scale, c.ios, c.dirs);
    const std::string clean = c.path;
    const std::string hashed = H(c.path + c.extension);
    if (c.listed == Listed::Bundle || c.listed == Listed::Both) list(s, "bundle", hashed);
    if (c.listed == Listed::Tutorial || c.listed == Listed::Both) list(s, "ios_bundle", hashed);
    if (c.downloaded) {
      // The copy is put in both directories because a listed name is sought in "bundle" and an
      // unlisted one in "upload". Only the production directory without scale or platform prefix
      // is filled, so a row with `downloaded` set must use a path that resolves there.
      for (const char* sub : {"upload", "bundle"}) s.fs->putFile(std::string(kDl) + "/production/" + sub + "/" + hashed, "x");
    }
    auto reader = s.make();
    std::vector<std::string> expected = c.expected;
    for (auto& e : expected) {
      // Three is the length of "{H}", and just the first one is replaced. Rows of the intermediate
      // layout have none and stay as written.
      if (const auto at = e.find("{H}"); at != std::string::npos) e.replace(at, 3, hashed);
    }
    EXPECT_EQ(reader->resolveFiles(c.path, c.extension), expected) << c.kind << " " << c.path << c.extension;
  }
}

// The two classes are separate questions: a skill cut-in is platform-dependent but not scaled, a
// face under "ui" is scaled but not platform-dependent, and the same face under "battle" is
// neither.
TEST(FileReaderLocate, PathClassesScalesAndImageExtensions) {
  struct Case {
    const char* path;
    bool platformDependent, scaled;
  };
  for (const Case& c : std::vector<Case>{{"character/c1/ui/skill_cutin_2", true, false},
                                         {"character/c1/ui/face", false, true},
                                         {"character/c1/battle/face", false, false},
                                         {"scene/title_bundled/key_visual/sprite_sheet_1", false, true},
                                         {"scene/title_bundled/key_visual/separate/a", false, true},
                                         {"dynamic/gacha_banner/10", false, true},
                                         {"dynamic/home_banner/3", false, true},
                                         {"dynamic/other/3", false, false}}) {
    EXPECT_EQ(FileReader::isPlatformDependent(c.path), c.platformDependent) << c.path;
    EXPECT_EQ(FileReader::isScaledAsset(c.path), c.scaled) << c.path;
    ReaderSetup small(2, ImageScale::Small), medium(2, ImageScale::Medium);
    // The factor drops to 0.7 only when the small scale meets a scaled path; other pairs keep 1.0.
    EXPECT_EQ(small.make()->getPngScale(c.path), c.scaled ? 0.7 : 1.0) << c.path;
    EXPECT_EQ(medium.make()->getPngScale(c.path), 1.0) << c.path;
    for (int kind : {0, 1, 2, 3}) {
      ReaderSetup s(kind);
      // The compressed texture extension needs both a platform-dependent path and a packaged read
      // kind, 1 or 2; kinds 0 and 3 read ".png" for every path.
      EXPECT_EQ(s.make()->determineImageFileExtension(c.path),
                c.platformDependent && (kind == 1 || kind == 2) ? ".atf.deflate" : ".png");
    }
  }
  ReaderSetup packaged(2), intermediate(0);
  EXPECT_EQ(packaged.make()->dataFileExtension(), ".amf3.deflate");
  EXPECT_EQ(intermediate.make()->dataFileExtension(), ".json");
  EXPECT_EQ(intermediate.make()->compressedFileExtension(), "");
}

TEST(FileReaderLocate, EachLocationIsAskedOnceUntilTheCacheIsCleared) {
  ReaderSetup s(2);
  auto reader = s.make();
  // Taken after the reader is made, so that queries spent on loading the lists are not counted
  // against the lookups below.
  const std::size_t afterLists = reader->existenceQueries();
  const std::string hashed = H("scene/a.ui");
  const std::string downloaded = std::string(kDl) + "/production/upload/" + hashed;
  EXPECT_FALSE(reader->existsAssetFile("scene/a", ".ui"));
  EXPECT_FALSE(reader->existsAssetFile("scene/a", ".ui"));
  // The downloaded and the bundle location, once each.
  EXPECT_EQ(reader->existenceQueries(), afterLists + 2);
  // A false answer stays until the cache is cleared, and so does a true one.
  s.fs->putFile(downloaded, "x");
  EXPECT_FALSE(reader->existsAssetFile("scene/a", ".ui"));
  // Clearing drops the stored false answer, so the file put above is found at last.
  reader->clearExistsCashe();
  EXPECT_TRUE(reader->existsAssetFile("scene/a", ".ui"));
  s.fs->deleteFile(downloaded);
  EXPECT_TRUE(reader->existsAssetFile("scene/a", ".ui"));
  // The file is already deleted, yet this direct question is true as well: it is answered from the
  // same cache by full location.
  EXPECT_TRUE(reader->fileExistsSync(downloaded));
  // Sounds and images ask for their own extensions.
  s.fs->putFile(std::string(kBundle) + "/production/upload/" + H("v/1.mp3"), "x");
  EXPECT_TRUE(reader->existsSoundAssetFile("v/1"));
  // Only "v/1.mp3" was put, so the same path asked for as an image finds nothing.
  EXPECT_FALSE(reader->existsImageFile("v/1"));
}

// Asking for an asset by its logical path quietly answers false, while asking about a location
// fails. The synchronous asset read fails with the code of the existence test, not that of the
// read, because it looks for the file before reading it.
TEST(FileReaderLocate, RemoteReadKindHasNoExistenceTests) {
  ReaderSetup s(3);
  auto reader = s.make();
  EXPECT_FALSE(reader->existsAssetFile("scene/a", ".ui"));
  EXPECT_EQ(codeOf([&] { (void)reader->fileExistsSync("http://dev.example/x"); }), FileReader::kNoFileExistsRemotely);
  EXPECT_EQ(codeOf([&] { (void)reader->readFileSync("http://dev.example/x"); }), FileReader::kNoReadFileSyncRemotely);
  EXPECT_EQ(codeOf([&] { (void)reader->readAssetFileSync("scene/a", ".ui"); }), FileReader::kNoFileExistsRemotely);
}

// No files are put, so the refusal depends on the text of the path alone. The packaged kind must
// refuse as well, although hashing would hide the dots in the final name.
TEST(FileReaderLocate, NoLocationLeavesItsRoot) {
  for (int kind : {0, 2, 3}) {
    ReaderSetup s(kind);
    auto reader = s.make();
    // Any ".." segment is refused, even "scene/..", which would not climb above the root. So are
    // leading slashes, backslashes, drive or scheme prefixes and an embedded NUL; that string is
    // built with an explicit length, since it would otherwise end at the NUL.
    for (const std::string& bad : std::vector<std::string>{"../secret", "scene/../../etc/passwd", "scene/..", "/etc/passwd", "\\windows",
                                  "C:/boot", "file:/x", "http://evil/x", std::string("scene/a\0.png", 11), "a\\..\\b"}) {
      EXPECT_EQ(codeOf([&] { (void)reader->resolveFiles(bad, ".ui"); }), FileReader::kPathOutsideRoot) << kind << " " << bad;
    }
    // The extension is checked too, because it is joined to an acceptable path and could climb out
    // from there.
    EXPECT_EQ(codeOf([&] { (void)reader->resolveFiles("scene/a", "/../../x"); }), FileReader::kPathOutsideRoot);
    // Dots inside names and a colon past the first segment stay allowed.
    for (const std::string& good : std::vector<std::string>{"scene/a..b/c", "scene/.hidden/x", "scene/a:b", "master//characters"}) {
      EXPECT_EQ(codeOf([&] { (void)reader->resolveFiles(good, ".ui"); }), 0) << kind << " " << good;
    }
  }
}

// Names from every "bundle" list of both asset directories end up in one set, and those from
// "ios_bundle" lists in another. An empty line adds no entry, and a last line without a newline,
// "dd/4", still counts.
TEST(FileReaderLocate, BundleListsMergeEveryListOfAPrefix) {
  ReaderSetup s(2, ImageScale::Medium, false, {"develop", "production"});
  const auto at = [&](const std::string& dir, const std::string& name) {
    return std::string(kBundle) + "/" + dir + "/bundle/" + H(name);
  };
  s.fs->putFile(at("production", "bundle_amf.filelist"), "aa/1\n\nbb/2\n");
  s.fs->putFile(at("production", "bundle_atf.filelist"), " cc/3\n");  // nothing else is trimmed
  s.fs->putFile(at("develop", "bundle_png.filelist"), "dd/4");
  s.fs->putFile(at("production", "ios_bundle_copy.filelist"), "ee/5\n");
  auto reader = s.make();
  const std::unordered_set<std::string> bundle{"aa/1", "bb/2", " cc/3", "dd/4"};
  EXPECT_EQ(reader->bundleFiles(), bundle);
  EXPECT_EQ(reader->tutorialBundleFiles(), std::unordered_set<std::string>{"ee/5"});
  // Loading a second time must leave the set as it was, with nothing lost or added.
  reader->initialize();
  EXPECT_EQ(reader->bundleFiles(), bundle);
  // The intermediate read kinds read no lists.
  ReaderSetup local(0);
  // The list is in the same place as before, so an empty result shows that the read kind, not a
  // missing file, keeps it from being loaded.
  local.fs->putFile(at("production", "bundle_amf.filelist"), "aa/1\n");
  EXPECT_TRUE(local.make()->bundleFiles().empty());
}

}  // namespace
