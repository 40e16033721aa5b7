// Reading field descriptions: what a field holds, the defaults, and how
// faults in the file are reported.
#include <gtest/gtest.h>

#include <string>

#include "FieldJson.hpp"

namespace fieldsim {
namespace {

using physics::collision::broadphase::BroadPhaseType;
using physics::dynamics::BodyType;

// Returns the text of the FieldError that readField throws, or an empty string when the
// description is accepted. Just FieldError is caught, so another exception type escapes and fails
// the calling test instead of passing for a reported fault.
std::string errorOf(const std::string& json) {
  try {
    readField(json);
  } catch (const FieldError& e) {
    return e.what();
  }
  // Reached only when readField returned. No expected text in the tables below is empty, so a
  // description accepted by mistake shows up as a mismatch.
  return "";
}

// Feeds one description through readField and looks at the resulting FieldDesc. Members given in
// the JSON must arrive unchanged, and members left out must get their default or stay an empty
// optional. Numbers are compared for exact equality, so the reader must yield the same double as
// the C++ literal.
TEST(FieldJson, ReadsEveryPartOfAField) {
  const FieldDesc f = readField(R"({
    "name": "all",
    "world": {"broadPhase": "DynamicTree", "gravity": [0.5, 0.25], "iterations": 4},
    "steps": 30,
    "bodies": [
      {"type": "static", "shapes": [
        {"kind": "line", "from": [0, 1], "to": [2, 3], "oneSide": -1, "restitution": 0.9},
        {"kind": "rect", "at": [5, 6], "angle": 0.5, "width": 7, "height": 8, "density": 2},
        {"kind": "sector", "radius": 9, "centralAngle": 1},
        {"kind": "donut", "radius": 10, "lineWidth": 2},
        {"kind": "wifi", "radius": 11, "lineWidth": 3, "openAngle": 0.75, "friction": 0}]},
      {"type": "dynamic", "at": [1, 2], "angle": 0.1, "velocity": [3, 4], "angularVelocity": 0.2,
       "ccd": true, "disableGravity": true, "linearDamping": 0.01, "angularDamping": 0.02,
       "maxLinearVelocity": 30, "shapes": [{"kind": "circle", "radius": 5}]},
      {"type": "kinematic", "shapes": []}],
    "flippers": [
      {"name": "L", "left": true, "at": [10, 20], "length": 40, "rootRadius": 6, "roundRadius": 3},
      {"name": "R", "left": false, "at": [30, 20], "length": 40, "rootRadius": 6, "roundRadius": 3,
       "rpfUp": 0.1, "rpfDown": 0.02, "minRad": -0.25, "maxRad": 0.75, "friction": 0.5,
       "adjuster": {"r": [0, 10], "theta": [1], "targetAngles": [[5], [6]], "angleCoefficients": [[0.5], [1]],
                    "velocity": [[[1, 0]], [[2, 0.5]]]}}],
    "input": [
      {"frame": 3, "flipper": "R", "do": "flip"},
      {"frame": 1, "flipper": "L", "do": "press"},
      {"frame": 2, "flipper": "L", "do": "release"},
      {"frame": 4, "do": "predict", "ball": 1, "speed": 0.1}],
    "repeatInput": 5
  })");
  EXPECT_EQ(f.name, "all");
  EXPECT_EQ(f.broadPhase, BroadPhaseType::DynamicTree);
  EXPECT_EQ(f.gravityX, 0.5);
  EXPECT_EQ(f.gravityY, 0.25);
  EXPECT_EQ(f.iterations, 4);
  EXPECT_EQ(f.steps, 30);
  // The script repeats every 5 frames and its latest event is at frame 4, the last frame a period
  // of 5 has room for. A frame equal to repeatInput is refused, as a case in FaultsNameTheMember
  // shows.
  EXPECT_EQ(f.repeatInput, 5);
  // ASSERT, not EXPECT: the lines below index into the vector, and a short one would be read out
  // of bounds.
  ASSERT_EQ(f.bodies.size(), 3u);

  const auto& walls = f.bodies[0].shapes;
  ASSERT_EQ(walls.size(), 5u);
  EXPECT_EQ(walls[0].kind, ShapeKind::Line);
  EXPECT_EQ(walls[0].x2, 2);
  EXPECT_EQ(walls[0].y2, 3);
  // The side is a signed value, so the minus sign has to survive the reading.
  EXPECT_EQ(walls[0].oneSide, -1);
  EXPECT_EQ(walls[0].restitution, 0.9);
  // Left out in the JSON, friction stays an empty optional. That differs from a given 0, which the
  // last wall checks.
  EXPECT_FALSE(walls[0].friction.has_value());
  EXPECT_EQ(walls[1].kind, ShapeKind::Rect);
  EXPECT_EQ(walls[1].x, 5);
  EXPECT_EQ(walls[1].angle, 0.5);
  EXPECT_EQ(walls[1].height, 8);
  EXPECT_EQ(walls[1].density, 2);
  EXPECT_EQ(walls[2].centralAngle, 1);
  EXPECT_EQ(walls[3].lineWidth, 2);
  EXPECT_EQ(walls[4].openAngle, 0.75);
  // An explicit 0 is a value: the optional must be engaged and hold 0. A reader that treated 0 as
  // absent would fail here.
  EXPECT_EQ(walls[4].friction, 0);

  const BodyDesc& ball = f.bodies[1];
  EXPECT_EQ(ball.type, BodyType::Dynamic);
  EXPECT_EQ(ball.vy, 4);
  EXPECT_EQ(ball.angularVelocity, 0.2);
  EXPECT_TRUE(ball.ccd);
  EXPECT_TRUE(ball.disableGravity);
  EXPECT_EQ(ball.angularDamping, 0.02);
  EXPECT_EQ(ball.maxLinearVelocity, 30);
  EXPECT_EQ(ball.shapes[0].radius, 5);
  // The ball's circle gives no density, so this is the default of 1.
  EXPECT_EQ(ball.shapes[0].density, 1);
  EXPECT_EQ(f.bodies[2].type, BodyType::Kinematic);
  // No limit in the JSON means an empty optional, not 0 or some large number.
  EXPECT_FALSE(f.bodies[2].maxLinearVelocity.has_value());

  ASSERT_EQ(f.flippers.size(), 2u);
  // This flipper gives only the members it must, so the values checked on it are the defaults; the
  // second one overrides them.
  const FlipperDesc& l = f.flippers[0];
  EXPECT_TRUE(l.left);
  EXPECT_EQ(l.rpfUp, 0.05);
  // The default swing limits are compared bit for bit as doubles. Pi / 6 is 0.52359877..., so
  // replacing the literal with a computed pi / 6 would fail here.
  EXPECT_EQ(l.minRad, -0.5235986666666667);
  EXPECT_EQ(l.maxRad, 0.5235986666666667);
  EXPECT_FALSE(l.adjuster.has_value());
  const FlipperDesc& r = f.flippers[1];
  EXPECT_EQ(r.rpfDown, 0.02);
  EXPECT_EQ(r.maxRad, 0.75);
  EXPECT_EQ(r.friction, 0.5);
  ASSERT_TRUE(r.adjuster.has_value());
  // The tables are indexed by r sample first, then by theta sample. With r = [0, 10] and theta =
  // [1], targetAngles [[5], [6]] has two rows of one entry, and row 1 holds 6.
  EXPECT_EQ(r.adjuster->targetAngles[1][0], 6);
  // Each velocity entry is itself a pair, so this table is nested one level deeper: [1][0] is the
  // entry [2, 0.5] for the second r sample.
  EXPECT_EQ(r.adjuster->velocity[1][0], (std::pair<double, double>{2, 0.5}));

  // Events stay in the order of the file, not of their frames: the JSON lists frames 3, 1, 2, 4,
  // and input[0] is the flip at frame 3. Putting them in frame order is left to InputScript.
  ASSERT_EQ(f.input.size(), 4u);
  EXPECT_EQ(f.input[0].action, InputAction::Flip);
  // Flipper names are resolved to positions in f.flippers while reading: "R" is the second
  // flipper, hence 1, and "L" is 0. Reordering the flippers changes these numbers.
  EXPECT_EQ(f.input[0].flipper, 1u);
  EXPECT_EQ(f.input[1].flipper, 0u);
  EXPECT_EQ(f.input[3].action, InputAction::Predict);
  // The ball is an index into bodies. Body 1 is the dynamic one with a circle; a static body or
  // one without a shape would be refused.
  EXPECT_EQ(f.input[3].ball, 1u);
  EXPECT_EQ(f.input[3].speed, 0.1);
}

// Each fault must be reported with the path of the member at fault, indices counted from 0, and
// then the reason. A fault of the outermost object is reported under the name "field". Whole
// messages are compared, so rewording one in the reader means changing it here too.
TEST(FieldJson, FaultsNameTheMember) {
  // One faulty description and the complete message it must produce.
  struct Case {
    const char* json;
    const char* error;
  };
  // Some limits the cases pin down: steps runs from 0 to 10000000, so -1 is out of range while 1.5
  // is no integer at all. A repeat of 10 leaves frames 0 to 9, so frame 10 is refused. A theta of
  // [0.5, 1, 0.5] fails at index 2, so a sample is compared with more than its neighbour. 1e400
  // overflows a double and already fails in the parser, whereas 1e-310 parses but is subnormal and
  // is refused by the reader.
  const Case cases[] = {
      {"[1",
       "field: not JSON: The JSON document has an improper structure: missing or superfluous commas, braces, "
       "missing keys, etc."},
      {"[]", "field: expected an object"},
      {"{}", "field: missing \"steps\""},
      {R"({"steps": 1.5})", "steps: expected an integer"},
      {R"({"steps": -1})", "steps: expected an integer from 0 to 10000000"},
      {R"({"steps": 1, "step": 2})", "field: unknown member \"step\""},
      {R"({"steps": 1, "world": {"broadPhase": "Quad"}})", "world.broadPhase: unknown broad phase \"Quad\""},
      {R"({"steps": 1, "world": {"gravity": [1]}})", "world.gravity: expected [x, y]"},
      {R"({"steps": 1, "world": {"gravity": [1, 2, 3]}})", "world.gravity: more than 2 entries"},
      {R"({"steps": 1, "bodies": [{"type": "static", "shapes": [{"kind": "blob"}]}]})",
       "bodies[0].shapes[0].kind: unknown shape kind \"blob\""},
      {R"({"steps": 1, "bodies": [{"type": "static", "shapes": [{"kind": "circle", "radius": "big"}]}]})",
       "bodies[0].shapes[0].radius: expected a number"},
      {R"({"steps": 1, "bodies": [{"type": "static", "shapes": [{"kind": "line", "from": [0, 0], "to": [1, 1],
          "density": 2}]}]})",
       "bodies[0].shapes[0]: unknown member \"density\""},
      {R"({"steps": 1, "bodies": [{"type": "ghost", "shapes": []}]})", "bodies[0].type: unknown body type \"ghost\""},
      {R"({"steps": 1, "bodies": [{"type": "dynamic", "ccd": 1, "shapes": []}]})",
       "bodies[0].ccd: expected true or false"},
      {R"({"steps": 1, "flippers": [{"name": "L", "left": true, "at": [0, 0], "length": 4, "rootRadius": 2,
          "roundRadius": 1, "adjuster": {"r": [], "theta": [0], "targetAngles": [], "angleCoefficients": [],
          "velocity": []}}]})",
       "flippers[0].adjuster.r: expected at least one sample"},
      {R"({"steps": 1, "flippers": [{"name": "L", "left": true, "at": [0, 0], "length": 4, "rootRadius": 2,
          "roundRadius": 1, "adjuster": {"r": [0, 1], "theta": [0], "targetAngles": [[1], [2, 3]],
          "angleCoefficients": [[0], [0]], "velocity": [[[1, 0]], [[1, 0]]]}}]})",
       "flippers[0].adjuster.targetAngles[1]: expected 1 entries, one per theta sample"},
      {R"({"steps": 1, "flippers": [
          {"name": "L", "left": true, "at": [0, 0], "length": 4, "rootRadius": 2, "roundRadius": 1},
          {"name": "L", "left": false, "at": [9, 0], "length": 4, "rootRadius": 2, "roundRadius": 1}]})",
       "flippers[1].name: a second flipper named \"L\""},
      {R"({"steps": 1, "input": [{"frame": 0, "flipper": "X", "do": "press"}]})",
       "input[0].flipper: no flipper named \"X\""},
      {R"({"steps": 1, "input": [{"frame": 0, "do": "dance"}]})", "input[0].do: unknown action \"dance\""},
      {R"({"steps": 1, "input": [{"frame": 0, "do": "predict", "ball": 0}]})",
       "input[0].ball: the field has no bodies"},
      {R"({"steps": 1, "bodies": [{"type": "static", "shapes": [{"kind": "circle", "radius": 1}]}],
          "input": [{"frame": 0, "do": "predict", "ball": 0}]})",
       "input[0].ball: the ball must be a dynamic body with a shape"},
      {R"({"steps": 1, "repeatInput": 10, "flippers": [
          {"name": "L", "left": true, "at": [0, 0], "length": 4, "rootRadius": 2, "roundRadius": 1}],
          "input": [{"frame": 10, "flipper": "L", "do": "press"}]})",
       "input[0].frame: beyond the repeated script of 10 frames"},
      {R"({"steps": 1, "world": {"gravity": [1e400, 0]}})", "field: not JSON: Problem while parsing a number"},
      // Values the engine cannot mean, and members given twice.
      {R"({"steps": 1, "steps": 2})", "field: a second member \"steps\""},
      {R"({"steps": 1, "bodies": [{"type": "static", "type": "dynamic", "shapes": []}]})",
       "bodies[0]: a second member \"type\""},
      {R"({"steps": 1, "bodies": [{"type": "dynamic", "shapes": [{"kind": "circle", "radius": 1, "density": 0}]}]})",
       "bodies[0].shapes[0].density: expected a positive number of normal size"},
      {R"({"steps": 1, "bodies": [{"type": "dynamic", "shapes": [{"kind": "rect", "width": 1, "height": 1,
          "density": -2}]}]})",
       "bodies[0].shapes[0].density: expected a positive number of normal size"},
      {R"({"steps": 1, "bodies": [{"type": "dynamic", "shapes": [{"kind": "circle", "radius": 1e-310}]}]})",
       "bodies[0].shapes[0].radius: expected a number of normal size"},
      {R"({"steps": 1, "bodies": [{"type": "static", "shapes": [{"kind": "donut", "radius": -4e-320, "lineWidth": 1}]}]})",
       "bodies[0].shapes[0].radius: expected a number of normal size"},
      {R"({"steps": 1, "flippers": [{"name": "L", "left": true, "at": [0, 0], "length": 4, "rootRadius": 2,
          "roundRadius": 1, "minRad": 0.5, "maxRad": -0.5}]})",
       "flippers[0].minRad: greater than maxRad"},
      {R"({"steps": 1, "flippers": [{"name": "L", "left": true, "at": [0, 0], "length": 4, "rootRadius": 2,
          "roundRadius": 1, "adjuster": {"r": [0, 1], "theta": [0.5, 1, 0.5], "targetAngles": [[1, 1, 1], [2, 3, 4]],
          "angleCoefficients": [[0, 0, 0], [0, 0, 0]], "velocity": [[[1, 0], [1, 0], [1, 0]], [[1, 0], [1, 0], [1, 0]]]}}]})",
       "flippers[0].adjuster.theta[2]: a second sample at 0.5"},
      {R"({"steps": 1, "flippers": [{"name": "L", "left": true, "at": [0, 0], "length": 4, "rootRadius": 2,
          "roundRadius": 1, "adjuster": {"r": [3, 3], "theta": [0], "targetAngles": [[1], [2]],
          "angleCoefficients": [[0], [0]], "velocity": [[[1, 0]], [[1, 0]]]}}]})",
       "flippers[0].adjuster.r[1]: a second sample at 3"},
  };
  // EXPECT lets the remaining cases run after a mismatch, and the streamed JSON tells which one
  // failed.
  for (const Case& c : cases) EXPECT_EQ(errorOf(c.json), c.error) << c.json;
}

// Covers faults that come before any member is read: too many bytes, and a file that can't be
// opened.
TEST(FieldJson, RefusesAFileTooLargeOrMissing) {
  // One byte over the limit. Spaces alone aren't JSON either, so getting the size message shows
  // that the length is checked before the text is parsed.
  EXPECT_EQ(errorOf(std::string(kMaxFileBytes + 1, ' ')), "field: larger than 16777216 bytes");
  try {
    readFieldFile("/nonexistent/field.json");
    // Without this, a call that returned normally would skip the catch block and the test would
    // pass having checked nothing.
    ADD_FAILURE();
  } catch (const FieldError& e) {
    // Here the path of the file stands where faults in a text have "field".
    EXPECT_EQ(std::string(e.what()), "/nonexistent/field.json: cannot be read");
  }
}

}  // namespace
}  // namespace fieldsim
