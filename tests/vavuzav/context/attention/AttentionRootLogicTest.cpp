// The root logic around the invitation system in the booted client: it
// routes the system's inputs, server errors and settings, offers the system
// to the other logic under its interfaces, and lets it work only with
// every flag it answers on. The system's own flows over the offline fake
// server are in AttentionEndToEndTest.cpp.
#include <gtest/gtest.h>

#include <string_view>

#include "jp/tenu/kabo/core/Gear.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/attention/config/AttentionConfigLogic.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/save/restore/RestoreState.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/SectionCommand_/ApplyCommonConfig.hpp"
#include "vavuzav/context/SectionCommand_/Attention.hpp"
#include "vavuzav/context/SectionCommand_/ReceiveCommonResponse.hpp"
#include "vavuzav/context/SectionCommand_/RemoteCommon.hpp"
#include "vavuzav/context/attention/AttentionInput.hpp"
#include "vavuzav/context/attention/AttentionSystemHost.hpp"
#include "vavuzav/context/attention/AttentionSystemLogic.hpp"
#include "vavuzav/context/attention/AttentionSystemLogicForOperationLogic.hpp"
#include "vavuzav/context/attention/AttentionSystemLogicForOtherLogic.hpp"
#include "vavuzav/context/attention/data/AttentionStore.hpp"
#include "vavuzav/context/attention/support/AttentionClient.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/logic/LogicScene.hpp"
#include "vavuzav/context/remote/RemoteError.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/remote/common/CommonResponse.hpp"

namespace vavuzav::context::attentionRootLogicTest {
namespace {

// Frames until the snapshot's loadings have run through the logic, view
// and sound layers and the home screen has started.
constexpr int kLoaded = 12;

using attention::AttentionInput;
using attention::data::AttentionSystemState;

// The root logic's routing: the system's inputs, the settings alone, and
// every common server error before its dialog.
TEST(AttentionEndToEnd, TheRootLogicRoutesInputsSettingsAndServerErrors) {
  vztest::AttentionClient c(vztest::fakeServerConfig(nullptr), vztest::attentionHomeSnapshot());
  c.frames(kLoaded);
  auto& system = c.logic().attention();
  // The system is offered to the other logic under its interface.
  auto& gear = c.logic().gearOutside().getImplement();
  EXPECT_EQ(gear.absorb<attention::AttentionSystemLogicForOtherLogic>().get(),
            static_cast<attention::AttentionSystemLogicForOtherLogic*>(&system));
  EXPECT_EQ(&c.logic().getAttentionSystemForOperationLogic(),
            static_cast<attention::AttentionSystemLogicForOperationLogic*>(&system));
  c.send(SectionCommand_::ApplyCommonConfig{vztest::attentionQuickSettings()});
  c.frames(1);
  EXPECT_EQ(system.get_config().getDisableDurationWhenRemoteError(), 2000);
  // A common response's settings, once data is loaded.
  ::vavuzav::remote::common::CommonResponse response;
  response.config = lang::Some(vztest::attentionQuickSettings());
  response.config.get().disable_remote_error_duration_seconds = 7;
  c.send(SectionCommand_::ReceiveCommonResponse{response});
  c.frames(1);
  EXPECT_EQ(system.get_config().getDisableDurationWhenRemoteError(), 7000);
  // Start delays come from the status's own generator.
  auto twin = c.logic().logicStatus()->random;
  EXPECT_EQ(c.logic().randomUInt(), twin.randomUInt());
  EXPECT_EQ(c.logic().logicStatus()->random, twin);

  // A failed check: paused, no dialog.
  c.send(SectionCommand_::Attention{AttentionInput{AttentionInput::IgnorableRemoteError{
      remote::RemoteError::make(remote::RemoteErrorKind::Timeout{}, "attention/check")}}});
  c.frames(1);
  ASSERT_TRUE(c.store().systemState.is<AttentionSystemState::DisabledByRemoteError>());
  EXPECT_TRUE(c.scene().dialogs().empty());

  // A common server error: paused anew (a later end), then its dialog.
  c.frames(60 * 3);
  const double before = attention::AttentionSystemLogic::getDisableExpireTime(c.store().systemState).ms();
  c.send(SectionCommand_::RemoteCommon{remote::RemoteCommonInput::Error{
      remote::RemoteError::make(remote::RemoteErrorKind::Timeout{}, "attention/logger")}});
  c.frames(1);
  ASSERT_TRUE(c.store().systemState.is<AttentionSystemState::DisabledByRemoteError>());
  EXPECT_GT(attention::AttentionSystemLogic::getDisableExpireTime(c.store().systemState).ms(), before);
  ASSERT_EQ(c.scene().dialogs().size(), 1u);
}

// The root logic answers whether the system may work in one call, from the
// flags it also answers one by one: any of them off says no.
TEST(AttentionEndToEnd, TheRootLogicLetsTheSystemWorkOnlyWithEveryFlag) {
  vztest::AttentionClient c(vztest::fakeServerConfig(nullptr), vztest::attentionHomeSnapshot());
  c.frames(kLoaded);
  attention::AttentionSystemHost& host = c.logic();
  reproduce::LogicStatus& status = *c.logic().logicStatus();
  const auto mayWork = [&] { return host.mayWork("attention"); };
  ASSERT_TRUE(mayWork());

  c.config->enableAttention = false;
  EXPECT_FALSE(mayWork()) << "the developer switch";
  c.config->enableAttention = true;
  const auto data = status.loadedData;
  status.loadedData = lang::None;
  EXPECT_FALSE(mayWork()) << "no loaded data";
  status.loadedData = data;
  const auto time = status.currentTime;
  status.currentTime = lang::None;
  EXPECT_FALSE(mayWork()) << "no running time";
  status.currentTime = time;
  const auto groups = status.loadedAssetGroups;
  status.loadedAssetGroups.clear();
  EXPECT_FALSE(mayWork()) << "no global group";
  status.loadedAssetGroups = groups;
  using RestoreState = common::data::save::restore::RestoreState;
  status.loadedData.get().restoreState = RestoreState::Tutorial{lang::None};
  EXPECT_FALSE(mayWork()) << "during the tutorial";
  EXPECT_FALSE(host.mayWork("another")) << "during the tutorial, any system";
  status.loadedData.get().restoreState = RestoreState::None{};
  c.logic().globalLogic().setGameSystemUnlockRule([](std::string_view name) { return name != "attention"; });
  EXPECT_FALSE(mayWork()) << "the system locked";
  EXPECT_TRUE(host.mayWork("another")) << "another system unlocked";
  c.logic().globalLogic().setGameSystemUnlockRule(nullptr);
  EXPECT_TRUE(mayWork());
}

}  // namespace
}  // namespace vavuzav::context::attentionRootLogicTest
