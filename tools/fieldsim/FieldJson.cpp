/*
 * Reads a field description from JSON and throws a FieldError naming the place of the first thing
 * that does not fit. Object looks members up by name and remembers which were asked for; Value
 * checks type and range and carries the path for messages. The order in readField matters: bodies
 * and flippers come before the input, whose events refer to them, and repeatInput comes before the
 * events it limits. On each Object, done must follow the last lookup, as it refuses every member
 * not asked for by then.
 */
#include "FieldJson.hpp"

#include <simdjson.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

#include "lang/NumberText.hpp"

namespace fieldsim {

namespace {

namespace dom = simdjson::dom;
using physics::collision::broadphase::BroadPhaseType;
using physics::dynamics::BodyType;

// The empty path stands for the root and is written as "field", as in: field: missing "steps".
[[noreturn]] void fail(const std::string& path, const std::string& what) {
  throw FieldError((path.empty() ? std::string("field") : path) + ": " + what);
}

// One JSON value and where it stands in the file.
struct Value {
  // Refers into the parser's memory, so it is valid only while the parser in readField lives and
  // parses nothing else.
  dom::element e;
  std::string path;

  double number() const {
    double d = 0;
    // Whole numbers are converted, so 3 is accepted as well as 3.0.
    if (e.get_double().get(d) != simdjson::SUCCESS) fail(path, "expected a number");
    if (!std::isfinite(d)) fail(path, "expected a finite number");
    return d;
  }
  // A mass: none, less than none or a denormal one would divide to infinity.
  double positive() const {
    const double d = number();
    // The smallest normal double is about 2.2e-308, so 1e-310 is refused although it is above
    // zero.
    if (!(d > 0) || !std::isnormal(d)) fail(path, "expected a positive number of normal size");
    return d;
  }
  // A size: a denormal one divides to infinity (the engine refuses sizes
  // of zero and below in its own words).
  double normalSized() const {
    const double d = number();
    // Zero is not normal either, so it is let through by its own test; negative sizes of normal
    // magnitude pass as well.
    if (d != 0 && !std::isnormal(d)) fail(path, "expected a number of normal size");
    return d;
  }
  std::int64_t integer() const {
    std::int64_t i = 0;
    // The number must be written as an integer: 3.0 is refused here.
    if (e.get_int64().get(i) != simdjson::SUCCESS) fail(path, "expected an integer");
    return i;
  }
  std::int32_t integerIn(std::int64_t lo, std::int64_t hi) const {
    const std::int64_t i = integer();
    // Both ends are allowed. They must themselves fit into 32 bits, or the cast below would change
    // the value.
    if (i < lo || i > hi) fail(path, "expected an integer from " + std::to_string(lo) + " to " + std::to_string(hi));
    return static_cast<std::int32_t>(i);
  }
  bool boolean() const {
    bool b = false;
    if (e.get_bool().get(b) != simdjson::SUCCESS) fail(path, "expected true or false");
    return b;
  }
  std::string text() const {
    std::string_view s;
    if (e.get_string().get(s) != simdjson::SUCCESS) fail(path, "expected a text");
    // Copied, because the view ends with the parser's memory.
    return std::string(s);
  }
  std::vector<Value> list(std::size_t max) const {
    dom::array a;
    if (e.get_array().get(a) != simdjson::SUCCESS) fail(path, "expected a list");
    // Checked before the entries are copied. The parser's count stops at 0xFFFFFF, so max has to
    // stay below that to have an effect.
    if (a.size() > max) fail(path, "more than " + std::to_string(max) + " entries");
    std::vector<Value> out;
    std::size_t i = 0;
    // The third entry of "bodies" gets the path "bodies[2]".
    for (dom::element x : a) out.push_back({x, path + "[" + std::to_string(i++) + "]"});
    return out;
  }
  std::vector<double> numbers(std::size_t max) const {
    std::vector<double> out;
    for (const Value& v : list(max)) out.push_back(v.number());
    return out;
  }
  // [x, y]
  std::pair<double, double> point() const {
    const std::vector<Value> xs = list(2);
    // Three or more entries were already refused by list, so this catches none or one.
    if (xs.size() != 2) fail(path, "expected [x, y]");
    return {xs[0].number(), xs[1].number()};
  }
};

// A JSON object whose members are taken one by one; `done` refuses the
// members nobody asked for.
class Object {
 public:
  // Refuses anything but an object, and any object that names a member twice, before the first
  // lookup.
  explicit Object(const Value& v) : path_(v.path) {
    if (v.e.get_object().get(obj_) != simdjson::SUCCESS) fail(path_, "expected an object");
    // The parser keeps every member and a lookup finds the first: a second
    // one of a name would be read past without a word.
    std::set<std::string_view> seen;
    for (auto [key, value] : obj_) {
      (void)value;
      if (!seen.insert(key).second) fail(path_, "a second member \"" + std::string(key) + "\"");
    }
  }

  std::optional<Value> get(std::string_view key) {
    // Noted even if the member is absent, which does no harm: done goes through the members that
    // are present.
    taken_.insert(std::string(key));
    dom::element x;
    // A member given as null is present, so it goes on to the type check and fails there instead
    // of taking a fallback.
    if (obj_.at_key(key).get(x) != simdjson::SUCCESS) return std::nullopt;
    // "gravity" in "world" becomes "world.gravity"; members of the root get no leading dot.
    return Value{x, (path_.empty() ? "" : path_ + ".") + std::string(key)};
  }
  Value need(std::string_view key) {
    std::optional<Value> v = get(key);
    if (!v) fail(path_, "missing \"" + std::string(key) + "\"");
    return *v;
  }
  double number(std::string_view key, double fallback) {
    // The fallback is for an absent member only; one of the wrong type is an error.
    std::optional<Value> v = get(key);
    return v ? v->number() : fallback;
  }
  // Keeps "not given" apart from a given 0.
  std::optional<double> optionalNumber(std::string_view key) {
    std::optional<Value> v = get(key);
    if (!v) return std::nullopt;
    return v->number();
  }
  bool boolean(std::string_view key, bool fallback) {
    std::optional<Value> v = get(key);
    return v ? v->boolean() : fallback;
  }
  void done() const {
    for (auto [key, value] : obj_) {
      (void)value;
      // Because the readers ask only for what applies, this catches misplaced members as well as
      // misspelt ones: a "radius" on a rect is refused here.
      if (taken_.count(std::string(key)) == 0) fail(path_, "unknown member \"" + std::string(key) + "\"");
    }
  }
  const std::string& path() const { return path_; }

 private:
  dom::object obj_;
  std::string path_;
  std::set<std::string> taken_;
};

// The match is exact, so "Circle" is refused. No return follows the call of fail, which does not
// come back.
ShapeKind shapeKind(const Value& v) {
  const std::string s = v.text();
  if (s == "circle") return ShapeKind::Circle;
  if (s == "line") return ShapeKind::Line;
  if (s == "rect") return ShapeKind::Rect;
  if (s == "sector") return ShapeKind::Sector;
  if (s == "donut") return ShapeKind::Donut;
  if (s == "wifi") return ShapeKind::Wifi;
  fail(v.path, "unknown shape kind \"" + s + "\"");
}

ShapeDesc readShape(const Value& v) {
  Object o(v);
  ShapeDesc s;
  s.kind = shapeKind(o.need("kind"));
  // Lines are placed by their end points, so "at" and "angle" are not asked for and done refuses
  // them on a line. In the same way "oneSide" is refused on the other kinds.
  if (s.kind == ShapeKind::Line) {
    std::tie(s.x1, s.y1) = o.need("from").point();
    std::tie(s.x2, s.y2) = o.need("to").point();
    if (auto side = o.get("oneSide")) s.oneSide = side->integerIn(-1, 1);
  } else {
    if (auto at = o.get("at")) std::tie(s.x, s.y) = at->point();
    s.angle = o.number("angle", 0);
  }
  switch (s.kind) {
    case ShapeKind::Circle:
      s.radius = o.need("radius").normalSized();
      break;
    case ShapeKind::Rect:
      s.width = o.need("width").number();
      s.height = o.need("height").number();
      break;
    case ShapeKind::Sector:
      s.radius = o.need("radius").normalSized();
      s.centralAngle = o.need("centralAngle").number();
      break;
    case ShapeKind::Donut:
      s.radius = o.need("radius").normalSized();
      s.lineWidth = o.need("lineWidth").number();
      break;
    case ShapeKind::Wifi:
      s.radius = o.need("radius").normalSized();
      s.lineWidth = o.need("lineWidth").number();
      s.openAngle = o.need("openAngle").number();
      break;
    // Already read above; the case is there so that the switch names each kind.
    case ShapeKind::Line:
      break;
  }
  // On a line, donut or wifi a density counts as an unknown member. Where it is allowed but left
  // out, it stays at 1.
  if (s.kind == ShapeKind::Circle || s.kind == ShapeKind::Rect || s.kind == ShapeKind::Sector) {
    if (auto density = o.get("density")) s.density = density->positive();
  }
  s.friction = o.optionalNumber("friction");
  s.restitution = o.optionalNumber("restitution");
  o.done();
  return s;
}

BodyType bodyType(const Value& v) {
  const std::string s = v.text();
  if (s == "static") return BodyType::Static;
  if (s == "dynamic") return BodyType::Dynamic;
  if (s == "kinematic") return BodyType::Kinematic;
  fail(v.path, "unknown body type \"" + s + "\"");
}

BodyDesc readBody(const Value& v) {
  Object o(v);
  BodyDesc b;
  b.type = bodyType(o.need("type"));
  if (auto at = o.get("at")) std::tie(b.x, b.y) = at->point();
  b.angle = o.number("angle", 0);
  if (auto vel = o.get("velocity")) std::tie(b.vx, b.vy) = vel->point();
  b.angularVelocity = o.number("angularVelocity", 0);
  b.ccd = o.boolean("ccd", false);
  b.disableGravity = o.boolean("disableGravity", false);
  b.linearDamping = o.number("linearDamping", 0);
  b.angularDamping = o.number("angularDamping", 0);
  b.maxLinearVelocity = o.optionalNumber("maxLinearVelocity");
  // The member must be there, but the list may be empty; readEvent then refuses such a body as the
  // ball.
  for (const Value& s : o.need("shapes").list(kMaxShapesPerBody)) b.shapes.push_back(readShape(s));
  o.done();
  return b;
}

// rows x columns of cells read by `cell`.
template <class T, class Cell>
std::vector<std::vector<T>> readTable(const Value& v, std::size_t rows, std::size_t columns, Cell cell) {
  const std::vector<Value> rs = v.list(kMaxAxisSamples);
  // With 2 samples of r and 3 of theta, a table needs 2 rows of 3 entries each; rows of different
  // lengths cannot pass.
  if (rs.size() != rows) fail(v.path, "expected " + std::to_string(rows) + " rows, one per r sample");
  std::vector<std::vector<T>> out;
  for (const Value& r : rs) {
    const std::vector<Value> cs = r.list(kMaxAxisSamples);
    if (cs.size() != columns) fail(r.path, "expected " + std::to_string(columns) + " entries, one per theta sample");
    std::vector<T> row;
    for (const Value& c : cs) row.push_back(cell(c));
    out.push_back(std::move(row));
  }
  return out;
}

AdjusterDesc readAdjuster(const Value& v) {
  Object o(v);
  AdjusterDesc a;
  a.r = o.need("r").numbers(kMaxAxisSamples);
  a.theta = o.need("theta").numbers(kMaxAxisSamples);
  // Without this, an empty axis would match an empty table and the size checks would let both
  // through.
  if (a.r.empty()) fail(o.path() + ".r", "expected at least one sample");
  if (a.theta.empty()) fail(o.path() + ".theta", "expected at least one sample");
  // A table is looked up between neighbouring samples: two at one place
  // leave the cells between them undefined.
  for (const auto& [axis, samples] : {std::pair{"r", &a.r}, std::pair{"theta", &a.theta}}) {
    for (std::size_t i = 0; i < samples->size(); ++i) {
      for (std::size_t j = 0; j < i; ++j) {
        // Compares exact values with all earlier samples, not only the neighbour: for r = [1, 2,
        // 1] the error names r[2].
        if ((*samples)[i] == (*samples)[j]) {
          fail(o.path() + "." + axis + "[" + std::to_string(i) + "]", "a second sample at " + lang::numberToText((*samples)[i]));
        }
      }
    }
  }
  const auto number = [](const Value& c) { return c.number(); };
  // The axes are read first because their lengths fix the size of the three tables.
  a.targetAngles = readTable<double>(o.need("targetAngles"), a.r.size(), a.theta.size(), number);
  a.angleCoefficients = readTable<double>(o.need("angleCoefficients"), a.r.size(), a.theta.size(), number);
  a.velocity = readTable<std::pair<double, double>>(o.need("velocity"), a.r.size(), a.theta.size(),
                                                    [](const Value& c) { return c.point(); });
  o.done();
  return a;
}

FlipperDesc readFlipper(const Value& v) {
  Object o(v);
  FlipperDesc f;
  f.name = o.need("name").text();
  f.left = o.need("left").boolean();
  std::tie(f.x, f.y) = o.need("at").point();
  f.length = o.need("length").number();
  f.rootRadius = o.need("rootRadius").number();
  f.roundRadius = o.need("roundRadius").number();
  // The default held by the description is passed as its own fallback, so it is written down in
  // one place only.
  f.rpfUp = o.number("rpfUp", f.rpfUp);
  f.rpfDown = o.number("rpfDown", f.rpfDown);
  f.minRad = o.number("minRad", f.minRad);
  f.maxRad = o.number("maxRad", f.maxRad);
  // Checked after the defaults are in: a minRad of 0.6 given alone fails against the default
  // maxRad of about 0.5236. Equal limits pass.
  if (f.minRad > f.maxRad) fail(o.path() + ".minRad", "greater than maxRad");
  f.friction = o.optionalNumber("friction");
  f.restitution = o.optionalNumber("restitution");
  if (auto a = o.get("adjuster")) f.adjuster = readAdjuster(*a);
  o.done();
  return f;
}

// The field must already hold its bodies and flippers, because the ball's index and the flipper's
// name are checked against them. An action's members belong to it alone, so a "ball" on a press is
// refused as unknown.
InputEvent readEvent(const Value& v, const FieldDesc& field) {
  Object o(v);
  InputEvent e;
  e.frame = o.need("frame").integerIn(0, kMaxSteps);
  const Value what = o.need("do");
  const std::string action = what.text();
  if (action == "predict") {
    e.action = InputAction::Predict;
    e.speed = o.number("speed", e.speed);
    const Value ball = o.need("ball");
    // Without this, the range below would be 0 to -1 and its message would make no sense.
    if (field.bodies.empty()) fail(ball.path, "the field has no bodies");
    // With three bodies the index may be 0 to 2. The size is made signed before 1 is taken off.
    e.ball = static_cast<std::size_t>(ball.integerIn(0, static_cast<std::int64_t>(field.bodies.size()) - 1));
    const BodyDesc& b = field.bodies[e.ball];
    if (b.type != BodyType::Dynamic || b.shapes.empty())
      fail(ball.path, "the ball must be a dynamic body with a shape");
  } else {
    if (action == "press") {
      e.action = InputAction::Press;
    } else if (action == "release") {
      e.action = InputAction::Release;
    } else if (action == "flip") {
      e.action = InputAction::Flip;
    } else {
      fail(what.path, "unknown action \"" + action + "\"");
    }
    const Value name = o.need("flipper");
    const std::string n = name.text();
    // The event keeps the index of the first flipper with this name; readField makes sure that
    // there is just one.
    std::size_t i = 0;
    while (i < field.flippers.size() && field.flippers[i].name != n) ++i;
    if (i == field.flippers.size()) fail(name.path, "no flipper named \"" + n + "\"");
    e.flipper = i;
  }
  o.done();
  return e;
}

BroadPhaseType broadPhaseType(const Value& v) {
  const std::string s = v.text();
  if (s == "BruteForce") return BroadPhaseType::BruteForce;
  if (s == "SelectiveSweep") return BroadPhaseType::SelectiveSweep;
  if (s == "DynamicTree") return BroadPhaseType::DynamicTree;
  fail(v.path, "unknown broad phase \"" + s + "\"");
}

}  // namespace

FieldDesc readField(std::string_view json) {
  // Refused before the parser sets aside memory for it.
  if (json.size() > kMaxFileBytes) fail("", "larger than " + std::to_string(kMaxFileBytes) + " bytes");
  dom::parser parser;
  dom::element root;
  // Parsing by pointer and length lets the parser copy the text into a padded buffer when it needs
  // one, so callers need not add padding.
  if (auto err = parser.parse(json.data(), json.size()).get(root); err != simdjson::SUCCESS) {
    fail("", std::string("not JSON: ") + simdjson::error_message(err));
  }
  Object o(Value{root, ""});
  FieldDesc f;
  if (auto name = o.get("name")) f.name = name->text();
  // The whole block may be left out, and so may each of its members; the description's defaults
  // then stay.
  if (auto world = o.get("world")) {
    Object w(*world);
    if (auto bp = w.get("broadPhase")) f.broadPhase = broadPhaseType(*bp);
    if (auto g = w.get("gravity")) std::tie(f.gravityX, f.gravityY) = g->point();
    if (auto it = w.get("iterations")) f.iterations = it->integerIn(0, 1000);
    w.done();
  }
  f.steps = o.need("steps").integerIn(0, kMaxSteps);
  if (auto bodies = o.get("bodies")) {
    for (const Value& b : bodies->list(kMaxBodies)) f.bodies.push_back(readBody(b));
  }
  if (auto flippers = o.get("flippers")) {
    for (const Value& fl : flippers->list(kMaxFlippers)) f.flippers.push_back(readFlipper(fl));
  }
  // Events find a flipper by name, so a second one of the same name could never be reached. The
  // error names the later of the two.
  for (std::size_t i = 0; i < f.flippers.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (f.flippers[i].name == f.flippers[j].name) {
        fail("flippers[" + std::to_string(i) + "].name", "a second flipper named \"" + f.flippers[i].name + "\"");
      }
    }
  }
  // The lowest value is 1, which leaves 0 to mean that the script runs once.
  if (auto repeat = o.get("repeatInput")) f.repeatInput = repeat->integerIn(1, kMaxSteps);
  if (auto input = o.get("input")) {
    for (const Value& e : input->list(kMaxInputEvents)) {
      f.input.push_back(readEvent(e, f));
      // With a repeat of 60, frames 0 to 59 are allowed; an event at frame 60 would fall into the
      // next round.
      if (f.repeatInput > 0 && f.input.back().frame >= f.repeatInput) {
        fail(e.path + ".frame", "beyond the repeated script of " + std::to_string(f.repeatInput) + " frames");
      }
    }
  }
  o.done();
  return f;
}

FieldDesc readFieldFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FieldError(path.string() + ": cannot be read");
  std::string text;
  char buf[65536];
  // The last read usually stops short and counts as failed, yet its bytes still have to be added:
  // 70000 bytes come as 65536 and then 4464. The loop ends when a read brings nothing. An empty
  // file gives an empty text, which readField refuses as not JSON.
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    text.append(buf, static_cast<std::size_t>(in.gcount()));
    // Checked after each block, so a huge file is given up at most one buffer past the limit
    // instead of being read whole.
    if (text.size() > kMaxFileBytes)
      throw FieldError(path.string() + ": larger than " + std::to_string(kMaxFileBytes) + " bytes");
  }
  try {
    return readField(text);
  } catch (const FieldError& e) {
    // Puts the file in front of the place, giving the file's path, then the member's path such as
    // "bodies[0].type", then the reason.
    throw FieldError(path.string() + ": " + e.what());
  }
}

}  // namespace fieldsim
