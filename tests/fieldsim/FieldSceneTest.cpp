// Fields built in the engine: the example fields, faults the engine finds
// in a description, the input script, and hit predictions that leave the
// run as it would have been.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FieldJson.hpp"
#include "FieldScene.hpp"
#include "InputScript.hpp"
#include "support/BuildPaths.hpp"
#include "support/NoteCapture.hpp"

namespace fieldsim {
namespace {

// Reads the description and builds a scene from it, returning the FieldError's text or an empty
// string on success. A fault from the reader would come back the same way, so the descriptions
// used with it must be ones readField accepts.
std::string buildError(const std::string& json) {
  try {
    FieldScene scene(readField(json));
  } catch (const FieldError& e) {
    return e.what();
  }
  return "";
}

TEST(FieldScene, EveryExampleFieldRuns) {
  vztest::NoteCapture quiet;
  int fields = 0;
  for (const auto& entry : std::filesystem::directory_iterator(VZ_FIELDS_DIR)) {
    // The iterator doesn't descend into subdirectories, so fields in the gacha folder are not
    // loaded here.
    if (entry.path().extension() != ".json") continue;
    ++fields;
    const FieldDesc f = readFieldFile(entry.path());
    // An example's name member must equal its file name without the extension.
    EXPECT_EQ(f.name, entry.path().stem().string());
    FieldScene scene(f);
    EXPECT_EQ(scene.bodies().size(), f.bodies.size());
    // Flippers are bodies of the world as well, one each, but scene.bodies() lists only those from
    // the description. Two bodies and one flipper give 2 there and 3 here.
    EXPECT_EQ(scene.world().numBodies, static_cast<std::int32_t>(f.bodies.size() + f.flippers.size()));
    for (int i = 0; i < 200; ++i) scene.step();
    EXPECT_EQ(scene.frame(), 200);
  }
  // With a wrong or empty directory the loop would check nothing and still pass; this count
  // prevents that.
  EXPECT_GE(fields, 2);
}

// These descriptions pass the reader and are refused by the engine, whose Japanese text follows
// the member's path. In order, the texts say that a radius must be positive, that a segment can't
// start and end at the same point, and that the tip's rounding radius must be smaller than the
// root radius.
TEST(FieldScene, EngineFaultsNameTheMember) {
  EXPECT_EQ(buildError(R"({"steps": 1, "bodies": [{"type": "static", "shapes": [
              {"kind": "circle", "radius": 1}, {"kind": "circle", "radius": 0}]}]})"),
            "bodies[0].shapes[1]: 半径は正の値でなければなりません");
  EXPECT_EQ(buildError(R"({"steps": 1, "bodies": [{"type": "static", "shapes": [
              {"kind": "line", "from": [1, 1], "to": [1, 1]}]}]})"),
            "bodies[0].shapes[0]: 始点と終点が一致した線分は作成できません");
  EXPECT_EQ(buildError(R"({"steps": 1, "flippers": [
              {"name": "L", "left": true, "at": [0, 0], "length": 40, "rootRadius": 3, "roundRadius": 6}]})"),
            "flippers[0]: 先端の丸め半径は根元の半径より小さくなければなりません");
}

TEST(FieldScene, ScriptRunsInFrameOrderAndRepeats) {
  FieldDesc f;
  f.flippers.resize(1);
  auto event = [](std::int32_t frame, InputAction a) {
    InputEvent e;
    e.frame = frame;
    e.action = a;
    return e;
  };
  // Listed out of frame order on purpose of the check: frame 0 must still come first, and the two
  // events at frame 2 must keep their listed order, Release before Flip.
  f.input = {event(2, InputAction::Release), event(0, InputAction::Press), event(2, InputAction::Flip)};
  auto at = [&](const InputScript& s, std::int32_t frame) {
    std::vector<InputAction> out;
    s.forEach(frame, [&](const InputEvent& e) { out.push_back(e.action); });
    return out;
  };
  const InputScript once(f);
  EXPECT_EQ(at(once, 0), std::vector<InputAction>{InputAction::Press});
  EXPECT_TRUE(at(once, 1).empty());
  EXPECT_EQ(at(once, 2), (std::vector<InputAction>{InputAction::Release, InputAction::Flip}));
  EXPECT_TRUE(at(once, 3).empty());
  // With a period of 3 the frame is taken modulo 3: frame 3 maps to 0 and gives Press, frame 8
  // maps to 2 and gives Release, then Flip. The unrepeated script has nothing at frame 3.
  f.repeatInput = 3;
  const InputScript repeated(f);
  EXPECT_EQ(at(repeated, 3), std::vector<InputAction>{InputAction::Press});
  EXPECT_EQ(at(repeated, 8), (std::vector<InputAction>{InputAction::Release, InputAction::Flip}));
}

// A ball dropped on a left flipper that flips every 30 frames; with
// `predict` a hit prediction runs before every step.
std::string dropField(bool predict) {
  std::string input = R"({"frame": 0, "flipper": "L", "do": "flip"})";
  if (predict) {
    // Frames 0 to 29 fill the whole repeat period of 30, so a prediction falls on every frame of
    // the run. Ball 1 is the second body, the dynamic one.
    for (int frame = 0; frame < 30; ++frame) {
      input += R"(, {"frame": )" + std::to_string(frame) + R"(, "do": "predict", "ball": 1})";
    }
  }
  return R"({"name": "drop", "steps": 0, "repeatInput": 30,
    "bodies": [
      {"type": "static", "shapes": [{"kind": "line", "from": [0, 300], "to": [400, 300]},
                                    {"kind": "line", "from": [0, 0], "to": [0, 300]},
                                    {"kind": "line", "from": [400, 300], "to": [400, 0]}]},
      {"type": "dynamic", "at": [130, 120], "ccd": true, "shapes": [{"kind": "circle", "radius": 6}]}],
    "flippers": [{"name": "L", "left": true, "at": [100, 200], "length": 60, "rootRadius": 8, "roundRadius": 4,
      "adjuster": {"r": [0, 50], "theta": [0, 6], "targetAngles": [[10, 10], [-20, -20]],
                   "angleCoefficients": [[0.5, 0.5], [0.5, 0.5]], "velocity": [[[1.2, 1], [1.2, 1]], [[1.2, 1], [1.2, 1]]]}}],
    "input": [)" +
         input + "]}";
}

TEST(FieldScene, PredictionsBetweenStepsLeaveTheRunAsItWas) {
  vztest::NoteCapture quiet;
  FieldScene plain(readField(dropField(false)));
  FieldScene predicting(readField(dropField(true)));
  // The hashes take in the bodies after every step, so a difference at some step in between still
  // shows at the end.
  StateHash a;
  StateHash b;
  for (int i = 0; i < 600; ++i) {
    plain.step();
    predicting.step();
    a.addBodies(plain.world());
    b.addBodies(predicting.world());
  }
  EXPECT_EQ(a.hex(), b.hex());
  // One prediction for each of the 600 steps.
  EXPECT_EQ(predicting.predictions().size(), 600u);
  // If no prediction ever found a hit, equal hashes would say little about predictions that do.
  int hits = 0;
  for (const PredictionRecord& p : predicting.predictions()) hits += p.result.willCollide ? 1 : 0;
  EXPECT_GT(hits, 0);
  // The ball was struck along the way, so the run is not trivial.
  EXPECT_NE(plain.bodies()[1]->y, 120);
}

}  // namespace
}  // namespace fieldsim
