// The publisher's tools wrapper on a scripted extension: its native calls,
// the one status it passes on, a device without it, and a disposed wrapper.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/tovixtools/TovixToolsExtension.hpp"
#include "lang/TextError.hpp"
#include "platform/EventQueue.hpp"
#include "platform/extension/ExtensionHost.hpp"
#include "platform/extension/ScriptedExtensionContext.hpp"

namespace com::tovixtools {
namespace {

using platform::extension::ExtensionHost;
using platform::extension::ExtensionValue;
using platform::extension::ScriptedExtensionContext;
using Call = ScriptedExtensionContext::Call;

TEST(TovixToolsExtensionTest, CallsTheReadFileStatusAndDisposal) {
  // Drops any factory an earlier test left registered, since the first request below has to fail.
  ExtensionHost::clear();
  try {
    TovixToolsExtension::getInstance();
    FAIL() << "no extension gave a wrapper";
  } catch (const lang::TextError& e) {
    EXPECT_EQ(e.text(), "tovixtools extCtx is null.");
  }
  platform::EventQueue queue;
  std::shared_ptr<ScriptedExtensionContext> context;
  // The factory captures the local queue and context by reference, so the host has to be cleared
  // before this test returns. Keeping the context here lets the test read its calls and raise
  // statuses.
  ExtensionHost::registerExtension("com.tovixtools", [&](const std::string& type) {
    context = std::make_shared<ScriptedExtensionContext>("com.tovixtools", type, queue);
    return context;
  });
  auto& tools = TovixToolsExtension::getInstance();
  tools.init("a", "b");
  tools.readfile("f", "g");
  tools.setLocalStorePath("/p");
  tools.destroy();
  const auto t = [](const char* s) { return ExtensionValue::text(s); };
  // The native name for setLocalStorePath is setlocalstore, without the word path.
  EXPECT_EQ(context->calls(), (std::vector<Call>{{"init", {t("a"), t("b")}},
                                                 {"readfile", {t("f"), t("g")}},
                                                 {"setlocalstore", {t("/p")}},
                                                 {"destroy", {}}}));
  std::vector<std::string> heard;
  tools.addEventListener([&](const platform::extension::StatusEvent& s) { heard.push_back(s.code + " " + s.level); });
  // The wrapper filters by code: OTHER is dropped even though a listener is present. Both statuses
  // wait in the queue until the drain.
  context->raiseStatus("OTHER", "x");
  context->raiseStatus("TOVIXTOOLS_READFILE", "content");
  queue.drain();
  EXPECT_EQ(heard, std::vector<std::string>{"TOVIXTOOLS_READFILE content"});
  tools.dispose();
  // A disposed wrapper ignores calls quietly: init neither throws nor reaches the context, whose
  // log stays at the four calls made before.
  EXPECT_NO_THROW(tools.init("a", "b"));
  EXPECT_EQ(context->calls().size(), 4u);
  TovixToolsExtension::releaseInstance();
  ExtensionHost::clear();
}

}  // namespace
}  // namespace com::tovixtools
