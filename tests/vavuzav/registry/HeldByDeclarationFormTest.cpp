// Types that hold a scene, a loading task or a battle's header values only to
// pass them on keep them in a box, so that their headers need no more than
// the declaration. The box must not show: each holder writes, reads back and
// prints exactly what it did when it held the value itself (logs, snapshots
// and stored states already hold these forms). The forms are worked out by
// hand; where a held value is large, its own written form stands inside the
// holder's hand-written frame.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "lang/Option.hpp"
#include "vavuzav/common/data/battle/restore/BattleRestoreHeaderValues.hpp"
#include "vavuzav/common/data/save/restore/RestoreState.hpp"
#include "vavuzav/common/data/scene/ChangeSceneNextKind.hpp"
#include "vavuzav/common/data/scene/LoadingTaskKind.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/common/data/scene/TransitionKind.hpp"
#include "vavuzav/context/debug/ChangeSceneDebugInput.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/reproduce/SnapshotKind.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/remote/quest/abort/QuestAbortRemoteInput.hpp"
#include "vavuzav/remote/quest/finish/BattleQuestFinishRemoteInput.hpp"

namespace {

using namespace vavuzav::common::data::scene;
using vavuzav::common::data::battle::restore::BattleRestoreHeaderValues;
using vavuzav::registry::SerializedTypeRegistry;
using vavuzav::registry::SerializerSettings;
using vavuzav::registry::TypeDescriptor;
using vavuzav::registry::TypedSerializer;

const TypeDescriptor& described(std::string_view key) {
  const auto* d = SerializedTypeRegistry::lookup(key);
  if (d == nullptr) throw std::runtime_error("no entry " + std::string(key));
  return *d;
}

TypedSerializer serializer(bool byIndex) {
  SerializerSettings s;
  s.enumByIndex = byIndex;
  return TypedSerializer(s);
}

// Written by name (and, where given, by index), read back equal.
template <class T>
void heldFormWritesAndReads(std::string_view key, const T& value, const std::string& byName, const std::string& byIndex = "") {
  SCOPED_TRACE(std::string(key) + " " + byName);
  const auto& d = described(key);
  for (const bool index : {false, true}) {
    const std::string& json = index ? byIndex : byName;
    if (json.empty()) continue;
    const TypedSerializer s = serializer(index);
    EXPECT_EQ(s.toJsonText(d, value), json);
    EXPECT_TRUE(s.fromJsonText<T>(d, json) == value);
  }
}

TEST(HeldByDeclaration, HoldersOfAScenePassItOnUnchanged) {
  using vavuzav::context::debug::ChangeSceneDebugInput;
  using vavuzav::context::reproduce::SnapshotKind;
  using vavuzav::transition::slide::SlideDirection;
  const SceneKind title = SceneKind::Title{false};
  const SceneKind home = SceneKind::Home{};

  const ChangeSceneDebugInput any = ChangeSceneDebugInput::Any{title};
  heldFormWritesAndReads("vavuzav.context.debug.ChangeSceneDebugInput", any, R"(["Any",["Title",false]])");
  EXPECT_EQ(any.toString(), "Any(Title(false))");

  const SnapshotKind snapshot = SnapshotKind::Scene{home};
  heldFormWritesAndReads("vavuzav.context.reproduce.SnapshotKind", snapshot, R"(["Scene",["Home",["None"]]])",
                 R"([2,[2,[1]]])");

  heldFormWritesAndReads("vavuzav.common.data.scene.TransitionKind",
                 TransitionKind(TransitionKind::SimpleOutWithDetail{5, 6, title}),
                 R"(["SimpleOutWithDetail",5,6,["Title",false]])");
  heldFormWritesAndReads("vavuzav.common.data.scene.TransitionKind",
                 TransitionKind(TransitionKind::Slide{title, SlideDirection::LeftToRight}),
                 R"(["Slide",["Title",false],["LeftToRight"]])");

  const std::string next = "vavuzav.common.data.scene.ChangeSceneNextKind";
  heldFormWritesAndReads(next, ChangeSceneNextKind(ChangeSceneNextKind::Scene{title}), R"(["Scene",["Title",false]])",
                 R"([1,[1,false]])");
  heldFormWritesAndReads(next, ChangeSceneNextKind(ChangeSceneNextKind::Transition{TransitionKind::Immediate{title}}),
                 R"(["Transition",["Immediate",["Title",false]]])");
  heldFormWritesAndReads(next, ChangeSceneNextKind(ChangeSceneNextKind::Loading{LoadingTaskKind{LoadingTaskKind::TakeOver{}}}),
                 R"(["Loading",["TakeOver"]])");
}

// Copies are deep and independent: changing a copy's scene leaves the
// original as it was, and the two then differ.
TEST(HeldByDeclaration, CopiesOwnTheirHeldValue) {
  using vavuzav::context::debug::ChangeSceneDebugInput;
  ChangeSceneDebugInput::Any original{SceneKind{SceneKind::Title{false}}};
  ChangeSceneDebugInput::Any copy = original;
  *copy.value = SceneKind::Title{true};
  EXPECT_EQ(*original.value, SceneKind(SceneKind::Title{false}));
  EXPECT_FALSE(ChangeSceneDebugInput(original) == ChangeSceneDebugInput(copy));
  ChangeSceneDebugInput moved = std::move(copy);
  EXPECT_EQ(moved.toString(), "Any(Title(true))");
}

TEST(HeldByDeclaration, HoldersOfABattleHeaderWriteItInPlace) {
  using vavuzav::common::data::save::restore::RestoreState;
  using vavuzav::remote::quest::abort::QuestAbortRemoteInput;
  using vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput;
  const BattleRestoreHeaderValues header;  // a single battle's blank values
  const std::string h = serializer(false).toJsonText(described("vavuzav.common.data.battle.restore.BattleRestoreHeaderValues"), header);
  ASSERT_EQ(h.rfind(R"(["Single",{)", 0), 0u) << h;

  const std::string restore = "vavuzav.common.data.save.restore.RestoreState";
  heldFormWritesAndReads(restore, RestoreState(RestoreState::Battle{header, lang::Some(lang::Int{3})}),
                 R"(["Battle",)" + h + R"(,["Some",3]])");
  heldFormWritesAndReads(restore, RestoreState(RestoreState::Battle{header, lang::None}), R"(["Battle",)" + h + R"(,["None"]])");
  RestoreState clear = RestoreState::BattleClear{};
  const std::string c = serializer(false).toJsonText(described(restore), clear);
  EXPECT_EQ(c.rfind(R"(["BattleClear",)" + h + ",", 0), 0u) << c;
  EXPECT_TRUE(serializer(false).fromJsonText<RestoreState>(described(restore), c) == clear);

  // The server answers: the header is their last parameter, absent or present.
  const std::string abortKey = "vavuzav.remote.quest.abort.QuestAbortRemoteInput";
  const QuestAbortRemoteInput none = QuestAbortRemoteInput::Finished{};
  const std::string n = serializer(false).toJsonText(described(abortKey), none);
  ASSERT_TRUE(n.size() > 10 && n.substr(n.size() - 10) == R"(,["None"]])") << n;
  const std::string response = n.substr(0, n.size() - 10);
  heldFormWritesAndReads(abortKey, QuestAbortRemoteInput(QuestAbortRemoteInput::Finished{{}, lang::Some(header)}),
                 response + R"(,["Some",)" + h + "]]");

  const std::string finishKey = "vavuzav.remote.quest.finish.BattleQuestFinishRemoteInput";
  BattleQuestFinishRemoteInput::Finished finished;
  *finished.p4 = lang::Some(header);
  const std::string f = serializer(false).toJsonText(described(finishKey), BattleQuestFinishRemoteInput(finished));
  const std::string tail = R"(,[],{},0,["Some",)" + h + "]]";  // no characters, no bond tokens, rank 0
  ASSERT_TRUE(f.size() > tail.size() && f.substr(f.size() - tail.size()) == tail) << f;
  EXPECT_TRUE(serializer(false).fromJsonText<BattleQuestFinishRemoteInput>(described(finishKey), f) ==
              BattleQuestFinishRemoteInput(finished));
}

// The root logic's state keeps its back stack of scenes in a box; it is
// written among the other fields as the list it is.
TEST(HeldByDeclaration, TheLogicStatusWritesItsBackStack) {
  using vavuzav::context::reproduce::LogicStatus;
  const auto& d = described("vavuzav.context.reproduce.LogicStatus");
  const auto s = serializer(false);
  auto status = std::make_shared<LogicStatus>();
  *status->backSceneKinds = {SceneKind::Title{false}, SceneKind::Home{}};
  const std::string json = s.toJsonText(d, status);
  EXPECT_NE(json.find(R"("backSceneKinds":[["Title",false],["Home",["None"]]])"), std::string::npos) << json;
  const auto back = s.fromJsonText<std::shared_ptr<LogicStatus>>(d, json);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(*back->backSceneKinds, *status->backSceneKinds);
  EXPECT_EQ(s.toJsonText(d, back), json);
}

}  // namespace
