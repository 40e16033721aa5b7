// The AMF3 data-file codec: what the packager's forms decode to, that a
// written tree reads back as the same tree its JSON text does, and that
// hostile bytes fail with a SerialError and nothing else.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "vavuzav/registry/Amf3.hpp"
#include "vavuzav/registry/SerialError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace {

using vavuzav::registry::Amf3;
using vavuzav::registry::SerialError;
using vavuzav::registry::SerializerSettings;
using vavuzav::registry::ValueTree;
using Bytes = std::vector<std::uint8_t>;

// Raw AMF3 bytes for forms the writer never makes.
struct Raw {
  Bytes b;
  // Each value is cut to its low byte. Returning the builder lets a case chain its parts in the
  // order they lie in the data.
  Raw& u8(std::initializer_list<int> v) {
    for (int x : v) b.push_back(static_cast<std::uint8_t>(x));
    return *this;
  }
  // This borrows the codec's own encoder, so it cannot show by itself that U29 reading is right;
  // the integer cases that spell out their bytes do that.
  Raw& u29(std::uint32_t v) {
    Amf3::writeU29(b, v);
    return *this;
  }
  // The length counts bytes, not characters, and the low bit 1 marks the text as inline: "id"
  // starts with 5, "hé" with 7. An empty string is the single byte 0x01, which also ends a list of
  // named members.
  Raw& str(std::string_view s) {  // an inline string (no marker)
    u29(static_cast<std::uint32_t>(s.size() << 1 | 1));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  // A clear low bit marks a reference, so ref(1) is the byte 0x02. The caller puts the marker
  // before it, which decides whether the number counts strings or objects.
  Raw& ref(std::uint32_t i) { return u29(i << 1); }
  // Doubles lie with the highest byte first, whatever the byte order of the machine.
  Raw& f64(double d) {
    const auto bits = std::bit_cast<std::uint64_t>(d);
    for (int i = 0; i < 8; ++i) b.push_back(static_cast<std::uint8_t>(bits >> (56 - 8 * i)));
    return *this;
  }
  Raw& be32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (24 - 8 * i)));
    return *this;
  }
};

ValueTree I(std::int64_t i) { return ValueTree::integer(i); }
ValueTree N(double d) { return ValueTree::number(d); }
ValueTree T(std::string s) { return ValueTree::text(std::move(s)); }
ValueTree A(ValueTree::Array a) { return ValueTree::array(std::move(a)); }
ValueTree O(ValueTree::Object o) { return ValueTree::object(std::move(o)); }

// Only a SerialError is caught, so any other exception fails the test. The text for success
// contains none of the expected reasons, so input that is wrongly accepted shows up as a mismatch.
std::string failureOf(const Bytes& b, const SerializerSettings& s = {}) {
  try {
    (void)Amf3::parse(b, s);
  } catch (const SerialError& e) {
    return e.what();
  }
  return "(no failure)";
}

TEST(Amf3, PackagerFormsDecodeToPlainData) {
  struct Case {
    const char* what;
    Bytes bytes;
    ValueTree expected;
  };
  // In the four-byte integers the first three bytes give 7 bits each and the last gives 8, 29 in
  // all with the top one as sign: BF FF FF FF sets the lower 28 bits, 268435455, and C0 80 80 00
  // only the sign bit, -268435456. An object's header packs flags below its sealed member count:
  // 0x1B is binary 1 1011, so one sealed member, dynamic, with inline traits. Arrays and objects
  // take their reference number when they open, so the outermost one is 0.
  const std::vector<Case> cases = {
      {"undefined", Raw{}.u8({0x00}).b, ValueTree()},
      {"integer, one byte", Raw{}.u8({0x04, 0x7F}).b, I(127)},
      {"integer, four bytes, top of range", Raw{}.u8({0x04, 0xBF, 0xFF, 0xFF, 0xFF}).b, I(268435455)},
      {"integer, negative", Raw{}.u8({0x04, 0xFF, 0xFF, 0xFF, 0xFF}).b, I(-1)},
      {"integer, bottom of range", Raw{}.u8({0x04, 0xC0, 0x80, 0x80, 0x00}).b, I(-268435456)},
      {"integral double", Raw{}.u8({0x05}).f64(1e10).b, I(10000000000)},
      {"negative zero", Raw{}.u8({0x05}).f64(-0.0).b, I(0)},
      {"fraction", Raw{}.u8({0x05}).f64(0.25).b, N(0.25)},
      {"beyond 2^53", Raw{}.u8({0x05}).f64(1e300).b, N(1e300)},
      {"date", Raw{}.u8({0x08, 0x01}).f64(1.6e12).b, I(1600000000000)},
      {"XML", Raw{}.u8({0x0B}).str("<a/>").b, T("<a/>")},
      {"byte array", Raw{}.u8({0x0C, 0x05, 0xDE, 0xAD}).b, ValueTree::bytes({0xDE, 0xAD})},
      {"string reference",
       Raw{}.u8({0x09, 0x05, 0x01, 0x06}).str("hé").u8({0x06}).ref(0).b, A({T("hé"), T("hé")})},
      {"empty strings are never referenced",
       Raw{}.u8({0x09, 0x07, 0x01, 0x06, 0x01, 0x06}).str("x").u8({0x06}).ref(0).b, A({T(""), T("x"), T("x")})},
      {"dynamic object",
       Raw{}.u8({0x0A, 0x0B}).str("").str("a").u8({0x04, 0x01}).str("b").u8({0x03}).u8({0x01}).b,
       O({{"a", I(1)}, {"b", ValueTree::boolean(true)}})},
      {"sealed and dynamic members, class name dropped",
       Raw{}.u8({0x0A, 0x1B}).str("game.Row").str("id").u8({0x04, 0x07}).str("x").u8({0x02, 0x01}).b,
       O({{"id", I(7)}, {"x", ValueTree::boolean(false)}})},
      {"traits reference",
       Raw{}.u8({0x09, 0x05, 0x01, 0x0A, 0x13}).str("").str("k").u8({0x04, 0x01, 0x0A, 0x01, 0x04, 0x02}).b,
       A({O({{"k", I(1)}}), O({{"k", I(2)}})})},
      {"object reference to a finished object",
       Raw{}.u8({0x09, 0x05, 0x01, 0x09, 0x03, 0x01, 0x04, 0x05, 0x09}).ref(1).b, A({A({I(5)}), A({I(5)})})},
      {"reference to a value inside an object member",
       Raw{}.u8({0x0A, 0x0B}).str("").str("p").u8({0x0C, 0x03, 0x2A}).str("q").u8({0x0C}).ref(1).u8({0x01}).b,
       O({{"p", ValueTree::bytes({0x2A})}, {"q", ValueTree::bytes({0x2A})}})},
      {"array with named members", Raw{}.u8({0x09, 0x03}).str("n").u8({0x04, 0x01, 0x01, 0x02}).b,
       O({{"n", I(1)}, {"0", ValueTree::boolean(false)}})},
      {"vector of int", Raw{}.u8({0x0D, 0x05, 0x00}).be32(0xFFFFFFFF).be32(3).b, A({I(-1), I(3)})},
      {"vector of uint", Raw{}.u8({0x0E, 0x03, 0x01}).be32(0xFFFFFFFF).b, A({I(4294967295)})},
      {"vector of double", Raw{}.u8({0x0F, 0x05, 0x00}).f64(2.0).f64(0.5).b, A({I(2), N(0.5)})},
      {"vector of objects", Raw{}.u8({0x10, 0x05, 0x00}).str("").u8({0x06}).str("a").u8({0x01}).b, A({T("a"), ValueTree()})},
  };
  for (const Case& c : cases) {
    std::size_t used = 0;
    Bytes withTail = c.bytes;
    withTail.push_back(0xFF);  // bytes after the value are left alone
    EXPECT_EQ(Amf3::parse(withTail, {}, &used), c.expected) << c.what;
    // The value alone would not show a reader that took one byte too many; the count must stop
    // just before the added 0xFF.
    EXPECT_EQ(used, c.bytes.size()) << c.what;
  }
}

// The tree a consumer sees does not depend on the read kind: writing a tree
// as AMF3 and reading it back gives what its JSON text reads back as.
TEST(Amf3, WrittenTreeReadsBackAsItsJsonDoes) {
  // The integers sit at the edges of the format: 268435455 is the largest that fits in 29 signed
  // bits, while 268435456 and -268435457 fall just outside and have to travel as doubles. The
  // repeated texts and the rows with the same member names give the writer something to refer back
  // to.
  const ValueTree tree = O({
      {"ints", A({I(0), I(-1), I(268435455), I(268435456), I(-268435457), I(9007199254740992), I(-9007199254740991)})},
      {"reals", A({N(1.5), N(-0.0), N(3.0), N(1e21), N(-2.5e-7), N(123456789012.0), N(1e20)})},
      {"texts", A({T(""), T("素材"), T("素材"), T("a\"b\\c\n"), T("")})},
      {"rows", A({O({{"id", I(1)}, {"name", T("one")}}), O({{"id", I(2)}, {"name", T("two")}}),
                  O({{"name", T("three")}, {"id", I(3)}})})},
      {"empty", A({A({}), O({})})},
      {"flags", A({ValueTree::boolean(true), ValueTree::boolean(false), ValueTree()})},
  });
  const Bytes amf = Amf3::write(tree);
  const ValueTree fromAmf = Amf3::parse(amf);
  // The expected value is the JSON round trip and not the tree itself, because a whole double such
  // as 3.0 can come back as an integer.
  EXPECT_EQ(fromAmf, vavuzav::registry::parseJson(vavuzav::registry::toJson(tree)))
      << vavuzav::registry::toJson(fromAmf) << "\n" << vavuzav::registry::toJson(vavuzav::registry::parseJson(vavuzav::registry::toJson(tree)));
  // What was read writes and reads back unchanged.
  EXPECT_EQ(Amf3::parse(Amf3::write(fromAmf)), fromAmf);
  // Repeated texts and member-name sets are written once.
  const std::string bytesText(amf.begin(), amf.end());
  // The first and last positions are equal only if the text does not occur twice, though the tree
  // holds it two times.
  EXPECT_EQ(bytesText.find("素材"), bytesText.rfind("素材"));
  EXPECT_EQ(bytesText.find("name"), bytesText.rfind("name"));
  // Bytes survive (JSON carries them only as Base64, AMF3 as they are).
  const ValueTree bytes = ValueTree::bytes({0, 1, 255});
  EXPECT_EQ(Amf3::parse(Amf3::write(bytes)), bytes);
}

TEST(Amf3, WriterRefusesWhatTheFormatCannotHold) {
  // This is 2^53 + 1, the first positive integer a double cannot hold; written as one it would
  // silently become 9007199254740992.
  EXPECT_THROW((void)Amf3::write(I(9007199254740993)), SerialError);
  // Near 2^60 neighbouring doubles are 256 apart, so the added 1 would be lost. The array shows
  // that the check also reaches nested values.
  EXPECT_THROW((void)Amf3::write(A({I((std::int64_t{1} << 60) + 1)})), SerialError);
  // As a double this rounds up to 2^63, which no longer fits a 64-bit integer, so a check that
  // simply casts back would itself overflow.
  EXPECT_THROW((void)Amf3::write(I(INT64_MAX)), SerialError);
  // Integers a double holds exactly are written, as the reader gives them.
  EXPECT_EQ(Amf3::parse(Amf3::write(I(std::int64_t{1} << 60))), I(std::int64_t{1} << 60));
  // This is -2^63, a power of two, so a double holds it exactly despite its size.
  EXPECT_EQ(Amf3::parse(Amf3::write(I(INT64_MIN))), I(INT64_MIN));
}

TEST(Amf3, HostileBytesFailClearly) {
  struct Case {
    const char* what;
    Bytes bytes;
    const char* reason;
  };
  Bytes deepArrays;
  // Each round opens an array with one element and no named members, and nothing closes them. The
  // depth limit of 512 has to strike before the data runs out at level 600.
  for (int i = 0; i < 600; ++i) deepArrays.insert(deepArrays.end(), {0x09, 0x03, 0x01});
  // [[], [r1, r1], [r2, r2], ...]: each array holds two references to the
  // one before it, so the last would copy 2^39 empty arrays.
  Raw bomb;
  bomb.u8({0x09}).u29(40 << 1 | 1).u8({0x01, 0x09, 0x01, 0x01});
  // The outer array is reference 0 and the empty one reference 1, so the array made at each level
  // gets the number level + 1 and points twice at the one before it. Some 250 bytes thus stand for
  // 2^39 arrays.
  for (std::uint32_t level = 1; level < 40; ++level) bomb.u8({0x09, 0x05, 0x01, 0x09}).ref(level).u8({0x09}).ref(level);
  // A count must be refused against the bytes left, before room is made for it: the double vector
  // announces three values, 24 bytes, and holds 8. In the cycle cases reference 0 names a
  // container that is still being read, unlike the finished ones that decode above. C3 28 is not
  // UTF-8 because C3 needs a continuation byte after it, which 28 is not.
  const std::vector<Case> cases = {
      {"empty input", {}, "data ends inside a value"},
      {"cut double", Raw{}.u8({0x05, 0x40, 0x00}).b, "data ends inside a value"},
      {"cut U29", Raw{}.u8({0x04, 0x80, 0x80}).b, "data ends inside a value"},
      {"string longer than the data", Raw{}.u8({0x06}).u29(2000 << 1 | 1).u8({'a'}).b, "data ends inside a value"},
      {"string reference to no string", Raw{}.u8({0x06}).ref(0).b, "string reference 0 to no string"},
      {"traits reference to no traits", Raw{}.u8({0x0A, 0x01}).b, "traits reference 0 to no traits"},
      {"object reference to no object", Raw{}.u8({0x09}).ref(3).b, "object reference 3 to no object"},
      {"an array holding itself", Raw{}.u8({0x09, 0x03, 0x01, 0x09}).ref(0).b, "makes a cycle"},
      {"an object holding its parent",
       Raw{}.u8({0x0A, 0x0B}).str("").str("a").u8({0x0A, 0x0B}).str("").str("b").u8({0x0A}).ref(0).b, "makes a cycle"},
      {"externalizable object", Raw{}.u8({0x0A, 0x07}).str("flex.Thing").b, "externalizable"},
      {"dictionary", Raw{}.u8({0x11, 0x01, 0x00}).b, "dictionaries are not supported"},
      {"unknown marker", Raw{}.u8({0x12}).b, "unknown marker 18"},
      {"dense count beyond the data", Raw{}.u8({0x09}).u29(100000000 << 1 | 1).u8({0x01}).b, "exceeds the data left"},
      {"sealed count beyond the data", Raw{}.u8({0x0A}).u29(1000000 << 4 | 3).b, "exceeds the data left"},
      {"vector count beyond the data", Raw{}.u8({0x0F, 0x07, 0x00}).f64(1).b, "exceeds the data left"},
      {"text that is not UTF-8", Raw{}.u8({0x06, 0x05, 0xC3, 0x28}).b, "text is not UTF-8"},
      {"member name that is not UTF-8", Raw{}.u8({0x0A, 0x0B, 0x01, 0x03, 0xFF, 0x01, 0x01}).b, "text is not UTF-8"},
      {"nesting beyond the limit", deepArrays, "nesting deeper than 512"},
      {"references multiplying a value", bomb.b, "the decoded value is larger than the limit"},
  };
  for (const Case& c : cases) {
    const std::string why = failureOf(c.bytes);
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(why.rfind("invalid AMF3: ", 0), 0u) << c.what << ": " << why;
  }
  // The failure names where it happened.
  EXPECT_NE(failureOf(Raw{}.u8({0x09, 0x05, 0x01, 0x04, 0x01, 0x12}).b).find("(at @5)"), std::string::npos);
  // The limits come from the settings.
  SerializerSettings small;
  small.maxDepth = 3;
  small.maxInputBytes = 64;
  // Four arrays lie inside one another, one more than allowed, in 12 bytes, so the input limit of
  // 64 plays no part.
  EXPECT_NE(failureOf(Raw{}.u8({0x09, 0x03, 0x01, 0x09, 0x03, 0x01, 0x09, 0x03, 0x01, 0x09, 0x01, 0x01}).b, small)
                .find("nesting deeper than 3"),
            std::string::npos);
  // One byte over the limit is enough. The first 0x01 is already a complete null, so the refusal
  // comes from the size and not from the content.
  EXPECT_NE(failureOf(Bytes(65, 0x01), small).find("exceeds the limit of 64"), std::string::npos);
  SerializerSettings budget;
  budget.maxDecodedBytes = 4096;
  Raw texts;
  // The text is stored once and referred to twice, so about 2 KB of input decodes to 6000 bytes of
  // text: too much for a budget of 4096, but within 8192. The budget thus counts what references
  // copy, not only what the input holds.
  texts.u8({0x09}).u29(3 << 1 | 1).u8({0x01, 0x06}).str(std::string(2000, 'a')).u8({0x06}).ref(0).u8({0x06}).ref(0);
  EXPECT_NE(failureOf(texts.b, budget).find("the decoded value is larger than the limit"), std::string::npos);
  budget.maxDecodedBytes = 8192;
  EXPECT_EQ(failureOf(texts.b, budget), "(no failure)");
}

}  // namespace
