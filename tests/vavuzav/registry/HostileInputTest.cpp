// Input from outside: nesting beyond the limit, counts the data cannot hold,
// cut MessagePack, values of the wrong kind. Each gives a SerialError and
// nothing else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sample/action/Program.hpp"
#include "sample/data/Everything.hpp"
#include "sample/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace {

using vavuzav::registry::SerialError;
using vavuzav::registry::SerializerSettings;
using vavuzav::registry::TypedSerializer;

SerializerSettings settings() {
  SerializerSettings s;
  s.lookup = &sample::registry::registry();
  return s;
}
const vavuzav::registry::TypeDescriptor& desc(std::string_view key) { return *sample::registry::registry().lookup(key); }

std::string nestedBlocks(std::size_t depth) {
  std::string s;
  for (std::size_t i = 0; i < depth; ++i) s += R"(["Block",[)";
  s += R"(["Nop"])";
  for (std::size_t i = 0; i < depth; ++i) s += "]]";
  return s;
}

std::string hostileFailureOf(auto&& f) {
  try {
    f();
  } catch (const SerialError& e) {
    return e.what();
  }
  return "(no failure)";
}

TEST(HostileInput, NestingIsBounded) {
  const TypedSerializer s(settings());
  const auto& expr = desc("sample.action.Expr");
  // Within the limit a deep program reads and writes back.
  const std::string deep = nestedBlocks(100);
  EXPECT_EQ(s.toJsonText(expr, s.fromJsonText<sample::action::Expr>(expr, deep)), deep);
  // Beyond it, and far beyond what a stack would take, a clear failure.
  for (std::size_t depth : {300u, 100000u}) {
    const std::string why = hostileFailureOf([&] { (void)s.fromJsonText<sample::action::Expr>(expr, nestedBlocks(depth)); });
    EXPECT_NE(why.find("nesting deeper than 512"), std::string::npos) << why.substr(0, 200);
  }
  // The tree parsers keep the same limit.
  const std::string arrays = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_THROW((void)vavuzav::registry::parseJson(arrays), SerialError);
  const std::vector<std::uint8_t> packed(100000, 0x91);  // arrays of one element, nested
  EXPECT_THROW((void)vavuzav::registry::parseMessagePack(packed), SerialError);
  // A smaller limit from the settings.
  auto tight = settings();
  tight.maxDepth = 8;
  EXPECT_THROW((void)TypedSerializer(tight).fromJsonText<sample::action::Expr>(expr, nestedBlocks(6)), SerialError);
}

// Values the reader passes over (a member no field takes, elements beyond a
// constructor's parameters, a value of the wrong kind read as blank) are
// walked to check them: their nesting is bounded as a read value's is, by
// both JSON readers, at the same depth with or without the parser's own
// checks.
TEST(HostileInput, NestingOfSkippedValuesIsBounded) {
  const auto arrays = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  struct Case {
    const char* key;
    std::string prefix, suffix;
  };
  const std::vector<Case> cases = {
      {"sample.data.Everything", R"({"unknown":)", R"(,"id":1})"},
      {"sample.action.Program", R"(["Program",5,true,false,["Nop"],)", "]"},
  };
  for (const bool validate : {true, false}) {
    auto limits = settings();
    limits.maxDepth = 16;
    limits.validate = validate;
    const TypedSerializer s(limits);
    for (const Case& c : cases) {
      const auto& d = desc(c.key);
      const auto read = [&](const std::string& text, bool direct) {
        return hostileFailureOf([&] {
          sample::data::Everything everything;
          sample::action::Program program;
          void* value = c.key == std::string_view("sample.data.Everything") ? static_cast<void*>(&everything)
                                                                            : static_cast<void*>(&program);
          if (direct)
            s.readJson(d, value, text);
          else
            s.readJsonReference(d, value, text);
        });
      };
      for (const bool direct : {true, false}) {
        SCOPED_TRACE(std::string(c.key) + (direct ? " direct" : " general") + (validate ? "" : " unvalidated"));
        // Within the limit the value is passed over.
        EXPECT_EQ(read(c.prefix + arrays(14) + c.suffix, direct), "(no failure)");
        // Beyond it, and far beyond what a stack would take, a clear failure.
        for (const std::size_t depth : {17u, 40u, 100000u})
          EXPECT_NE(read(c.prefix + arrays(depth) + c.suffix, direct).find("nesting deeper than 16"), std::string::npos)
              << depth;
      }
    }
  }
}

TEST(HostileInput, MessagePackCutShortOrClaimingTooMuch) {
  const TypedSerializer s(settings());
  const auto& d = desc("sample.data.Everything");
  sample::data::Everything e;
  e.names = {{{"key"}, {1.5}}};
  e.blob = {1, 2, 3, 4};
  e.linked = {1, 2};
  const auto packed = s.toMessagePack(d, e);
  ASSERT_EQ(s.fromMessagePack<sample::data::Everything>(d, packed), e);
  for (std::size_t n = 0; n < packed.size(); ++n) {
    const std::span<const std::uint8_t> cut(packed.data(), n);
    EXPECT_THROW((void)s.fromMessagePack<sample::data::Everything>(d, cut), SerialError) << n;
  }
  auto longer = packed;
  longer.push_back(0xc0);
  EXPECT_EQ(hostileFailureOf([&] { (void)s.fromMessagePack<sample::data::Everything>(d, longer); }),
            "invalid MessagePack: bytes after the value");
  const std::vector<std::vector<std::uint8_t>> bad = {
      {0xdd, 0xff, 0xff, 0xff, 0xff},        // an array of 4294967295 elements in 5 bytes
      {0xdf, 0x7f, 0xff, 0xff, 0xff, 0x01},  // a map of 2147483647 pairs
      {0xdb, 0xff, 0xff, 0xff, 0xff, 0x61},  // a text of 4 GiB
      {0xc6, 0x7f, 0xff, 0xff, 0xff},        // a byte string of 2 GiB
      {0x81, 0x91, 0x01, 0x02},              // a map key that is an array
      {0xd4, 0x01, 0x00},                    // an extension type
      {0xc1},                                // a byte no value starts with
  };
  for (const auto& b : bad) EXPECT_THROW((void)vavuzav::registry::parseMessagePack(b), SerialError);
}

TEST(HostileInput, TheDecodedTreeIsBoundedNotOnlyTheInput) {
  // One byte a value in MessagePack, two in JSON: each value costs dozens
  // of bytes as a tree node, so a modest budget refuses far less input.
  constexpr std::size_t kValues = 1 << 20;
  std::vector<std::uint8_t> packed = {0xdd, 0x00, 0x10, 0x00, 0x00};  // an array of 2^20 elements
  packed.resize(packed.size() + kValues, 0x00);
  std::string json = "[0";
  for (std::size_t i = 1; i < kValues; ++i) json += ",0";
  json += "]";
  std::string texts = "[";
  for (int i = 0; i < 4; ++i) texts += std::string(i ? ",\"" : "\"") + std::string(1 << 20, 'x') + "\"";
  texts += "]";
  std::vector<std::uint8_t> members = {0xde, 0x00, 0x04};  // a map of four long member names
  for (int i = 0; i < 4; ++i) {
    members.insert(members.end(), {0xdb, 0x00, 0x10, 0x00, 0x00});
    members.resize(members.size() + (1 << 20), static_cast<std::uint8_t>('a' + i));
    members.push_back(0xc0);
  }
  auto budget = settings();
  budget.maxDecodedBytes = 4 << 20;
  ASSERT_LT(packed.size(), budget.maxDecodedBytes);
  ASSERT_LT(json.size(), budget.maxDecodedBytes);
  const std::string limit = "the decoded value is larger than the limit";
  EXPECT_EQ(hostileFailureOf([&] { (void)vavuzav::registry::parseMessagePack(packed, budget); }), limit);
  EXPECT_EQ(hostileFailureOf([&] { (void)vavuzav::registry::parseJson(json, budget); }), limit);
  // Texts and names count with their length.
  budget.maxDecodedBytes = 3 << 20;
  EXPECT_EQ(hostileFailureOf([&] { (void)vavuzav::registry::parseJson(texts, budget); }), limit);
  EXPECT_EQ(hostileFailureOf([&] { (void)vavuzav::registry::parseMessagePack(members, budget); }), limit);
  // The default budget takes them all.
  EXPECT_EQ(vavuzav::registry::parseMessagePack(packed).asArray().size(), kValues);
  EXPECT_EQ(vavuzav::registry::parseJson(json).asArray().size(), kValues);
  EXPECT_EQ(vavuzav::registry::parseMessagePack(members).asObject().size(), 4u);
}

TEST(HostileInput, SizesAndWrongKindsFailClearly) {
  auto small = settings();
  small.maxInputBytes = 16;
  const auto& program = desc("sample.action.Program");
  EXPECT_NE(hostileFailureOf([&] { (void)TypedSerializer(small).fromJsonText<sample::action::Program>(program, nestedBlocks(3)); })
                .find("larger than the limit"),
            std::string::npos);
  const TypedSerializer s(settings());
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"(["Program","2",true,false,["Nop"]])", "must be Int but 2 (at $[1])"},
      {R"(["Program",2,true,false,{"Nop":1}])", "must be array (at $[4])"},
      {R"(["Program",2,true,false,["Block",{}]])", "must be array (at $[4][1])"},
      {R"(["Program",2,true,false,["Call",{"args":5,"callee":"f"}]])", "must be array (at $[4][1].args)"},
      {R"(["Program",2,true,false,["If",["Num",1]]])", "paramters are too short (at $[4])"},
      {R"(["Program",2,true,false,[null]])", "must be string (at $[4])"},
      {"\"Program\"", "must be array (at $)"},
      {R"(["Program",2,true,false,["Ref","\u00"]])", "invalid JSON"},
  };
  for (const auto& [json, why] : cases) {
    const std::string got = hostileFailureOf([&] { (void)s.fromJsonText<sample::action::Program>(program, json); });
    EXPECT_EQ(got.substr(0, why.size()), why) << json;
  }
}

}  // namespace

namespace {

TEST(HostileInput, NumbersAtTheEdgesOfTheirRanges) {
  // Each text read as a lone document and inside an array gives the same
  // double, and the written form reads back to it.
  const std::vector<std::string> texts = {"-10000000000000000000", "-9223372036854775809", "18446744073709551616",
                                          "-1E19",  "1e300", "9223372036854775807", "-9223372036854775808", "4.9e-324"};
  for (const auto& t : texts) {
    const auto alone = vavuzav::registry::parseJson(t);
    const auto inArray = vavuzav::registry::parseJson("[" + t + "]").asArray().at(0);
    EXPECT_EQ(alone.asNumber(), inArray.asNumber()) << t;
    const auto again = vavuzav::registry::parseJson(vavuzav::registry::toJson(alone));
    EXPECT_EQ(again.asNumber(), alone.asNumber()) << t;
    const auto packed = vavuzav::registry::parseMessagePack(vavuzav::registry::toMessagePack(alone));
    EXPECT_EQ(packed.asNumber(), alone.asNumber()) << t;
  }
  EXPECT_THROW((void)vavuzav::registry::parseJson("1,2"), SerialError);
  EXPECT_THROW((void)vavuzav::registry::parseJson("1]"), SerialError);
}

}  // namespace
