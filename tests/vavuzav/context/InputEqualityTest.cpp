// Input equality, what a replay pairs a live ready input with its recorded
// copy by: enumerations structurally, records by identity.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/SectionCommandRecord.hpp"
#include "vavuzav/context/SectionCommandRecordTools.hpp"
#include "vavuzav/context/debug/ChangeSceneDebugInput.hpp"
#include "vavuzav/context/debug/GlobalDebugInput.hpp"
#include "vavuzav/context/remote/RemoteError.hpp"
#include "vavuzav/scene/battle/viewInput/dispatcher/BattleViewInput.hpp"

namespace {

using vavuzav::context::HookDispatcherIndex;
using vavuzav::context::SectionCommand;
using vavuzav::context::SectionCommandRecord;
using vavuzav::context::SectionCommandRecordTools;

SectionCommand back(lang::Int v) { return SectionCommand::BackButton{vavuzav::context::BackButtonInput{v}}; }
// Each call builds its path anew, so two equal results share no object and can only be found equal
// by their text.
SectionCommand uiLoaded(const std::string& path) {
  return SectionCommand::UiDataLoad{vavuzav::asset::logic::UiDataLoadInput::Complete{vavuzav::asset::path::UiAssetPath{path}}};
}
SectionCommand clock(double server, double elapsed) {
  return SectionCommand::Clock{
      vavuzav::context::clock::ClockInput::Initialize{vavuzav::common::time::AppTime::make(server), elapsed}};
}
// The error is copied into a new shared record on each call. Two calls with one error therefore
// give equal contents under two identities, which the case "copies of one record" relies on.
SectionCommand remoteError(const vavuzav::context::remote::RemoteError& e) {
  return SectionCommand::RemoteCommon{
      vavuzav::context::remote::RemoteCommonInput::Error{std::make_shared<vavuzav::context::remote::RemoteError>(e)}};
}
// Unlike the remote error, the touch is held by value inside the constructor and not through a
// shared pointer.
SectionCommand touch(const vavuzav::scene::battle::viewInput::Touch& t) {
  using vavuzav::scene::battle::viewInput::dispatcher::BattleViewInput;
  return SectionCommand::BattleView{BattleViewInput::TouchBegin{
      vavuzav::scene::battle::viewInput::dispatcher::touch::TouchRegionKind::PauseButton, t}};
}

// Each case differs from an equal pair in one thing: the value, the dispatcher index, a text
// inside, or the identity of a record. The index counts as well, so BackButton(0) at -1 is not
// BackButton(0) at 0.
TEST(InputEquality, EnumerationsCompareStructurallyAndRecordsByIdentity) {
  vavuzav::context::remote::RemoteError error;
  error.errorCode = "R2";
  // The same five numbers are used again in the last case through a second call to touch. The
  // expected result is false, since matching fields do not make two records one.
  const SectionCommand sameTouch = touch({1, 2.5, 3, 0, 0});
  struct Case {
    const char* name;
    SectionCommandRecord a, b;
    bool equal;
  };
  const std::vector<Case> cases{
      {"equal enumeration values built apart", {back(0), HookDispatcherIndex{-1}}, {back(0), HookDispatcherIndex{-1}}, true},
      {"key down and key up", {back(0), HookDispatcherIndex{-1}}, {back(1), HookDispatcherIndex{-1}}, false},
      {"the root and a dispatcher", {back(0), HookDispatcherIndex{-1}}, {back(0), HookDispatcherIndex{0}}, false},
      {"value types over texts", {uiLoaded("a/b"), HookDispatcherIndex{2}}, {uiLoaded("a/b"), HookDispatcherIndex{2}}, true},
      {"another path", {uiLoaded("a/b"), HookDispatcherIndex{2}}, {uiLoaded("a/c"), HookDispatcherIndex{2}}, false},
      {"numbers inside", {clock(5, 1.5), HookDispatcherIndex{-1}}, {clock(5, 1.5), HookDispatcherIndex{-1}}, true},
      {"copies of one record", {remoteError(error), HookDispatcherIndex{-1}}, {remoteError(error), HookDispatcherIndex{-1}}, false},
      {"record copies held by value", {sameTouch, HookDispatcherIndex{0}}, {touch({1, 2.5, 3, 0, 0}), HookDispatcherIndex{0}}, false},
  };
  // The case's name is printed with a failure, as the records alone would not tell which rule was
  // broken.
  for (const auto& c : cases) EXPECT_EQ(SectionCommandRecordTools::equals(c.a, c.b), c.equal) << c.name;
  // A record held by value equals itself.
  const SectionCommandRecord r{sameTouch, HookDispatcherIndex{0}};
  EXPECT_TRUE(SectionCommandRecordTools::equals(r, r));
}

// Equality and the text form are compiled in parts by constructor range:
// every constructor, at every part's edge too, reaches its own part.
TEST(InputEquality, EveryConstructorReachesItsPart) {
  // The loop goes by kCount and not by a list of names, so a constructor added later is covered
  // without a change here.
  for (std::size_t i = 0; i < SectionCommand::kCount; ++i) {
    SectionCommand c;
    c.selectBlank(i);
    const std::string name(SectionCommand::kConstructors[i]);
    const std::string text = SectionCommandRecordTools::commandText(c);
    EXPECT_EQ(text.substr(0, name.size()), name) << i;
    // The prefix check alone would accept a longer constructor name that begins with this one. The
    // name must end the text or be followed by its opening bracket.
    EXPECT_TRUE(text.size() == name.size() || text[name.size()] == '(') << text;
    EXPECT_TRUE(SectionCommandRecordTools::commandEquals(c, c)) << name;
    SectionCommand other;
    // The neighbour is the next constructor, and the modulo pairs the last with the first. At the
    // edge of a part the two belong to different parts, and must still compare as unequal.
    other.selectBlank((i + 1) % SectionCommand::kCount);
    EXPECT_FALSE(SectionCommandRecordTools::commandEquals(c, other)) << name;
  }
  EXPECT_EQ(SectionCommandRecordTools::commandText(back(1)), "BackButton(1)");
}

// The developer commands and the scenes inside them are compared in sources
// of their own, the scenes in parts by constructor range: every scene, at
// every part's edge too, compares structurally through them.
TEST(InputEquality, EveryScenePassesThroughTheDeveloperCommands) {
  using vavuzav::common::data::scene::SceneKind;
  using vavuzav::context::debug::ChangeSceneDebugInput;
  using vavuzav::context::debug::GlobalDebugInput;
  // The scene lies three constructors deep: Any inside ChangeScene inside GlobalDebug. Equality
  // has to pass through each of them before it reaches the scene.
  auto changeScene = [](const SceneKind& scene) {
    return SectionCommand{SectionCommand::GlobalDebug{GlobalDebugInput::ChangeScene{ChangeSceneDebugInput::Any{scene}}}};
  };
  for (std::size_t i = 0; i < SceneKind::kCount; ++i) {
    SceneKind scene;
    scene.selectBlank(i);
    SceneKind next;
    next.selectBlank((i + 1) % SceneKind::kCount);
    const SectionCommand c = changeScene(scene);
    EXPECT_TRUE(SectionCommandRecordTools::commandEquals(c, c)) << SceneKind::kConstructors[i];
    // Neighbouring scenes differ in their constructor alone, with blank parameters on both sides,
    // so this would fail if the comparison stopped at ChangeScene.
    EXPECT_FALSE(SectionCommandRecordTools::commandEquals(c, changeScene(next))) << SceneKind::kConstructors[i];
  }
  // Scenes built apart compare by their parameters.
  const SceneKind title{SceneKind::Title{true}};
  // Title{true} against Title{false} has the same constructor on both sides, so only a comparison
  // of the parameter can tell them apart.
  EXPECT_TRUE(SectionCommandRecordTools::commandEquals(changeScene(title), changeScene(SceneKind::Title{true})));
  EXPECT_FALSE(SectionCommandRecordTools::commandEquals(changeScene(title), changeScene(SceneKind::Title{false})));
}

}  // namespace
