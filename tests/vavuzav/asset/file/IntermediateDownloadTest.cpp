// Read kind 3: files and file lists from the development server, tried per
// asset directory; 403 and 404 move on, anything else fails with 8207.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vavuzav/asset/file/IntermediateDownloadFileListsLoader.hpp"
#include "vavuzav/asset/file/IntermediateDownloadFilesLoader.hpp"
#include "vavuzav/asset/file/support/ReaderSetup.hpp"
#include "vavuzav/asset/file/support/ScriptedTransport.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace {

using vavuzav::asset::file::IntermediateDownloadFileListsLoader;
using vavuzav::asset::file::IntermediateDownloadFilesLoader;
using vavuzav::registry::ValueTree;
using vztest::assetfile::FileReader;
using vztest::assetfile::ImageScale;
using vztest::assetfile::ReaderSetup;
using vztest::assetfile::ScriptedTransport;

// A full URL is one of these prefixes plus path, extension and ".json"; the scripted answers are
// keyed by it, and a URL without an answer counts as 404.
constexpr const char* kDevelop = "http://dev.example/b1/asset/develop/intermediate/";
constexpr const char* kProduction = "http://dev.example/b1/asset/production/intermediate/";

struct Remote {
  // Members are initialised in the order they are declared, so the transport and the setup both
  // exist when this body runs. The transport must be set before make() builds the reader.
  Remote() : s(3, ImageScale::Medium, false, {"develop", "production"}) {
    s.remote = transport;
    reader = s.make();
  }
  std::shared_ptr<ScriptedTransport> transport = std::make_shared<ScriptedTransport>();
  ReaderSetup s;
  std::shared_ptr<FileReader> reader;
};

TEST(IntermediateDownload, FilesComeFromTheFirstDirectoryThatHoldsThem) {
  Remote r;
  // There is no entry for "develop", so this file is found at the second try.
  r.transport->answers[std::string(kProduction) + "scene/home.ui.json"] = {200, R"({"a":[1,2]})"};
  r.transport->answers[std::string(kDevelop) + "scene/dev.ui.json"] = {200, R"({"d":1})"};
  // Present but never to be fetched: "develop" answers first for this file, and the request list
  // at the end proves that this URL was not asked for.
  r.transport->answers[std::string(kProduction) + "scene/dev.ui.json"] = {200, R"({"p":1})"};
  r.transport->answers[std::string(kDevelop) + "scene/locked.ui.json"] = {403, ""};
  r.transport->answers[std::string(kProduction) + "scene/locked.ui.json"] = {200, R"(7)"};
  std::vector<ValueTree> got;
  for (const char* p : {"scene/home", "scene/dev", "scene/locked"}) {
    r.reader->readDataFile(p, ".ui", [&](FileReader::Data d) { got.push_back(*d); });
  }
  EXPECT_TRUE(got.empty());  // nothing arrives inside the call
  // One call is enough for both tries, since requests made by a handler during delivery are served
  // too. The queue starts as home, dev, locked in "develop"; home and locked fail there and join
  // the end for "production", so dev completes first.
  r.transport->deliver();
  ASSERT_EQ(got.size(), 3u);
  // In the order the answers came: "dev" at the first try.
  EXPECT_EQ(got[0], vavuzav::registry::parseJson(R"({"d":1})"));
  EXPECT_EQ(got[1], vavuzav::registry::parseJson(R"({"a":[1,2]})"));
  EXPECT_EQ(got[2], ValueTree::integer(7));
  // "develop" first, then "production" after its 404 or 403.
  EXPECT_EQ(r.transport->requested,
            (std::vector<std::string>{std::string(kDevelop) + "scene/home.ui.json", std::string(kDevelop) + "scene/dev.ui.json",
                                      std::string(kDevelop) + "scene/locked.ui.json",
                                      std::string(kProduction) + "scene/home.ui.json",
                                      std::string(kProduction) + "scene/locked.ui.json"}));
}

TEST(IntermediateDownload, OtherFailuresStopWith8207) {
  Remote r;
  // Keyed by the escaped form, since that is the URL the transport receives: "$" becomes "%24".
  r.transport->answers[std::string(kDevelop) + "scene/a%24b.ui.json"] = {500, ""};
  bool completed = false;
  r.reader->readDataFile("scene/a$b", ".ui", [&](auto) { completed = true; });
  try {
    // The error leaves through deliver(), not through readDataFile, which has already returned.
    r.transport->deliver();
    ADD_FAILURE() << "no failure";
  } catch (const vavuzav::error::ClientError& e) {
    EXPECT_EQ(e.code(), IntermediateDownloadFilesLoader::kDownloadFailed);
    // The report names the location as resolved; the URL sent had "%24".
    EXPECT_EQ(e.internalMessage().get(),
              std::string("尝试下载路径") + kDevelop + "scene/a$b.ui.json时发生错误:H500:HTTP status");
  }
  EXPECT_FALSE(completed);
  // The single request shows that "production" was not tried after the 500.
  EXPECT_EQ(r.transport->requested, std::vector<std::string>{std::string(kDevelop) + "scene/a%24b.ui.json"});
}

TEST(IntermediateDownload, MissingEverywhereIsAnErrorNeverAnInput) {
  Remote r;
  r.reader->readDataFile("scene/none", ".ui", [](auto) { ADD_FAILURE(); });
  try {
    r.transport->deliver();
    ADD_FAILURE() << "no failure";
  } catch (const vavuzav::error::ClientError& e) {
    EXPECT_EQ(e.code(), FileReader::kAssetNotFound);
  }
  // The doubled slash is reduced to one in the location, as the found case below shows with
  // master/chars.orderedmap. A missing master part has its own code, different from that of other
  // files.
  r.reader->openForMaster("master//chars", ".orderedmap", [](auto) { ADD_FAILURE(); });
  try {
    r.transport->deliver();
    ADD_FAILURE() << "no failure";
  } catch (const vavuzav::error::ClientError& e) {
    EXPECT_EQ(e.code(), FileReader::kMasterFileNotFound);
  }
  EXPECT_TRUE(r.s.hook->entrance->sent.empty());
  // A master part that is there is served from memory, named by its location.
  const std::string location = std::string(kProduction) + "master/chars.orderedmap";
  // "develop" still has no answer, so the part is found at the second try and debugInfo names the
  // "production" location.
  r.transport->answers[location] = {200, "bytes"};
  std::optional<vavuzav::asset::master::MasterStreamGetter> getter;
  r.reader->openForMaster("master//chars", ".orderedmap", [&](auto g) { getter = std::move(g); });
  EXPECT_FALSE(getter.has_value());
  r.transport->deliver();
  ASSERT_TRUE(getter.has_value() && getter->input);
  EXPECT_EQ(getter->debugInfo, location);
  // The stream holds the five bytes of "bytes".
  EXPECT_EQ(getter->input()->length(), 5);
  // No candidates at all: the failure comes during the call.
  bool failed = false;
  // With no candidate there is no request to wait for, so the failure handler runs before start()
  // returns and no deliver() is needed.
  IntermediateDownloadFilesLoader::start(r.transport, {}, {}, [&] { failed = true; });
  EXPECT_TRUE(failed);
}

TEST(IntermediateDownload, FileListsMergeAcrossDirectories) {
  Remote r;
  const std::string dir = "character/c1/voice/battle";
  // Unlike files, lists do not stop at the first directory that answers: a.mp3 is in both and ends
  // with v 2 from "production", while b.mp3 and c.mp3 each come from one list.
  r.transport->answers[std::string(kDevelop) + dir] = {200, R"([{"name":"a.mp3","v":1},{"name":"b.mp3"}])"};
  r.transport->answers[std::string(kProduction) + dir] = {200, R"([{"name":"a.mp3","v":2},{"name":"c.mp3"}])"};
  std::shared_ptr<const ValueTree> map;
  r.reader->readIntermediateDownloadFileList(dir, [&](auto m) { map = m; });
  EXPECT_FALSE(map);
  r.transport->deliver();
  ASSERT_TRUE(map);
  // The later list's entry replaces the earlier one in its place.
  EXPECT_EQ(*map, vavuzav::registry::parseJson(
                      R"({"a.mp3":{"name":"a.mp3","v":2},"b.mp3":{"name":"b.mp3"},"c.mp3":{"name":"c.mp3"}})"));
  // Both lists missing: an empty map. No paths: at once.
  Remote none;
  // The map still holds the merged result from above, so comparing it with an empty object also
  // proves that this callback ran.
  none.reader->readIntermediateDownloadFileList(dir, [&](auto m) { map = m; });
  none.transport->deliver();
  EXPECT_EQ(*map, ValueTree::object());
  // Cleared so that the check after start() can pass only if the callback ran during that call.
  map.reset();
  IntermediateDownloadFileListsLoader::start(none.transport, {}, [&](auto m) { map = m; });
  EXPECT_TRUE(map);
  // A list that is not one fails from the event.
  Remote bad;
  // The entry has no "name" to serve as its key, so the list cannot be turned into a map.
  bad.transport->answers[std::string(kDevelop) + dir] = {200, R"([{"title":"x"}])"};
  bad.reader->readIntermediateDownloadFileList(dir, [](auto) { ADD_FAILURE(); });
  // The type is a text error, not the ClientError of a failed download: the transfer succeeded and
  // its content was at fault. Both directories were asked up front, so the throw leaves one answer
  // waiting, and delivering it afterwards must neither throw nor complete the read.
  EXPECT_THROW(bad.transport->deliver(), lang::TextError);
  bad.transport->deliver();  // the other directory's answer, still queued
}

}  // namespace
