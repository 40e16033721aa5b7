// Timelines and movie layouts read by the file reader into their animation
// sources: the same file as hand-written JSON and packed as AMF3, the
// synchronous read's miss, and malformed files named in their failure.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lang/Show.hpp"
#include "lang/TextError.hpp"
#include "platform/file/MemoryFileSystem.hpp"
#include "vavuzav/asset/file/FileReader.hpp"
#include "vavuzav/asset/file/support/AssetTreeFixture.hpp"
#include "vavuzav/asset/file/support/ReaderSetup.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "velmiro/animation/AnimationSourceKind.hpp"
#include "velmiro/animation/parts/MovieAnimationSource.hpp"
#include "velmiro/timeline/PlayheadTimeline.hpp"

namespace {

using vztest::assetfile::AssetTreeFixture;
using vztest::assetfile::bytesOf;
using vztest::assetfile::Content;
using vztest::assetfile::FileReader;
using vztest::assetfile::Kind;
using vztest::assetfile::Place;
using vztest::assetfile::ReaderSetup;

// "idle" loops over frames 1 to 4 and "end" plays once over 5 to 6, which makes six frames in all.
// The one point is set at frame 1 with no later entry, so expectRead can ask for it further on.
const std::string kTimeline =
    R"({"sequences":[{"name":"idle","kind":"loop","begin":1,"end":4},{"name":"end","kind":"once","begin":5,"end":6}],)"
    R"("sounds":[{"path":"se/step","begin":2,"end":-1,"loop":0,"volume":5}],)"
    R"("points":[{"path":"hand","frames":[{"begin":1,"data":[1.5,-2]}]}]})";
const std::string kClip =
    R"({"s":[],"o":3,"t":{"sequences":[{"name":"c","kind":"pass","begin":1,"end":3}],"sounds":[]},"i":[],"m":[0],"p":"clip/a"})";
// Built from the two strings above, which must stay defined before it: globals of one file are
// initialized from top to bottom. It holds no path of its own, so the "movie/opening" that
// expectRead finds has to come from the path asked for.
const std::string kMovie = R"({"s":1,"a":[],"o":[1],"t":[{"a":4096,"d":4096}],"c":[],"i":[],"m":[)" + kClip +
                           R"(],"g":[{"s":[],"t":6}],"l":)" + kTimeline + "}";

// Filled by the callbacks of readBoth; a callback that does not run leaves its member null, which
// expectRead asserts against first.
struct Read {
  FileReader::Timeline timeline;
  FileReader::Movie movie;
};

// The callbacks write into the local `out` by reference, so the queue is drained before it is
// returned; without the drain the results would not be in yet.
Read readBoth(ReaderSetup& s, std::shared_ptr<FileReader> reader) {
  Read out;
  reader->readTimelineFile("ui/timeline/hero", [&](FileReader::Timeline t) { out.timeline = std::move(t); });
  reader->readMovie("movie/opening", [&](FileReader::Movie m) { out.movie = std::move(m); });
  s.events->drain();
  return out;
}

// Shared by both read kinds, so the two encodings are held to the same values. It returns void
// because the ASSERT macros leave the function with a plain return.
void expectRead(const Read& r) {
  ASSERT_NE(r.timeline, nullptr);
  EXPECT_EQ(r.timeline->totalFrames(), 6);
  // Control codes are looked up by frame: the loop's last frame, 4, jumps back to 1, and the last
  // frame of "end", 6, stops.
  EXPECT_EQ(lang::show(*r.timeline->codes().at(4)), "Goto(1)");
  EXPECT_EQ(lang::show(*r.timeline->codes().at(6)), "Stop");
  ASSERT_EQ(r.timeline->sounds().size(), 1u);
  EXPECT_EQ(r.timeline->sounds()[0].path, "se/step");
  EXPECT_EQ(r.timeline->sounds()[0].volume, 5);
  const auto* points = r.timeline->get_points();
  ASSERT_NE(points, nullptr);
  // Index 5 still yields the 1.5 that was set at frame 1: a point's data holds until another entry
  // replaces it.
  EXPECT_EQ(points->at("hand")[5]->asArray()[0].asNumber(), 1.5);
  ASSERT_NE(r.movie, nullptr);
  EXPECT_EQ(r.movie->parts.path, "movie/opening");
  ASSERT_EQ(r.movie->parts.movieClips.size(), 1u);
  EXPECT_EQ(r.movie->parts.movieClips[0].path, "clip/a");
  // The clip has its own timeline, whose only sequence ends at frame 3 and jumps back to 1 there.
  EXPECT_EQ(lang::show(*r.movie->parts.movieClips[0].timeline->codes().at(3)), "Goto(1)");
  ASSERT_EQ(r.movie->parts.graphics.size(), 1u);
  EXPECT_EQ(r.movie->parts.graphics[0].totalFrame(), 6);
  EXPECT_EQ(r.movie->timeline->totalFrames(), 6);
  // The movie's own timeline ends in a "once" sequence, so its last frame must not jump back.
  EXPECT_FALSE(r.movie->timeline->codes().at(6)->is<velmiro::timeline::ControlCode::Goto>());
}

TEST(FileReaderAnimation, TimelinesAndMoviesReadAlikeFromJsonAndFromAmf3) {
  // Read kind 0: the JSON text as written here.
  ReaderSetup plain(0);
  // The reader is made first because its own resolveFiles says where the files belong; the test
  // then need not repeat the directory layout.
  auto plainReader = plain.make();
  plain.fs->putFile(plainReader->resolveFiles("ui/timeline/hero", ".timeline.json")[0], bytesOf(kTimeline));
  plain.fs->putFile(plainReader->resolveFiles("movie/opening", ".movie.json")[0], bytesOf(kMovie));
  expectRead(readBoth(plain, plainReader));

  // Read kind 2: the same objects packed as AMF3 and raw DEFLATE.
  ReaderSetup packed(2);
  // The tree writes into the packed setup's file system, and finish comes before the reader is
  // made, so that the reader starts from a complete tree. The names end in ".timeline" and
  // ".movie" without ".json", and one file goes to the upload place and the other to the bundle,
  // so both are read.
  AssetTreeFixture tree(*packed.fs);
  tree.add(
      Content{"ui/timeline/hero", ".timeline", Kind::Data, Place::Upload, vavuzav::registry::parseJson(kTimeline), {}});
  tree.add(Content{"movie/opening", ".movie", Kind::Data, Place::Bundle, vavuzav::registry::parseJson(kMovie), {}});
  tree.finish();
  expectRead(readBoth(packed, packed.make()));
}

TEST(FileReaderAnimation, MissingAndMalformedFilesAreNamed) {
  ReaderSetup s(0);
  auto reader = s.make();
  try {
    reader->readDataFileSync("ui/timeline/none", ".timeline");
    ADD_FAILURE() << "no failure";
  } catch (const vavuzav::error::ClientError& e) {
    EXPECT_EQ(e.code(), FileReader::kAssetNotFound);
    EXPECT_EQ(e.internalMessage().get(), "素材 ui/timeline/none.timeline 未发现");
  }
  try {
    // A missing file throws from the call itself, before anything is drained, and the message
    // carries the full ".timeline.json" extension; the synchronous read above names only the
    // ".timeline" it was given.
    reader->readTimelineFile("ui/timeline/none", [](auto) { ADD_FAILURE(); });
    ADD_FAILURE() << "no failure";
  } catch (const vavuzav::error::ClientError& e) {
    EXPECT_EQ(e.internalMessage().get(), "未找到素材 ui/timeline/none.timeline.json ");
  }
  s.fs->putFile(reader->resolveFiles("tl/bad", ".timeline.json")[0],
                bytesOf(R"({"sequences":[{"name":"a","kind":"stop","begin":1,"end":2000000}]})"));
  s.fs->putFile(reader->resolveFiles("mv/bad", ".movie.json")[0],
                bytesOf(R"({"s":1,"a":[1],"o":[],"t":[],"c":[],"i":[],"m":[],"g":[],"l":{}})"));
  // A file that exists but is malformed fails while the events run, not at the read call. The text
  // of that failure is returned, or an empty string when the drain succeeds, which then fails the
  // comparison.
  const auto failureOfDrain = [&] {
    try {
      s.events->drain();
    } catch (const lang::TextError& e) {
      return e.text();
    }
    return std::string();
  };
  // Each bad file is drained before the next is asked for, so every failure can be matched to its
  // own file.
  reader->readTimelineFile("tl/bad", [](auto) { ADD_FAILURE(); });
  EXPECT_EQ(failureOfDrain(), "tl/bad.timeline: sequences[0].end: the frame 2000000 is outside -1048576 to 1048576");
  reader->readMovie("mv/bad", [](auto) { ADD_FAILURE(); });
  EXPECT_EQ(failureOfDrain(), "mv/bad: a: 1 counts, but i has 0 images");
}

TEST(FileReaderAnimation, AnAnimationLayoutIsItsPartsFileElseItsFrameFile) {
  using Kind = velmiro::animation::AnimationSourceKind;
  ReaderSetup s(0);
  auto reader = s.make();
  const std::string parts = R"({"s":1,"a":[],"o":[],"t":[],"c":[],"i":[],"m":[],"g":[{"s":[],"t":2}]})";
  const std::string frame = R"({"name":"fx/both","scale":1})";
  // "fx/both" has both kinds of file and "fx/frames" only the second, so the first shows which one
  // wins and the other shows the fallback.
  s.fs->putFile(reader->resolveFiles("fx/both", ".parts.json")[0], bytesOf(parts));
  s.fs->putFile(reader->resolveFiles("fx/both", ".frame.json")[0], bytesOf(frame));
  s.fs->putFile(reader->resolveFiles("fx/frames", ".frame.json")[0], bytesOf(R"({"name":"fx/frames","scale":2})"));

  const Kind both = reader->readAnimationLayoutSync("fx/both");
  ASSERT_TRUE(both.is<Kind::Parts>());
  EXPECT_EQ(both.as<Kind::Parts>().source->path, "fx/both");
  EXPECT_EQ(both.as<Kind::Parts>().source->graphics[0].totalFrame(), 2);
  const Kind frames = reader->readAnimationLayoutSync("fx/frames");
  ASSERT_TRUE(frames.is<Kind::Frame>());
  EXPECT_EQ(lang::show(frames), "Frame(fx/frames)");
  // The synchronous miss names the layout without an extension, since neither of its two files was
  // found; the callback form below names ".frame.json", the last one tried.
  try {
    reader->readAnimationLayoutSync("fx/none");
    ADD_FAILURE() << "no failure";
  } catch (const vavuzav::error::ClientError& e) {
    EXPECT_EQ(e.code(), FileReader::kAssetNotFound);
    EXPECT_EQ(e.internalMessage().get(), "动画素材 fx/none 未发现");
  }

  // Both reads are queued before one drain, and the results must arrive in the order of the calls.
  std::vector<std::string> read;
  reader->readAnimationLayout("fx/both", [&](Kind k) { read.push_back(lang::show(k)); });
  reader->readAnimationLayout("fx/frames", [&](Kind k) { read.push_back(lang::show(k)); });
  s.events->drain();
  EXPECT_EQ(read, (std::vector<std::string>{"Parts(fx/both)", "Frame(fx/frames)"}));
  try {
    reader->readAnimationLayout("fx/none", [](Kind) { ADD_FAILURE(); });
    ADD_FAILURE() << "no failure";
  } catch (const vavuzav::error::ClientError& e) {
    EXPECT_EQ(e.internalMessage().get(), "未找到素材 fx/none.frame.json ");
  }
}

}  // namespace
