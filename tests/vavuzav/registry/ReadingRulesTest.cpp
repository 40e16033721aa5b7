// The serialized form and its reading rules, on the sample registry of
// tests/vavuzav/registry/fixtures: each kind written and read back, the four
// settings, nulls and missing members, and the failures.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <list>
#include <string>
#include <vector>

#include "sample/action/Program.hpp"
#include "sample/const/Keywords.hpp"
#include "sample/const/Ops.hpp"
#include "sample/data/Credentials.hpp"
#include "sample/data/Derived.hpp"
#include "sample/data/Everything.hpp"
#include "sample/data/Holder.hpp"
#include "sample/data/HoldsLater.hpp"
#include "sample/data/Never.hpp"
#include "sample/data/Nothing.hpp"
#include "sample/data/SignIn.hpp"
#include "sample/data/Stats.hpp"
#include "sample/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/registry/fixtures/Meters.hpp"

namespace {

using vavuzav::registry::SerialError;
using vavuzav::registry::SerializerSettings;
using vavuzav::registry::TypedSerializer;
using vavuzav::registry::TypeDescriptor;

// Points type lookup at the sample registry, so that keys such as "sample.data.Stats" resolve
// there. It returns by value: a test changes its own copy and leaves the other settings at their
// defaults.
SerializerSettings sampleSettings() {
  SerializerSettings s;
  s.lookup = &sample::registry::registry();
  return s;
}

// Throws std::runtime_error, not SerialError, on an unknown key. The helpers below catch
// SerialError and turn it into text, so a mistyped key still breaks the test instead of passing
// for a reading failure.
const TypeDescriptor& readingDesc(std::string_view key) {
  const auto* d = sample::registry::registry().lookup(key);
  if (!d) throw std::runtime_error("not in the sample registry: " + std::string(key));
  return *d;
}

// Ties a registry key and its settings to the C++ type T, which must be the type that the key
// describes, or the serializer throws SerialError. It is an aggregate: Codec{"Int"} keeps the
// sample settings, and a second initializer replaces them.
template <class T>
struct Codec {
  std::string key;
  SerializerSettings settings = sampleSettings();
  std::string write(const T& v) const { return TypedSerializer(settings).toJsonText(readingDesc(key), v); }
  T read(std::string_view json) const { return TypedSerializer(settings).fromJsonText<T>(readingDesc(key), json); }
  // Gives the message of the SerialError, or "(read)" when the text was accepted, so a comparison
  // with an expected message also fails if the input was wrongly taken. Exceptions of other types
  // pass through to the test.
  std::string failure(std::string_view json) const {
    try {
      (void)read(json);
    } catch (const SerialError& e) {
      return e.what();
    }
    return "(read)";
  }
};

// Enumeration values then start with the constructor's position, counted from 0, in place of its
// name.
SerializerSettings byIndex() {
  auto s = sampleSettings();
  s.enumByIndex = true;
  return s;
}
// A null or missing primitive then reads as its zero value where it would otherwise fail.
SerializerSettings nullsAllowed() {
  auto s = sampleSettings();
  s.nullAlwaysAllowed = true;
  return s;
}

using sample::data::Everything;

// Covers Option, whose constructors are Some at index 0 and None at index 1, then a plain
// enumeration and an empty one. The array's first element picks the constructor and the rest are
// its parameters.
TEST(SerializedForm, OptionsAndEnumerationsByNameAndByIndex) {
  struct Case {
    lang::Option<lang::Int> value;
    bool index;
    std::string json;
  };
  const std::vector<Case> cases = {
      {lang::None, false, R"(["None"])"},
      {lang::None, true, "[1]"},
      {lang::Some(5), false, R"(["Some",5])"},
      {lang::Some(5), true, "[0,5]"},
  };
  for (const auto& c : cases) {
    Codec<lang::Option<lang::Int>> codec{"Option<Int>", c.index ? byIndex() : sampleSettings()};
    EXPECT_EQ(codec.write(c.value), c.json);
    EXPECT_EQ(codec.read(c.json), c.value) << c.json;
  }
  Codec<lang::Option<lang::Int>> byName{"Option<Int>"};
  EXPECT_EQ(byName.read(R"(["None",7])"), lang::None);  // elements beyond the parameters are ignored
  EXPECT_EQ(byName.failure(R"(["Some"])"), "paramters are too short (at $)");
  // The empty array lacks even the constructor's name and gets the same message as a missing
  // parameter.
  EXPECT_EQ(byName.failure("[]"), "paramters are too short (at $)");
  // The two forms are not interchangeable: a reader set to names refuses an index, and the indexed
  // codec below refuses a name. Data must be read with the enumByIndex setting it was written
  // with.
  EXPECT_EQ(byName.failure("[0,5]"), "must be string (at $)");
  EXPECT_EQ(byName.failure(R"(["Maybe",5])"), "no constructor Maybe in Option (at $)");
  EXPECT_EQ(byName.failure(R"({"Some":5})"), "must be array (at $)");
  Codec<lang::Option<lang::Int>> indexed{"Option<Int>", byIndex()};
  EXPECT_EQ(indexed.failure(R"(["Some",5])"), "must be int (at $)");
  // Option has the indexes 0 and 1, so 2 is the first one out of range.
  EXPECT_EQ(indexed.failure("[2]"), "no constructor of index 2 in Option (at $)");

  // A constructor without parameters is a one-element array.
  Codec<sample::data::Colour> colour{"sample.data.Colour"};
  EXPECT_EQ(colour.write(sample::data::Colour::Green), R"(["Green"])");
  EXPECT_EQ(colour.read(R"(["Blue","ignored"])"), sample::data::Colour::Blue);
  EXPECT_EQ(Codec<sample::data::Colour>({"sample.data.Colour", byIndex()}).write(sample::data::Colour::Blue), "[2]");
  // An enumeration without constructors has no value but null.
  Codec<sample::data::Never> never{"sample.data.Never"};
  EXPECT_EQ(never.write(sample::data::Never{}), "null");
  EXPECT_EQ(never.failure(R"(["Anything"])"), "no constructor Anything in sample.data.Never (at $)");
}

// Reads the text as T and writes it back under the same settings, giving either the new text or
// the failure message, so one column of a table can hold both outcomes. Its signature does not
// mention T, which lets rows of different types share one function pointer type.
template <class T>
std::string through(std::string_view key, std::string_view json, const SerializerSettings& s) {
  try {
    const TypedSerializer ser(s);
    return ser.toJsonText(readingDesc(key), ser.fromJsonText<T>(readingDesc(key), json));
  } catch (const SerialError& e) {
    return e.what();
  }
}

TEST(SerializedForm, ValueTypesPrimitivesAndTheirNulls) {
  using sample::data::Id;
  struct Case {
    std::string (*run)(std::string_view, std::string_view, const SerializerSettings&);
    const char* key;
    const char* json;
    bool allowNull;
    const char* outcome;  // the text written back, or the failure
  };
  // Int takes whole values from -2147483648 to 2147483647: "1.0" passes and comes back as "1",
  // while 2147483648, one past the top, fails. A refused string is quoted in the message without
  // its quotation marks, so "7" reads there like the number 7. Null depends on the type: Int
  // refuses it unless nulls are allowed, String takes it as the empty text, and the Null<...>
  // types keep it as null.
  const std::vector<Case> cases = {
      {through<lang::Int>, "Int", "1.0", false, "1"},
      {through<lang::Int>, "Int", "1.5", false, "must be Int but 1.5 (at $)"},
      {through<lang::Int>, "Int", "2147483647", false, "2147483647"},
      {through<lang::Int>, "Int", "2147483648", false, "must be Int but 2147483648 (at $)"},
      {through<lang::Int>, "Int", "-2147483648", false, "-2147483648"},
      {through<lang::Int>, "Int", R"("7")", false, "must be Int but 7 (at $)"},
      {through<lang::Int>, "Int", "null", false, "must be Int but null (at $)"},
      {through<lang::Int>, "Int", "null", true, "0"},
      {through<std::optional<lang::Int>>, "Null<Int>", "null", false, "null"},
      {through<std::optional<Id>>, "Null<sample.data.Id>", "null", false, "null"},
      {through<std::optional<Id>>, "Null<sample.data.Id>", "12", false, "12"},
      {through<Id>, "sample.data.Id", "null", false, "0"},  // a value type takes null either way
      {through<double>, "Float", "17.8", false, "17.8"},
      {through<double>, "Float", "3", false, "3"},
      {through<double>, "Float", "1e21", false, "1e+21"},
      {through<double>, "Float", "true", false, "must be Float but true (at $)"},
      {through<bool>, "Bool", "0", false, "must be Bool but 0 (at $)"},
      {through<std::string>, "String", "5", false, "must be String (at $)"},
      {through<std::string>, "String", "null", false, R"("")"},
      {through<std::optional<sample::data::Name>>, "Null<sample.data.Name>", "null", false, "null"},
      {through<sample::data::Stamp>, "sample.data.Stamp", "-5", false, "-5"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.run(c.key, c.json, c.allowNull ? nullsAllowed() : sampleSettings()), c.outcome)
        << c.key << " from " << c.json << (c.allowNull ? " (nulls allowed)" : "");
  // Without validation a value passes as well as C++ can hold it.
  auto loose = sampleSettings();
  loose.validate = false;
  EXPECT_EQ(TypedSerializer(loose).fromJsonText<lang::Int>(readingDesc("Int"), "null"), 0);
  // 4294967298.5 is 2^32 + 2 + 0.5: without the fraction and the part above 32 bits, 2 remains.
  EXPECT_EQ(TypedSerializer(loose).fromJsonText<lang::Int>(readingDesc("Int"), "4294967298.5"), 2);
}

// Follows members from the input to the fields, for records that fail on a missing primitive, for
// class records and for maps. The input's member order does not matter to the reader.
TEST(SerializedForm, RecordsMapsAndMissingMembers) {
  Codec<sample::data::Stats> stats{"sample.data.Stats"};
  // A missing optional member reads as null and is written back as a null member; extra members are dropped.
  const auto s = stats.read(R"({"frames":3,"unknown":[1,{"x":2}],"is_mvp":true})");
  EXPECT_EQ(s.frames, 3);
  EXPECT_FALSE(s.max_rtt.has_value());
  EXPECT_EQ(s.is_mvp, std::optional<bool>(true));
  EXPECT_EQ(stats.write(s), R"({"frames":3,"is_mvp":true,"max_rtt":null})");
  // A record without one of its primitive fields fails, unless nulls are allowed.
  EXPECT_EQ(stats.failure("{}"), "must be Int but null (at $.frames)");
  EXPECT_EQ(Codec<sample::data::Stats>({"sample.data.Stats", nullsAllowed()}).read("{}").frames, 0);
  // Records are read without testing that the input is an object.
  EXPECT_EQ(stats.failure("[1,2]"), "must be Int but null (at $.frames)");
  EXPECT_EQ(Codec<sample::data::Stats>({"sample.data.Stats", nullsAllowed()}).read("5").frames, 0);
  // The record without members.
  Codec<sample::data::Nothing> nothing{"sample.data.Nothing"};
  EXPECT_EQ(nothing.write({}), "{}");
  EXPECT_NO_THROW(nothing.read(R"({"a":1})"));
  // Members that are dropped must still be well-formed JSON.
  EXPECT_NE(stats.failure(R"({"frames":1,"x":[1,{"y":nul}]})").find("invalid JSON"), std::string::npos);
  // Member names with escapes name the same fields.
  EXPECT_EQ(stats.read(R"({"fr\u0061mes":4,"is_\u006dvp":false})").frames, 4);
  // A repeated member: the last one holds.
  EXPECT_EQ(stats.read(R"({"frames":1,"frames":2})").frames, 2);

  // Class records in declared order, inherited fields first.
  Codec<sample::data::Derived> derived{"sample.data.Derived"};
  sample::data::Derived dv;
  dv.level = 4;
  dv.title = "t";
  dv.extra = true;
  // Sorted by name, extra would come first; its place at the end shows the declared order at work.
  EXPECT_EQ(derived.write(dv), R"({"level":4,"title":"t","extra":true})");
  EXPECT_EQ(derived.read(derived.write(dv)), dv);

  // Integer-keyed maps are objects keyed by the decimal text.
  Codec<std::map<sample::data::Id, lang::Int>> counts{"Map<sample.data.Id, Int>"};
  std::map<sample::data::Id, lang::Int> m{{{3}, 10}, {{-2}, 4}};
  // The order is that of the std::map, where -2 sorts before 3, not the order in which the entries
  // were given.
  EXPECT_EQ(counts.write(m), R"({"-2":4,"3":10})");
  EXPECT_EQ(counts.read(R"({"3":10,"-2":4})"), m);
  EXPECT_EQ(counts.read("{}"), (std::map<sample::data::Id, lang::Int>{}));
  EXPECT_EQ(counts.read("null"), (std::map<sample::data::Id, lang::Int>{}));
  EXPECT_EQ(counts.write({}), "{}");
  // The keys are a word, a fraction, an empty text, a number beyond the range of Int, and a number
  // after a space. A key has to be a plain decimal integer as a whole; nothing is trimmed or
  // rounded.
  for (const char* bad : {R"({"x":1})", R"({"1.5":1})", R"({"":1})", R"({"99999999999":1})", R"({" 3":1})"})
    EXPECT_NE(counts.failure(bad).find("map key is not an integer"), std::string::npos) << bad;
}

// Sets nearly all the fields of one large record, compares its JSON with a hand-written text, then
// reads it back from JSON, MessagePack and the value tree. nullName is left unset to show how an
// absent value is written.
TEST(SerializedForm, EveryKindRoundTripsThroughJsonAndMessagePack) {
  Everything e;
  e.anyName = vavuzav::registry::ClassRef("sample.data.Thing");
  e.bits = {true, false, true};
  // The bytes 00 FF 07 split into the six-bit groups 0, 15, 60 and 7, which Base64 writes as
  // "AP8H".
  e.blob = {0, 255, 7};
  e.colour = sample::data::Colour::Blue;
  e.counts = {{{1}, 2}};
  e.either = sample::data::Either<lang::Int, sample::data::Name>::Right{{"r"}};
  e.exprKind = vavuzav::registry::EnumRef("sample.action.Expr");
  e.id = {9};
  e.linked = {3, 1, 2};
  // The value of "b" is a negative zero, which the expected JSON below shows as a plain 0.
  e.names = {{{"a"}, {0.1}}, {{"b"}, {-0.0}}};
  e.nullId = sample::data::Id{4};
  e.nullPoint = sample::data::Point{1, 2};
  e.objects = {{"k", 1e-7}};
  e.option = lang::Some(6);
  e.stamp = {1.6e12 + 0.25};
  e.wide = -8589934587LL;  // -2 * 2^32 + 5: high -2, low 5
  e.word = -1;
  const TypedSerializer ser(sampleSettings());
  const auto& d = readingDesc("sample.data.Everything");
  const std::string json = ser.toJsonText(d, e);
  // Members stand here in alphabetical order, not in the order of the assignments above, while the
  // list linked keeps its own order 3, 1, 2.
  EXPECT_EQ(json,
            R"({"anyName":"sample.data.Thing","bits":[true,false,true],"blob":"AP8H","colour":["Blue"],)"
            R"("counts":{"1":2},"either":["Right","r"],"exprKind":"sample.action.Expr","id":9,"linked":[3,1,2],)"
            R"("names":{"a":0.1,"b":0},"nullId":4,"nullName":null,"nullPoint":{"x":1,"y":2},"objects":{"k":1e-7},)"
            R"("option":["Some",6],"stamp":1600000000000.25,"wide":{"high":-2,"low":5},"word":-1})");
  auto back = ser.fromJsonText<Everything>(d, json);
  // This changes e itself, so the MessagePack and tree checks further down also work with the
  // positive zero.
  e.names[{"b"}] = {0.0};  // JSON text has no negative zero
  EXPECT_EQ(back, e);
  const auto packed = ser.toMessagePack(d, e);
  EXPECT_EQ(ser.fromMessagePack<Everything>(d, packed), e);
  // The tree form is what both codecs carry.
  EXPECT_EQ(vavuzav::registry::toJson(ser.writeValue(d, e)), ser.toJsonText(d, e));
  EXPECT_EQ(ser.readValue<Everything>(d, vavuzav::registry::parseMessagePack(packed)), e);

  // Class and enumeration names resolve through the closed tables only.
  auto unknown = ser.fromJsonText<Everything>(d, R"({"anyName":"std.system","exprKind":"sample.data.Point"})");
  // An unknown name is no failure: the reference just comes back as none. "sample.data.Point" does
  // exist, but it is a record, so it does not resolve as an enumeration either.
  EXPECT_TRUE(unknown.anyName.isNone());
  EXPECT_TRUE(unknown.exprKind.isNone());
}

TEST(SerializedForm, BytesAsBase64OrRaw) {
  Codec<lang::Bytes> b64{"Bytes"};
  // Base64 without padding: the length is ceil(8n / 6).
  const std::vector<std::pair<lang::Bytes, std::string>> cases = {
      {{}, R"("")"},           {{0x4d}, R"("TQ")"},          {{0x4d, 0x61}, R"("TWE")"},
      {{0x4d, 0x61, 0x6e}, R"("TWFu")"}, {{0xff, 0xfe, 0xfd, 0xfc}, R"("//79/A")"}};
  // One byte gives two characters and four bytes give ceil(32 / 6) = 6. For 0x4d the bits 01001101
  // split into 010011 and 01, the latter filled up with zeros to 010000: 19 is "T" and 16 is "Q".
  for (const auto& [bytes, json] : cases) {
    EXPECT_EQ(b64.write(bytes), json);
    EXPECT_EQ(b64.read(json), bytes) << json;
  }
  // Refused are padding, a stray space, the "-" of the URL alphabet, and a lone character: whole
  // bytes leave a remainder of 0, 2 or 3 characters modulo 4, so a remainder of 1 cannot be
  // decoded.
  for (const char* bad : {R"("TQ==")", R"("TWE=")", R"("T")", R"("TW E")", R"("TW-E")"})
    EXPECT_EQ(b64.failure(bad), "invalid Base64 text (at $)") << bad;
  EXPECT_EQ(b64.failure("5"), "must be Bytes (at $)");
  // Raw bytes travel in MessagePack; text is then refused, whatever validate says.
  auto raw = sampleSettings();
  // Must agree between writer and reader, since text is not accepted in place of raw bytes.
  raw.bytesAsBase64 = false;
  raw.validate = false;
  const TypedSerializer ser(raw);
  const lang::Bytes data{1, 2, 3};
  const auto packed = ser.toMessagePack(readingDesc("Bytes"), data);
  // 0xc4 is MessagePack's tag for a byte string with a one-byte length; the length 3 and the data
  // follow.
  EXPECT_EQ(packed, (lang::Bytes{0xc4, 3, 1, 2, 3}));
  EXPECT_EQ(ser.fromMessagePack<lang::Bytes>(readingDesc("Bytes"), packed), data);
  // "AQID" is correct Base64 for 1, 2, 3, so it is the setting that causes the refusal, not the
  // text.
  EXPECT_THROW(ser.fromJsonText<lang::Bytes>(readingDesc("Bytes"), R"("AQID")"), SerialError);
  EXPECT_THROW(ser.toJsonText(readingDesc("Bytes"), data), SerialError);  // JSON has no byte strings
}

// Starts from the written text, so that a change in spacing, number format or order shows as a
// difference. The structural checks then make sure that the values landed in the right
// constructors and parameters.
TEST(SerializedForm, ProgramLiteralsRoundTripByteForByte) {
  // A recursive program: blocks of expressions, calls holding expressions, options of expressions.
  const std::string literal =
      R"(["Program",2,true,false,["Block",[["Num",1.5],["If",["Ref","x"],["Call",{"args":[["Nop"]],"callee":"f"}],)"
      R"(["None"]],["If",["Num",0],["Block",[]],["Some",["Num",-3]]]]]])";
  Codec<sample::action::Program> program{"sample.action.Program"};
  const auto p = program.read(literal);
  EXPECT_EQ(program.write(p), literal);
  // The constructor Program has the name of its enumeration. C++ forbids a nested type named like
  // its enclosing class, hence the trailing underscore.
  const auto& root = p.as<sample::action::Program::Program_>();
  EXPECT_EQ(root.p0.value, 2);
  const auto& block = root.p3.as<sample::action::Expr::Block>();
  // An assertion, because the next line takes element 1 of the list and must not run on a shorter
  // one.
  ASSERT_EQ(block.value->size(), 3u);
  EXPECT_TRUE((*block.value)[1].is<sample::action::Expr::If>());
  // The same program by index.
  Codec<sample::action::Program> indexed{"sample.action.Program", byIndex()};
  // An index means something only together with its type. In [4,[1,"x"],...,[1]] the 4 is If, the
  // first 1 is Ref of Expr, and the last 1 is None of Option. Likewise [0,[0,-3]] is Some around
  // Num. Reordering constructors would therefore change the meaning of data stored by index.
  EXPECT_EQ(indexed.write(p), R"([0,2,true,false,[2,[[0,1.5],[4,[1,"x"],[3,{"args":[[5]],"callee":"f"}],[1]],)"
                              R"([4,[0,0],[2,[]],[0,[0,-3]]]]]])");
  EXPECT_EQ(indexed.read(indexed.write(p)), p);
}

// Keywords and macro names get a trailing underscore in C++ only; the serialized text must keep
// the schema's names, or data exchanged with others would no longer match.
TEST(SerializedForm, NamesThatCxxReservesKeepTheirSchemaNames) {
  Codec<sample::const_::Keywords> kw{"sample.const.Keywords"};
  sample::const_::Keywords k;
  k.default_ = 1;
  k.class_ = "c";
  k.EOF_ = true;
  k.tie_ = 2;
  k.NULL_ = 0.5;
  // The names stand in byte order, which puts upper case before lower case: EOF and NULL come
  // ahead of class.
  const std::string json = R"({"EOF":true,"NULL":0.5,"class":"c","default":1,"tie":2})";
  EXPECT_EQ(kw.write(k), json);
  EXPECT_EQ(kw.read(json), k);
  Codec<sample::const_::Ops> ops{"sample.const.Ops"};
  EXPECT_EQ(ops.write(sample::const_::Ops::new_{3}), R"(["new",3])");
  EXPECT_TRUE(ops.read(R"(["Ops"])").is<sample::const_::Ops::Ops_>());
  // errno is a macro in the standard library, so a field of that name needs the underscore,
  // whereas the constructor value can keep its name.
  EXPECT_EQ(ops.read(R"(["value",8])").as<sample::const_::Ops::value>().errno_, 8);
}

TEST(SerializedForm, HandWrittenSharedSecretAndPlaceholderTypes) {
  // A hand-written value type is read without its construction rules, a
  // hand-written class keeps its other members blank.
  Codec<sample::hand::Ruler> ruler{"sample.hand.Ruler"};
  const auto r = ruler.read(R"({"label":"l","length":-2.5})");
  EXPECT_EQ(r.length.get(), -2.5);
  // The input has no member for uses, so it keeps the value that the class itself gives it.
  EXPECT_EQ(r.uses, 7);
  // length comes before label although the input had them the other way round: the writer's order
  // does not depend on the text that was read.
  EXPECT_EQ(ruler.write(r), R"({"length":-2.5,"label":"l"})");

  // References to shared records: null stays null, reading makes a new record.
  Codec<std::shared_ptr<sample::data::Holder>> holder{"sample.data.Holder"};
  EXPECT_EQ(holder.write(nullptr), "null");
  EXPECT_EQ(holder.read("null"), nullptr);
  const auto h = holder.read(R"({"inner":{"x":1,"y":2}})");
  // Stops the test on null, before the next line dereferences the pointer.
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->inner.y, 2);

  // Credentials never leave in the clear.
  Codec<sample::data::Credentials> creds{"sample.data.Credentials"};
  // The member token is still written, with an empty text, so the record keeps its shape.
  EXPECT_EQ(creds.write({"me", "s3cret"}), R"({"token":"","user":"me"})");

  // A placeholder compiles; a value of it cannot be written or read, while
  // the values around it can.
  Codec<sample::data::HoldsLater> later{"sample.data.HoldsLater"};
  // With None no value of the placeholder type is reached, so its missing registration does not
  // matter.
  EXPECT_EQ(later.write({lang::None, 1}), R"({"maybe":["None"],"tag":1})");
  try {
    (void)later.write({lang::Some(sample::data::Later{}), 1});
    // Needed because a write that succeeded would otherwise leave the try block and pass
    // unnoticed.
    FAIL() << "wrote a placeholder";
  } catch (const SerialError& e) {
    // The path points at element 1 of the array ["Some", value]; element 0 is the constructor's
    // name. Reading, below, reports the same place.
    EXPECT_STREQ(e.what(), "type not registered: sample.data.Later (at $.maybe[1])");
  }
  EXPECT_EQ(later.failure(R"({"maybe":["Some",{}],"tag":1})"), "type not registered: sample.data.Later (at $.maybe[1])");
  EXPECT_FALSE(sample::registry::registry().lookup("sample.data.Later"));

  // The serializer checks that the C++ type is the one of the key.
  EXPECT_THROW(TypedSerializer(sampleSettings()).toJsonText(readingDesc("Int"), 1.0), SerialError);
}

TEST(SerializedForm, CredentialsAreWrittenEmptyAndShownMasked) {
  // A credential in a record field and in an enumeration's parameters: empty
  // in JSON and MessagePack, masked in the text form, the other values kept.
  const sample::data::Credentials creds{"me", "s3cret"};
  const sample::data::SignIn signIn{sample::data::SignIn::WithToken{"me", "s3cret", "pa55"}};
  Codec<sample::data::SignIn> signInCodec{"sample.data.SignIn"};
  EXPECT_EQ(signInCodec.write(signIn), R"(["WithToken","me","",""])");
  EXPECT_EQ(signInCodec.write(sample::data::SignIn::Anonymous{}), R"(["Anonymous"])");
  const TypedSerializer s(sampleSettings());
  // Packs and unpacks again, since the binary form is hard to compare by eye: if the secrets had
  // been written, they would reappear in p.token and p.p2.
  const auto packed = s.toMessagePack(readingDesc("sample.data.SignIn"), signIn);
  const auto unpacked = s.fromMessagePack<sample::data::SignIn>(readingDesc("sample.data.SignIn"), packed);
  const auto& p = unpacked.as<sample::data::SignIn::WithToken>();
  EXPECT_EQ(p.user, "me");
  EXPECT_EQ(p.token, "");
  EXPECT_EQ(p.p2, "");
  EXPECT_EQ(s.toJsonText(readingDesc("sample.data.Credentials"), creds), R"({"token":"","user":"me"})");

  // The text form shows a mask where JSON has an empty text, so a log still tells that the field
  // is a credential.
  EXPECT_EQ(lang::show(signIn), "WithToken(me,(secret),(secret))");
  EXPECT_EQ(lang::show(creds), "{ user : me, token : (secret) }");
  // What was written empty reads back as the empty text.
  EXPECT_EQ(signInCodec.read(R"(["WithToken","me","",""])").as<sample::data::SignIn::WithToken>().token, "");
}

TEST(SerializedForm, JsonTextDetails) {
  Codec<std::string> text{"String"};
  EXPECT_EQ(text.write("a\"b\\c\n\x01é"), "\"a\\\"b\\\\c\\n\\u0001é\"");
  // The last two escapes are a surrogate pair and must be joined into one character: 0x10000 +
  // (0x3d << 10) + 0x200 = 0x1f600.
  EXPECT_EQ(text.read(R"("\u00e9\ud83d\ude00")"), "é😀");
  // The byte 0xff does not occur in valid UTF-8.
  EXPECT_THROW(text.write("\xff"), SerialError);
  Codec<double> number{"Float"};
  EXPECT_EQ(number.write(std::numeric_limits<double>::quiet_NaN()), "null");  // JSON has no NaN
  // Includes the smallest subnormal and the largest finite double. 9007199254740993 is 2^53 + 1,
  // which no double holds, so the literal is already rounded to 9007199254740992 before it is
  // written.
  for (double d : {0.1, 1.0 / 3, 5e-324, 1.7976931348623157e308, -2.5e-8, 9007199254740993.0, 123456789.125}) {
    const std::string t = number.write(d);
    EXPECT_EQ(number.read(t), d) << t;  // shortest text, exact double
  }
  // Among these are cut texts, a second value after the first, a leading zero and a comma with
  // nothing after it.
  for (const char* bad : {"", "[1,", "{\"a\":}", "[1] [2]", "01", "nul", "\"a", "[1,]", "[1,tru]"})
    EXPECT_THROW(Codec<std::list<lang::Int>>({"List<Int>"}).read(bad), SerialError) << bad;
}

// Integers are read the parser's way wherever they stand (elements, members,
// alone): the value, the text of one out of range, and the malformed ones.
TEST(SerializedForm, JsonIntegerTokens) {
  const auto through = [](const auto& codec) {
    // Captures the codec by copy: the callers below pass temporaries, which are gone by the time
    // the returned function runs.
    return [codec](std::string_view json) {
      try {
        return codec.write(codec.read(json));
      } catch (const SerialError& e) {
        // Converted to std::string because the return type is deduced and must match that of the
        // other return statement.
        return std::string(e.what());
      }
    };
  };
  const auto ints = through(Codec<std::list<lang::Int>>{"List<Int>"});
  const auto one = through(Codec<lang::Int>{"Int"});
  const auto real = through(Codec<double>{"Float"});
  const auto stats = through(Codec<sample::data::Stats>{"sample.data.Stats"});
  struct Case {
    const std::function<std::string(std::string_view)>* read;
    const char* json;
    const char* outcome;
  };
  // Each lambda has its own type; std::function gives them a common one. The cases store pointers
  // to these four objects, which therefore have to outlive the table.
  const std::function<std::string(std::string_view)> I = ints, O = one, R = real, S = stats;
  // The refused integers grow from 10 to 20 digits to cross the limits of the number types.
  // 1234567890123456789 still fits 64 bits and is reported digit for digit; 99999999999999999999
  // does not, and appears as the nearest double, 100000000000000000000. As a Float,
  // 9007199254740993 rounds to the even neighbour 9007199254740992.
  const std::vector<Case> cases = {
      {&I, "[0,-0,7,-12,2147483647,-2147483648]", "[0,0,7,-12,2147483647,-2147483648]"},
      {&I, "[ 5 ,6\n,\t7\r]", "[5,6,7]"},
      {&I, "[2147483648]", "must be Int but 2147483648 (at $[0])"},
      {&I, "[123456789012345678]", "must be Int but 123456789012345678 (at $[0])"},
      {&I, "[-123456789012345678]", "must be Int but -123456789012345678 (at $[0])"},
      {&I, "[1234567890123456789]", "must be Int but 1234567890123456789 (at $[0])"},
      {&I, "[99999999999999999999]", "must be Int but 100000000000000000000 (at $[0])"},
      {&I, "[2e3,1.0]", "[2000,1]"},
      {&I, "[1.5]", "must be Int but 1.5 (at $[0])"},
      {&O, "7", "7"},
      {&O, "-0", "0"},
      {&R, "-7", "-7"},
      {&R, "9007199254740993", "9007199254740992"},
      {&S, R"({"frames":12})", R"({"frames":12,"is_mvp":null,"max_rtt":null})"},
      {&S, R"({"max_rtt":40,"frames":-3})", R"({"frames":-3,"is_mvp":null,"max_rtt":40})"},
  };
  for (const auto& c : cases) EXPECT_EQ((*c.read)(c.json), c.outcome) << c.json;
  // Covers faults inside the number, such as a leading zero, a bare minus or an unfinished
  // fraction or exponent, and faults just after it, such as a wrong bracket or a colon. Both must
  // be reported as malformed JSON, not as a value that is no Int.
  for (const char* bad : {"[01]", "[-01]", "[00]", "[-]", "[1x]", "[-x]", "[1}", "[1:2]", "[0,]", "[1.]", "[1e]", "[+1]"})
    EXPECT_NE(ints(bad).find("invalid JSON"), std::string::npos) << bad << ": " << ints(bad);
}

}  // namespace
