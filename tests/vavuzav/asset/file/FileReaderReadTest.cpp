// Reading and decoding: the packaged tree and the intermediate tree of the
// same content read to equal plain data, texts, pixels and sounds; what a
// missing file does in each mode; master-file opens; the render-context
// gate; malformed and disguised content.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "lang/TextError.hpp"
#include "platform/file/FileIoError.hpp"
#include "platform/file/FileSystem.hpp"
#include "platform/file/MemoryFileSystem.hpp"
#include "platform/display/PngEncoder.hpp"
#include "platform/display/RenderContext.hpp"
#include "platform/display/Texture.hpp"
#include "platform/media/Sound.hpp"
#include "vavuzav/asset/file/FileNotFoundInput.hpp"
#include "vavuzav/asset/file/FileStreamWithCounter.hpp"
#include "vavuzav/asset/file/support/AssetTreeFixture.hpp"
#include "vavuzav/asset/file/support/ReaderSetup.hpp"
#include "vavuzav/asset/master/SeekableDataInput.hpp"
#include "vavuzav/context/SectionCommand_/FileNotFound.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/ui/richText/RichTextLayoutData.hpp"
#include "vavuzav/ui/richText/RichTextStyle.hpp"

namespace {

using jp::tenu::util::Delay;
using vavuzav::registry::ValueTree;
using vztest::assetfile::AssetTreeFixture;
using vztest::assetfile::Bytes;
using vztest::assetfile::bytesOf;
using vztest::assetfile::Content;
using vztest::assetfile::FileReader;
using vztest::assetfile::ImageScale;
using vztest::assetfile::Kind;
using vztest::assetfile::Place;
using vztest::assetfile::ReaderSetup;

// One-letter builders keep the nested trees in contents() and the missing-file cases readable as
// literals. Each only forwards to the ValueTree factory of its type, so integers and fractions
// stay distinct: a fraction has to go through ValueTree::number.
ValueTree I(std::int64_t i) { return ValueTree::integer(i); }
ValueTree T(std::string s) { return ValueTree::text(std::move(s)); }
ValueTree A(ValueTree::Array a) { return ValueTree::array(std::move(a)); }
ValueTree O(ValueTree::Object o) { return ValueTree::object(std::move(o)); }

// Runs f and turns a thrown ClientError into its code and internal message. No throw gives {0,
// ""}, and an error without an internal message gives "" beside its code. Other exception types,
// such as lang::TextError, are not caught and go on to the caller.
std::pair<int, std::string> errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const vavuzav::error::ClientError& e) {
    return {e.code(), e.internalMessage().isSome() ? e.internalMessage().get() : ""};
  }
  return {0, ""};
}

// Three silent-looking frames, 1251 bytes in all. The frame length follows from the header: 144 *
// 128000 / 44100 is 417.96, cut to 417 without padding, so each header sits exactly where the
// frame before it ends.
Bytes mp3Frames() {
  Bytes b;
  for (int i = 0; i < 3; ++i) {
    const std::size_t at = b.size();
    // resize fills just the added bytes with 0x55, so the frames already written stay as they are.
    // The first four of the new bytes are then overwritten by the header.
    b.resize(at + 417, 0x55);  // MPEG-1 layer 3, 128 kbit/s, 44.1 kHz
    const std::uint32_t h = 0xFFFB9000u;
    // Writes the header with its high byte first: shifts of 24, 16, 8 and 0 give FF FB 90 00.
    for (int k = 0; k < 4; ++k) b[at + k] = static_cast<std::uint8_t>(h >> (24 - 8 * k));
  }
  return b;
}

// Pixels count up from 0x80102030, so no two are equal: the six of a 3 by 2 picture end at
// 0x80102035. A swapped row, column or channel would therefore show when the bitmaps are compared.
platform::display::Bitmap picture() {
  auto b = platform::display::Bitmap::make(3, 2, true);
  for (std::size_t i = 0; i < b.pixels.size(); ++i) b.pixels[i] = 0x80102030u + static_cast<std::uint32_t>(i);
  return b;
}

// Render-context validity, the Delay queue and the open-file count are static and outlive a test.
// TearDown runs after the locals of the test body are gone, so a nonzero count there means that a
// reader or stream kept a slot.
struct Reads : ::testing::Test {
  void SetUp() override { Delay::resetForTesting(); }
  void TearDown() override {
    platform::display::RenderContext::setValid(true);
    Delay::resetForTesting();
    EXPECT_EQ(vavuzav::asset::file::FileStreamWithCounter::numberOfOpenFilesAtTheSameTime(), 0);
  }
};

// What a consumer gets from one tree: every file read through the reader.
struct Loaded {
  // Results of the data reads in request order: the four asynchronous ones at 0 to 3, the
  // synchronous repeat of the first at 4.
  std::vector<ValueTree> data;
  std::string xml;
  std::string html;
  std::vector<vavuzav::ui::richText::RichTextStyle> css;
  // Stays empty if the texture callback did not run, which the comparison checks before it looks
  // at the pixels.
  std::optional<platform::display::Bitmap> pixels;
  double scale = 0;
  Bytes sound;
};

// Sample files covering data, text and media, spread over the four places named here. Data entries
// carry a tree and leave the bytes empty; text and media entries do the reverse. The order
// matters: other tests take contents()[0] as the scene/home/home layout, and load() asks for the
// data files in this order.
std::vector<Content> contents() {
  // Picks values that an encoding could confuse: a fraction, a negative integer, an empty text,
  // non-ASCII text, a boolean and a default-constructed value. They have to survive both the JSON
  // of the intermediate tree and the AMF3 of the packaged one.
  const ValueTree layout = O({{"name", T("home")},
                              {"children", A({O({{"id", I(1)}, {"x", ValueTree::number(0.5)}, {"label", T("开始")}}),
                                              O({{"id", I(2)}, {"x", I(-3)}, {"label", T("")}})})},
                              {"visible", ValueTree::boolean(true)},
                              {"none", ValueTree()}});
  const ValueTree terrain = O({{"size", A({I(640), I(1136)})}, {"walls", A({A({I(0), I(0), I(640), I(0)})})}});
  // An array at the root, with texts and numbers mixed inside nested arrays, where the other data
  // files have an object at the root.
  const ValueTree program = A({T("Block"), A({A({T("Wait"), I(60)}), A({T("Shoot"), ValueTree::number(1.25)})})});
  const ValueTree gacha = O({{"rates", A({ValueTree::number(0.03), ValueTree::number(0.97)})}});
  // text/notice appears twice and differs only in its extension, so a lookup that dropped the
  // extension would mix the two up. The style sheet holds a comment, a semicolon inside a quoted
  // value and a last declaration without a semicolon, each of which a simple split on punctuation
  // would get wrong.
  std::vector<Content> c = {
      {"scene/home/home", ".ui", Kind::Data, Place::Upload, layout, {}},
      {"terrain/stage_1", "", Kind::Data, Place::Bundle, terrain, {}},
      {"action/enemy/slime", ".action.dsl", Kind::Data, Place::Shadowed, program, {}},
      {"gacha/tutorial", ".gacha", Kind::Data, Place::Tutorial, gacha, {}},
      {"text/credits", ".xml", Kind::Text, Place::Bundle, {}, bytesOf("<credits><line n=\"1\">素材</line></credits>")},
      {"text/notice", ".html", Kind::Text, Place::Bundle, {}, bytesOf("<p class=\"big\">お知らせ</p>")},
      {"text/notice", ".css", Kind::Text, Place::Bundle, {},
       bytesOf("/* 見出し */ p.big { color: #ff0000; font-family: \"a;b\" }\n.s{size:12}")},
      {"character/c1/ui/face", ".png", Kind::Media, Place::Upload, {}, platform::display::PngEncoder::encode(picture())},
      {"sound/se/hit", ".mp3", Kind::Media, Place::Bundle, {}, mp3Frames()},
  };
  return c;
}

// Requests every sample file through the reader method for its kind, then drains the queue so that
// the callbacks fill the result. The caller must have built the tree in s.fs first, as a missing
// file would raise an error or send a command instead.
Loaded load(ReaderSetup& s) {
  auto reader = s.make();
  Loaded out;
  // Copies the tree out of the delivered pointer. Positions in data follow the order of the
  // callbacks, and the tests index into it on the strength of that.
  const auto keep = [&](FileReader::Data d) { out.data.push_back(*d); };
  reader->readDataFile("scene/home/home", ".ui", keep);
  reader->readDataFile("terrain/stage_1", "", keep);
  reader->readDataFile("action/enemy/slime", ".action.dsl", keep);
  reader->readDataFile("gacha/tutorial", ".gacha", keep);
  reader->readXmlFile("text/credits", [&](std::shared_ptr<pugi::xml_document> doc) {
    out.xml = doc->child("credits").child("line").text().get();
  });
  reader->readHtmlFile("text/notice", [&](auto layout) { out.html = layout->html; });
  reader->readCssFile("text/notice", [&](auto styles) { out.css = *styles; });
  reader->readTextureFile("character/c1/ui/face", [&](std::shared_ptr<platform::display::Texture> t) {
    out.pixels = t->pixels();
    out.scale = t->scale();
    // A texture read through the reader must carry no restore callback; the check sits here
    // because the texture itself is not kept in the result.
    EXPECT_FALSE(t->hasRestoreCallback());
  });
  reader->readSoundFile("sound/se/hit", [&](std::shared_ptr<platform::media::Sound> sound) { out.sound = sound->data(); });
  // The callbacks hold out by reference, so they have to run before it is returned.
  s.events->drain();
  // A synchronous read of the same file gives the same value.
  out.data.push_back(*reader->readDataFileSync("scene/home/home", ".ui"));
  return out;
}

// Builds the same contents as a kind 2 tree and a kind 0 tree, loads both and compares them field
// by field, once for each image scale. One side is also compared with the source values, since two
// trees that were wrong in the same way would still equal each other.
TEST_F(Reads, PackagedAndIntermediateTreesGiveEqualContent) {
  for (const ImageScale scale : {ImageScale::Medium, ImageScale::Small}) {
    ReaderSetup packaged(2, scale), intermediate(0, scale);
    for (ReaderSetup* s : {&packaged, &intermediate}) {
      // The last argument follows the scale of the reader, so that the fixture and the reader
      // agree on which images are wanted.
      AssetTreeFixture tree(*s->fs, "production", scale == ImageScale::Small);
      for (const Content& c : contents()) tree.add(c);
      tree.finish();
    }
    const Loaded a = load(packaged);
    const Loaded b = load(intermediate);
    // Four asynchronous results and one synchronous one. This is an ASSERT because the lines below
    // index up to 4.
    ASSERT_EQ(a.data.size(), 5u);
    EXPECT_EQ(a.data, b.data);
    EXPECT_EQ(a.data[0], contents()[0].data);
    EXPECT_EQ(a.data[4], a.data[0]);
    EXPECT_EQ(a.xml, "素材");
    EXPECT_EQ(a.xml, b.xml);
    EXPECT_EQ(a.html, "<p class=\"big\">お知らせ</p>");
    EXPECT_EQ(a.html, b.html);
    using vavuzav::ui::richText::RichTextStyle;
    // Expected parse: the comment is gone, the quoted value keeps both its quotes and the
    // semicolon inside it, and "size:12" counts although nothing but the closing brace ends it.
    const std::vector<RichTextStyle> css{{"p.big", {{"color", "#ff0000"}, {"font-family", "\"a;b\""}}},
                                         {".s", {{"size", "12"}}}};
    EXPECT_EQ(a.css, css);
    EXPECT_EQ(a.css, b.css);
    ASSERT_TRUE(a.pixels.has_value());
    // PNG is lossless, so the pixels must match exactly even at the small scale; the scale is
    // reported beside them and does not resample the bitmap.
    EXPECT_EQ(*a.pixels, picture());
    EXPECT_EQ(a.pixels, b.pixels);
    // Comparing doubles with EXPECT_EQ works here because the scale is expected to be the very
    // value 0.7 or 1.0, not the result of arithmetic.
    EXPECT_EQ(a.scale, scale == ImageScale::Small ? 0.7 : 1.0);
    EXPECT_EQ(a.scale, b.scale);
    EXPECT_EQ(a.sound, mp3Frames());
    EXPECT_EQ(a.sound, b.sound);
  }
  // Read kind 1 reads the same packaged tree.
  ReaderSetup bundle(1);
  // Only the data trees are compared for kind 1. The default scale is used on both sides, and the
  // kind 0 tree is read without a call to finish().
  AssetTreeFixture tree(*bundle.fs);
  for (const Content& c : contents()) tree.add(c);
  tree.finish();
  ReaderSetup intermediate(0);
  AssetTreeFixture other(*intermediate.fs);
  for (const Content& c : contents()) other.add(c);
  EXPECT_EQ(load(bundle).data, load(intermediate).data);
}

// Shows the two answers to a missing file. With kind 2, a real remote and the check on, the reader
// sends a FileNotFound command to the hook and the call returns normally. In the other cases the
// call itself throws a ClientError and sends nothing.
TEST_F(Reads, AMissingFileIsReportedByInputOnlyWhereTheCheckRuns) {
  struct Case {
    const char* what;
    int kind;
    bool realRemote;
    bool check;
    bool byInput;
  };
  // The first row meets all three conditions. Each later row changes just one of them, so a row
  // that fails points at the condition that was ignored.
  for (const Case& c : std::vector<Case>{{"kind 2, real server, check on", 2, true, true, true},
                                         {"kind 1", 1, true, true, false},
                                         {"dummy server", 2, false, true, false},
                                         {"check off", 2, true, false, false},
                                         {"kind 0", 0, true, true, false}}) {
    ReaderSetup s(c.kind);
    // The config is changed before make(), so that the reader is built with the values of this
    // row.
    if (!c.realRemote) s.config->remote = vavuzav::config::kind::RemoteKind::DummyRemote{};
    s.config->enableAssetSufficiencyCheck = c.check;
    auto reader = s.make();
    bool completed = false;
    const auto read = [&] { reader->readTextureFile("ui/missing", [&](auto) { completed = true; }); };
    // The code is taken from the read call itself, before the queue is drained: the miss is
    // reported at once and not through an event. The drain that follows proves that no late
    // completion arrives either.
    const auto [code, message] = errorOf(read);
    s.events->drain();
    EXPECT_FALSE(completed) << c.what;
    const auto& sent = *s.hook->entrance;
    // The path in the report has the extension that readTextureFile added: "ui/missing" was asked
    // for and "ui/missing.png" is named.
    if (c.byInput) {
      EXPECT_EQ(code, 0) << c.what;
      ASSERT_EQ(sent.count(), 1u) << c.what;
      const auto* input = vavuzav::context::SectionCommand_::FileNotFound::in(sent.at(0));
      ASSERT_NE(input, nullptr);
      EXPECT_EQ(input->value, vavuzav::asset::file::FileNotFoundInput(
                                  vavuzav::asset::file::FileNotFoundInput::Error{"ui/missing.png"}));
    } else {
      EXPECT_EQ(code, FileReader::kAssetNotFound) << c.what;
      EXPECT_EQ(message, "未找到素材 ui/missing.png ") << c.what;
      EXPECT_EQ(sent.count(), 0u) << c.what;
    }
    // Master parts: the input and then no getter, or 8102 naming the candidates.
    std::vector<bool> answers;
    // openForMaster differs from the texture read when the input is sent: its callback still runs,
    // once, with an empty getter. The count of 2 below is the command of the texture read plus
    // this one.
    const auto [mcode, mmessage] = errorOf([&] {
      reader->openForMaster("master//chars", ".orderedmap", [&](auto g) { answers.push_back(g.has_value()); });
    });
    if (c.byInput) {
      EXPECT_EQ(answers, std::vector<bool>{false});
      EXPECT_EQ(sent.count(), 2u);
    } else {
      EXPECT_EQ(mcode, FileReader::kMasterFileNotFound);
      // rfind with position 0 matches only at the start, so this is a prefix test. The message
      // repeats the path as asked, with its double slash, while the candidate searched for next is
      // resolved from "master/chars" with a single one.
      EXPECT_EQ(mmessage.rfind("素材 master//chars.orderedmap将其打开后未出现。对象文件：", 0), 0u) << mmessage;
      EXPECT_NE(mmessage.find(reader->resolveFiles("master/chars", ".orderedmap")[0]), std::string::npos);
    }
    // The synchronous read names the extension as asked.
    EXPECT_EQ(errorOf([&] { (void)reader->readDataFileSync("ui/t", ".timeline"); }),
              std::make_pair(int(FileReader::kAssetNotFound), std::string("素材 ui/t.timeline 未发现")));
  }
  // With no asset directory every read misses at once.
  ReaderSetup none(2, ImageScale::Medium, false, {});
  auto reader = none.make();
  bool completed = false;
  // No drain is needed before the count below: the command has been sent by the time the call
  // returns.
  reader->readDataFile("scene/x", ".ui", [&](auto) { completed = true; });
  EXPECT_EQ(none.hook->entrance->count(), 1u);
  // This read answers a miss with an empty optional, where readDataFileSync above raised
  // kAssetNotFound.
  EXPECT_FALSE(reader->readAssetFileSync("scene/x", ".ui").has_value());
  EXPECT_FALSE(completed);
}

// Tells an open that reads the file from one that only remembers where it is, by replacing the
// content between openForMaster and input(). Kind 0 must still give the old bytes, kind 2 the new
// ones.
TEST_F(Reads, MasterPartsOpenOnDiskInPackagedKindsAndWholeOtherwise) {
  for (const int kind : {0, 2}) {
    ReaderSetup s(kind);
    auto reader = s.make();
    // The first candidate of resolveFiles is where the file is placed, so the test does not spell
    // out the directory layout of either kind.
    const std::string location = reader->resolveFiles("master/chars", ".orderedmap")[0];
    s.fs->putFile(location, bytesOf("part-1"));
    std::optional<vavuzav::asset::master::MasterStreamGetter> getter;
    // No event is drained in this test, so the getter has to be handed over within the call.
    reader->openForMaster("master//chars", ".orderedmap", [&](auto g) { getter = std::move(g); });
    ASSERT_TRUE(getter.has_value());  // before the call returned
    EXPECT_EQ(getter->debugInfo, location);
    // Changed after the open: a packaged kind reads the file when asked, kind 0 read it already.
    s.fs->putFile(location, bytesOf("part-2"));
    auto input = getter->input();
    // Both contents are six bytes long, so the length says nothing and only the last character
    // tells which version was read.
    EXPECT_EQ(vavuzav::asset::master::SeekableDataInput::toBytes(*input, input->length()),
              bytesOf(kind == 0 ? "part-1" : "part-2"));
    // Closed before the fixture checks that no counted file is left open.
    input->close();
  }
}

// A finished read is held back while the render context is invalid and is delivered by the first
// Delay step after it becomes valid again, without another drain. The last step shows that it is
// delivered once and not again on each frame.
TEST_F(Reads, DeliveryWaitsForAValidRenderContext) {
  ReaderSetup s(0);
  AssetTreeFixture tree(*s.fs);
  tree.add(contents()[0]);
  auto reader = s.make();
  int delivered = 0;
  // Made invalid before the read begins, so both the event and the first step meet an invalid
  // context. TearDown makes it valid again for the next test.
  platform::display::RenderContext::setValid(false);
  reader->readDataFile("scene/home/home", ".ui", [&](auto) { ++delivered; });
  s.events->drain();
  Delay::step();
  EXPECT_EQ(delivered, 0);
  platform::display::RenderContext::setValid(true);
  Delay::step();
  EXPECT_EQ(delivered, 1);
  Delay::step();
  EXPECT_EQ(delivered, 1);
}

// An open failure is not thrown by the read call but comes out of drain() as the FileIoError
// itself, without being wrapped in a ClientError. The counted slot must be free again although the
// load did not complete.
TEST_F(Reads, AFileThatCannotBeOpenedFailsFromTheEventAndGivesItsSlotBack) {
  ReaderSetup s(0);
  AssetTreeFixture tree(*s.fs);
  tree.add(contents()[0]);
  auto reader = s.make();
  // Kind 0 stores a data file as JSON, so the stored extension is ".ui.json" while the read asks
  // for ".ui".
  const std::string location = reader->resolveFiles("scene/home/home", ".ui.json")[0];
  s.fs->setOpenFailure(location, true);
  reader->readDataFile("scene/home/home", ".ui", [](auto) { ADD_FAILURE(); });
  EXPECT_THROW(s.events->drain(), platform::file::FileIoError);
  // The exception cut the first drain short, so this one runs whatever was still queued. The count
  // is checked after it.
  s.events->drain();
  EXPECT_EQ(vavuzav::asset::file::FileStreamWithCounter::numberOfOpenFilesAtTheSameTime(), 0);
}

// Feeds broken content through each decoder and checks which error comes out. Data, XML and
// style-sheet failures are lang::TextError; the sound and the refused suffix are ClientErrors with
// a code.
TEST_F(Reads, MalformedAndDisguisedContentFails) {
  ReaderSetup s(2);
  auto reader = s.make();
  // Takes the stored extension, such as ".ui.amf3.deflate", and writes to its first candidate. The
  // reads below ask with the plain extension and have to find the same file.
  const auto put = [&](const std::string& path, const std::string& ext, Bytes body) {
    s.fs->putFile(reader->resolveFiles(path, ext)[0], std::move(body));
  };
  // A data file that does not inflate, or inflates to bytes that are not AMF3.
  put("ui/cut", ".ui.amf3.deflate", Bytes{0x01, 0x02});
  EXPECT_THROW(reader->readDataFileSync("ui/cut", ".ui"), lang::TextError);
  // Deflated properly, so that inflating succeeds and the failure comes from the AMF3 step: type
  // markers end at 0x11, so 0x12 starts no value.
  put("ui/bad", ".ui.amf3.deflate", vavuzav::asset::file::RawDeflate::deflate(Bytes{0x12}));
  EXPECT_THROW(reader->readDataFileSync("ui/bad", ".ui"), lang::TextError);
  // Asynchronously the decoder's error comes out of the completion event.
  reader->readDataFile("ui/bad", ".ui", [](auto) { ADD_FAILURE(); });
  EXPECT_THROW(s.events->drain(), lang::TextError);
  s.events->drain();
  // A damaged disguised MP3: 8105 with the decoder's own text.
  put("se/broken", ".mp3", Bytes(64, 0x00));
  // Sixty-four zero bytes contain no frame header. The read call returns normally and the error
  // comes from the drain.
  reader->readSoundFile("se/broken", [](auto) { ADD_FAILURE(); });
  try {
    s.events->drain();
    ADD_FAILURE() << "no failure";
  } catch (const vavuzav::error::ClientError& e) {
    EXPECT_EQ(e.code(), FileReader::kInvalidFile);
    // The message must begin with the fixed prefix; the search on the next line looks for the
    // detail that follows it.
    EXPECT_EQ(e.internalMessage().get().rfind("对无效的文件进行译码:", 0), 0u);
    EXPECT_NE(e.internalMessage().get().find("isnt"), std::string::npos);
  }
  s.events->drain();
  Bytes b{1, 2, 3};
  // Kind 2 refuses a suffix it has no conversion for, while kind 0 accepts the same suffix without
  // an error.
  EXPECT_EQ(errorOf([&] { FileReader::convertEncryptedFile(2, ".txt", b); }).first, FileReader::kInvalidSuffix);
  EXPECT_EQ(errorOf([&] { FileReader::convertEncryptedFile(0, ".txt", b); }).first, 0);
  // An XML text that does not parse.
  put("text/bad", ".xml.deflate", vavuzav::asset::file::RawDeflate::deflate(bytesOf("<a><b></a>")));
  reader->readXmlFile("text/bad", [](auto) { ADD_FAILURE(); });
  EXPECT_THROW(s.events->drain(), lang::TextError);
  s.events->drain();
  // A style sheet that does not parse.
  put("text/bad", ".css.deflate", vavuzav::asset::file::RawDeflate::deflate(bytesOf("p { color: red")));
  reader->readCssFile("text/bad", [](auto) { ADD_FAILURE(); });
  EXPECT_THROW(s.events->drain(), lang::TextError);
  s.events->drain();
}

// A texture whose PNG is empty or does not decode ends its load with the
// decoder's error, from the event that would have completed it, instead of
// leaving it waiting for ever.
TEST_F(Reads, AnEmptyOrUndecodablePngEndsItsLoadWithTheDecodersError) {
  // Kind 0 is used so that the bytes put in the tree reach the PNG decoder as they are.
  ReaderSetup s(0);
  auto reader = s.make();
  const std::vector<std::pair<std::string, Bytes>> cases{
      {"ui/empty", {}},
      {"ui/noise", bytesOf("not a PNG at all")},
      {"ui/cut", [] {
         // Half of a real PNG still starts with a valid signature and header, so this case gets
         // further into the decoder than the text one does.
         auto b = platform::display::PngEncoder::encode(picture());
         b.resize(b.size() / 2);
         return b;
       }()},
  };
  for (const auto& [path, bytes] : cases) {
    s.fs->putFile(reader->resolveFiles(path, ".png")[0], bytes);
    // The path is copied into the lambda, which therefore does not depend on the loop variable
    // when it runs from an event.
    reader->readTextureFile(path, [path = path](auto) { ADD_FAILURE() << path; });
    try {
      s.events->drain();
      ADD_FAILURE() << "no failure for " << path;
    } catch (const vavuzav::error::ClientError& e) {
      EXPECT_EQ(e.code(), FileReader::kUndecodableImage) << path;
      // The error must name the asset, as the exception leaves from the event queue, where the
      // call that asked for it is no longer on the stack.
      EXPECT_NE(e.internalMessage().get().find(path), std::string::npos) << e.internalMessage().get();
    }
    s.events->drain();
  }
}

// A file system that notes how many counted files are open at each open.
class NotingFileSystem final : public platform::file::FileSystem {
 public:
  // The base is initialised before inner_, so inner is still valid while its queue and directories
  // are read and is moved from only afterwards. The wrapper thus shares them with the file system
  // it wraps.
  explicit NotingFileSystem(std::shared_ptr<platform::file::MemoryFileSystem> inner)
      : FileSystem(inner->eventQueue(), inner->applicationDirectory(), inner->applicationStorageDirectory(),
                   inner->cacheDirectory()),
        inner_(std::move(inner)) {}
  // This and the other overrides except open() forward unchanged, so files put straight into the
  // wrapped file system are seen through this one.
  bool exists(const std::string& p) const override { return inner_->exists(p); }
  bool isDirectory(const std::string& p) const override { return inner_->isDirectory(p); }
  std::int64_t size(const std::string& p) const override { return inner_->size(p); }
  double modificationTime(const std::string& p) const override { return inner_->modificationTime(p); }
  void deleteFile(const std::string& p) override { inner_->deleteFile(p); }
  void rename(const std::string& a, const std::string& b) override { inner_->rename(a, b); }
  void deleteDirectory(const std::string& p) override { inner_->deleteDirectory(p); }
  void createDirectory(const std::string& p) override { inner_->createDirectory(p); }
  std::vector<std::string> list(const std::string& d) const override { return inner_->list(d); }
  std::int64_t freeSpace(const std::string& p) const override { return inner_->freeSpace(p); }
  void setExcludedFromBackup(const std::string& p, bool e) override { inner_->setExcludedFromBackup(p, e); }
  bool isExcludedFromBackup(const std::string& p) const override { return inner_->isExcludedFromBackup(p); }
  std::unique_ptr<platform::file::FileHandle> open(const std::string& p, platform::file::FileMode m) override {
    // Noted before the open is forwarded: a caller that had already taken a slot would leave a 1
    // here.
    countedAtOpen.push_back(vavuzav::asset::file::FileStreamWithCounter::numberOfOpenFilesAtTheSameTime());
    return inner_->open(p, m);
  }
  // One entry for each open, in order, including opens that then fail.
  std::vector<lang::Int> countedAtOpen;

 private:
  std::shared_ptr<platform::file::MemoryFileSystem> inner_;
};

// A synchronous whole-file read goes through the runtime's stream itself:
// it takes no slot of the open-file count.
TEST_F(Reads, ASynchronousReadIsNotCounted) {
  // The setup is used for its file system, config and hook only. The reader is wired by hand so
  // that its opens go through the noting file system.
  ReaderSetup s(0);
  auto noting = std::make_shared<NotingFileSystem>(s.fs);
  FileReader::Wiring w;
  w.devConfig = s.config;
  w.fileSystem = noting;
  w.hook = s.hook;
  auto reader = std::make_shared<FileReader>(std::move(w));
  const std::string location = reader->resolveFiles("data/sync", ".bin")[0];
  s.fs->putFile(location, Bytes{7, 8, 9});
  EXPECT_EQ(reader->readFileSync(location), (Bytes{7, 8, 9}));
  // The single element proves two things: the file was opened exactly once, and no slot was held
  // at that moment.
  EXPECT_EQ(noting->countedAtOpen, std::vector<lang::Int>{0});
}

}  // namespace

namespace {

// Downloaded textures: the PNG as received, at the URL's scale, through the
// single-file download; a failed download never completes.
TEST_F(Reads, DownloadedTexturesComeThroughTheFileDownloader) {
  // Covers three outcomes: no downloader set, which throws from the call; a download that answers;
  // and one that does not, for which the callback must stay silent.
  ReaderSetup s(2, ImageScale::Small);
  // This reader is made before downloadFile is set. The one below is made afterwards and gets the
  // downloader.
  EXPECT_THROW(s.make()->downloadTextureFile("https://cdn.example/banner.png", [](auto) { ADD_FAILURE(); }),
               lang::TextError);
  std::vector<std::string> asked;
  // Stands in for the network: it records the URL and answers within the call, except for a URL
  // containing "missing", where it drops the callback as a failed download would.
  s.downloadFile = [&](const std::string& url, std::function<void(FileReader::Bytes)> callback) {
    asked.push_back(url);
    if (url.find("missing") == std::string::npos) callback(platform::display::PngEncoder::encode(picture()));
  };
  auto reader = s.make();
  std::shared_ptr<platform::display::Texture> got;
  reader->downloadTextureFile("https://cdn.example/banner.png", [&](auto t) { got = t; });
  reader->downloadTextureFile("https://cdn.example/missing.png", [](auto) { ADD_FAILURE(); });
  s.events->drain();
  // Both URLs must have been asked for, so the silent second request really reached the
  // downloader.
  EXPECT_EQ(asked, (std::vector<std::string>{"https://cdn.example/banner.png", "https://cdn.example/missing.png"}));
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->pixels(), picture());
  // The scale is the one the reader derives from the URL, compared through getPngScale rather than
  // with a fixed number.
  EXPECT_EQ(got->scale(), reader->getPngScale("https://cdn.example/banner.png"));
  EXPECT_FALSE(got->hasRestoreCallback());
}

}  // namespace
