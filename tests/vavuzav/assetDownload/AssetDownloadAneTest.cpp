// The native downloader's wrapper: its calls with their arguments, its
// statuses as events (the ratio asked when progress arrives, the timeout
// as an error event of its own), and construction without the extension.
#include "vavuzav/assetDownload/AssetDownloadAne.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "lang/TextError.hpp"
#include "platform/EventQueue.hpp"
#include "platform/extension/ExtensionHost.hpp"
#include "platform/extension/ScriptedExtensionContext.hpp"
#include "platform/file/MemoryFileSystem.hpp"
#include "vavuzav/assetDownload/AssetDownloadExtension.hpp"

namespace vavuzav::assetDownload {
namespace {

using platform::extension::ExtensionHost;
using platform::extension::ExtensionValue;
using platform::extension::ScriptedExtensionContext;
using Lines = std::vector<std::string>;

// Stands in for the native side. The registered factory runs when the host is asked for the
// extension, which constructing the wrapper does, so a test declares the fixture first, then the
// wrapper, and touches context only after that; until then it is null.
struct Fixture {
  platform::EventQueue queue;
  std::shared_ptr<ScriptedExtensionContext> context;
  double ratio = 0.25;
  Fixture() {
    ExtensionHost::registerExtension(std::string(AssetDownloadExtension::kExtensionId), [this](const std::string& t) {
      context = std::make_shared<ScriptedExtensionContext>("vavuzav.assetDownload", t, queue);
      // The answer reads ratio through the captured fixture on each call, so a test can change the
      // value between raising a status and pumping the queue.
      context->answerWith("getProgressRatio", [this](const auto&) { return ExtensionValue::number(ratio); });
      return context;
    });
  }
  // The factory captures this fixture, so it has to leave the host's registry before the fixture
  // is gone; otherwise a later construction would call into a dead object.
  ~Fixture() { ExtensionHost::clear(); }
};

// One line per event, naming its kind.
std::string describe(const AssetDownloadAne::Event& e) {
  if (const auto* p = std::get_if<AssetDownloadAne::PlainEvent>(&e)) return "plain " + p->type;
  if (const auto* p = std::get_if<AssetDownloadAne::ErrorEvent>(&e)) return "error " + p->type + " " + p->text;
  // std::to_string writes six decimals, which is why a ratio of 0.75 is expected as "0.750000".
  if (const auto* p = std::get_if<AssetDownloadProgressEvent>(&e)) return "progress " + std::to_string(p->progressRatio);
  // The last alternative is taken without a test: an event of a further kind would make std::get
  // throw rather than be described wrongly.
  const auto& t = std::get<AssetDownloadErrorEvent>(e);
  return "download error " + t.type + " " + t.text;
}

TEST(AssetDownloadAneTest, StatusesBecomeTheirEventsAndUnknownOnesNothing) {
  Fixture f;
  AssetDownloadAne ane;
  Lines heard;
  for (const auto type : {AssetDownloadAne::COMPLETE, AssetDownloadProgressEvent::ASSET_DOWNLOAD_PROGRESS,
                          AssetDownloadAne::ERROR, AssetDownloadAne::IO_ERROR, AssetDownloadErrorEvent::TIMEOUT_ERROR,
                          AssetDownloadAne::CANCEL}) {
    ane.addEventListener(type, [&](const AssetDownloadAne::Event& e) { heard.push_back(describe(e)); });
  }
  // Listeners hear events in the order the statuses are raised, not the order of registration.
  // "paused" is the unknown code and leaves no line; "completed" arrives as type "complete" and
  // its level text is dropped, while the error kinds keep theirs.
  for (const auto* code : {"progress", "completed", "error", "ioError", "timeout", "cancel", "paused"}) {
    f.context->raiseStatus(code, std::string("level-") + code);
  }
  // Set after the progress status was raised but before the pump, so hearing 0.75 instead of the
  // initial 0.25 proves the late query.
  f.ratio = 0.75;  // asked when the status is handled
  f.queue.pump();
  EXPECT_EQ(heard, (Lines{"progress 0.750000", "plain complete", "error error level-error",
                          "error ioError level-ioError", "download error timeout level-timeout", "plain cancel"}));
}

TEST(AssetDownloadAneTest, CallsCarryTheirArgumentsInOrder) {
  Fixture f;
  auto fs = std::make_shared<platform::file::MemoryFileSystem>();
  AssetDownloadAne ane;
  // The title is given before the completed text and expected back that way; sorting by key would
  // swap them.
  ane.setMessageTexts({{"downloadTitle", "下载"}, {"downloadCompleted", "完成"}});
  ane.setTimeout(30000, 300000);
  ane.startDownload({{"full.zip", 100}, {"diff1.zip", 7}}, platform::file::File(fs, "/root/download"),
                    platform::file::File(fs, "/root/partial_downloaded.json"));
  ane.finishDownload();
  // Stops the test on a wrong count, because the lines below index the calls directly.
  ASSERT_EQ(f.context->calls().size(), 4u);
  EXPECT_EQ(f.context->calls()[0].arguments[0].toString(), "{downloadTitle:\"下载\",downloadCompleted:\"完成\"}");
  EXPECT_EQ(f.context->calls()[1].arguments,
            (std::vector<ExtensionValue>{ExtensionValue::number(30000), ExtensionValue::number(300000)}));
  const auto& start = f.context->calls()[2];
  EXPECT_EQ(start.function, "startDownload");
  ASSERT_EQ(start.arguments.size(), 3u);
  EXPECT_EQ(start.arguments[0].toString(), "[{location:\"full.zip\",size:100},{location:\"diff1.zip\",size:7}]");
  EXPECT_EQ(start.arguments[1].asText(), "/root/download");
  EXPECT_EQ(start.arguments[2].asText(), "/root/partial_downloaded.json");
  EXPECT_EQ(f.context->calls()[3].function, "finishDownload");
  // The fixture shares ownership of the context, so its state can still be read after the wrapper
  // has let go.
  ane.dispose();
  EXPECT_TRUE(f.context->disposed());
}

TEST(AssetDownloadAneTest, WithoutItsExtensionConstructionFailsNamingIt) {
  // There is no fixture here; clearing makes the result independent of registrations made
  // elsewhere in the process.
  ExtensionHost::clear();
  // The inner handler checks the message and rethrows, since EXPECT_THROW sees only what leaves
  // the block.
  EXPECT_THROW(
      {
        try {
          AssetDownloadAne ane;
        } catch (const lang::TextError& e) {
          EXPECT_NE(std::string(e.what()).find("vavuzav.assetDownload"), std::string::npos) << e.what();
          throw;
        }
      },
      lang::TextError);
}

}  // namespace
}  // namespace vavuzav::assetDownload
