// The direct readers (JSON from the parser's values, MessagePack from its
// bytes) against the general reader over a value stream: on every document
// and every combination of settings both give the same value or the same
// failure, reason and path included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "jp/tenu/kabo/reproduce/LogwayKind.hpp"
#include "lang/NumberText.hpp"
#include "sample/action/Opcode.hpp"
#include "sample/action/Program.hpp"
#include "sample/data/Everything.hpp"
#include "sample/data/Reply.hpp"
#include "sample/data/Stats.hpp"
#include "sample/registry/Registry.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/SectionCommandRecord.hpp"
#include "vavuzav/context/reproduce/LogPartStruct.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/ExactJsonReader.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace {

using vavuzav::registry::SerialError;
using vavuzav::registry::SerializerSettings;
using vavuzav::registry::TypedSerializer;
using vavuzav::registry::TypeDescriptor;

// Bits of a mode: 1 enumerations by index, 2 nulls always allowed, 4 no
// validation, 8 the server-reply reading, 16 a small decoded-size budget.
constexpr int kModes = 32;
SerializerSettings settingsFor(int mode, bool sample) {
  SerializerSettings s = (mode & 8) ? SerializerSettings::serverReply() : SerializerSettings{};
  s.enumByIndex = mode & 1;
  s.nullAlwaysAllowed = mode & 2;
  s.validate = !(mode & 4);
  s.maxDepth = 16;
  if (mode & 16) s.maxDecodedBytes = 600;
  if (sample) s.lookup = &sample::registry::registry();
  return s;
}

// What a read gave: the value written back, or the failure.
template <class Read>
std::string outcome(Read&& read) {
  try {
    return "value " + read();
  } catch (const SerialError& e) {
    return std::string("SerialError ") + e.what();
  } catch (const vavuzav::error::ClientError& e) {
    return "ClientError " + lang::intToText(e.code()) + " " + e.what();
  } catch (const std::exception& e) {
    return std::string("other ") + e.what();
  }
}

struct Target {
  std::string key;
  bool sample;
  // Reads JSON (direct or reference) and MessagePack (direct or reference), writing the value back as JSON.
  std::function<std::string(const TypedSerializer&, const TypeDescriptor&, std::string_view, bool)> json;
  std::function<std::string(const TypedSerializer&, const TypeDescriptor&, const lang::Bytes&, bool)> pack;
  // Reads JSON directly where it lies: the text, then padding, in one buffer.
  std::function<std::string(const TypedSerializer&, const TypeDescriptor&, std::string_view, std::size_t)> jsonInPlace;
  // Reads every document in turn into one value, each outcome as `outcome` gives it.
  std::function<std::vector<std::string>(const TypedSerializer&, const TypeDescriptor&, const std::vector<std::string>&)>
      jsonInOne;
};

template <class T>
Target target(std::string key, bool sample) {
  return {key, sample,
          [](const TypedSerializer& s, const TypeDescriptor& d, std::string_view text, bool direct) {
            T v{};
            if (direct)
              s.readJson(d, &v, text);
            else
              s.readJsonReference(d, &v, text);
            return s.toJsonText(d, v);
          },
          [](const TypedSerializer& s, const TypeDescriptor& d, const lang::Bytes& bytes, bool direct) {
            T v{};
            if (direct)
              s.readMessagePack(d, &v, bytes);
            else
              s.readMessagePackReference(d, &v, bytes);
            return s.toJsonText(d, v);
          },
          [](const TypedSerializer& s, const TypeDescriptor& d, std::string_view text, std::size_t readable) {
            return s.toJsonText(d, s.fromJsonText<T>(d, text, readable));
          },
          [](const TypedSerializer& s, const TypeDescriptor& d, const std::vector<std::string>& docs) {
            std::vector<std::string> out;
            T v{};
            for (const auto& doc : docs)
              out.push_back(outcome([&] {
                s.readJson(d, &v, doc);
                return s.toJsonText(d, v);
              }));
            return out;
          }};
}

const std::vector<std::string> kDocuments = {
    // Program and Expr: recursion, options, constructors by name and index.
    R"(["Program",5,true,false,["Block",[["Num",1.5],["Ref","x"],["If",["Nop"],["Num",2],["None"]]]]])",
    R"([0,5,true,false,[2,[[0,1.5],[1,"x"],[4,[5],[0,2],[0,[5]]]]]])",
    R"(["Program",5,true,false])", R"(["Program"])", R"([])", R"(["Nothing"])", R"([9])", R"([-1])", R"([1.5])",
    R"(["Program",5.5,1,null,["Call",{"callee":"f","args":[["Nop"],{"a":1}]}]])",
    R"(["Program",5,true,false,["Nop"],"extra",[1,{"x":[2]}]])",
    R"(["Program",5,true,false,[[[[[[[[[[[[[[[[[[[["Nop"]]]]]]]]]]]]]]]]]]]])",
    // Records: every kind, missing and repeated members, nulls, wrong kinds.
    R"({"anyName":"sample.data.Thing","bits":[true,false],"blob":"AAEC","colour":["Green"],"counts":{"1":2,"-3":4},)"
    R"("either":["Right","n"],"exprKind":"sample.action.Expr","id":7,"linked":[1,2],"names":{"a":1.5},"nullId":null,)"
    R"("nullName":"x","nullPoint":{"x":1,"y":2},"objects":{"k":2.5},"option":["Some",3],"stamp":9.5,)"
    R"("wide":{"high":1,"low":2},"word":3})",
    R"({"counts":{"x":1}})", R"({"counts":{"99999999999":1}})", R"({"blob":"A==="})", R"({"blob":5})",
    R"({"id":"7","word":1e10,"stamp":"s","bits":[1],"colour":[7]})", R"({"id":null,"option":null,"either":null})",
    R"({"id":1,"id":2,"\u0069d":3,"word":4})", R"({"names":{"\ud83d\ude00":1}})", R"({"linked":{"a":1}})",
    R"({"frames":3,"max_rtt":null,"is_mvp":true})", R"({"frames":2147483648})", R"({"frames":-2147483648.0})",
    R"({"code":1,"items":[{"x":1},{"y":"no"}],"note":null,"ratio":"r","sub":{"x":1},"table":{"1":true,"b":false}})",
    R"({"code":null,"title":null,"yes":null})", R"({"items":null})", R"({"items":[null,3]})",
    // Large enumeration (by name and index), the client's log entry.
    R"(["Repeat",2,["Repeat",3,["Load",1,"n"]]])", R"([15,2,[3,1,"n"]])", R"(["Print",["a",1]])", R"([16])",
    R"({"f":3,"k":[0,{"c":[0,[0]],"i":-1}],"p":1})", R"({"f":3,"k":["Instant",{"c":["BackButton",1],"i":0}],"p":0})",
    R"({"f":3,"k":[2,{"kind":[1],"logicStatus":null}],"p":1})", R"({"f":"3","k":[5],"p":null})",
    // Sequences counted before they are read, broken after an element that
    // fails: the element's failure comes first, as the general reader finds it.
    R"({"code":1,"items":[{"x":"no"},{"x":1})", R"({"items":[{"x":1},{"x":[2}],"code":1})",
    R"({"linked":["a",1,2)", R"({"bits":[true,3,{"a"}]})", R"(["Program",5,true,false,["Block",[["Num","x"],["Nop"])",
    R"({"linked":[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]})", R"({"items":[],"linked":[],"bits":[]})",
    // Values of the wrong kind (read as blank without validation) after ones of the right kind.
    R"({"title":"t","code":2,"items":[{"x":1}],"note":"n"})", R"({"title":[1],"code":{"x":1},"items":5})",
    // Integer tokens the direct reader reads itself, and ones it leaves to the parser.
    R"({"linked":[7,-12,-0,123456789012345678,1234567890123456789],"id":-0,"word":12})", R"({"linked":[01]})",
    R"({"linked":[1}})", R"({"id":12 ,"word":3})", R"({"linked":[-],"id":1})", R"({"f":3,"k":[0,{"c":[0,[0]],"i":-1x}]})",
    // Scalars and broken text.
    "5", "null", "true", R"("text")", "1e400", "-0", "18446744073709551616", "[1,2", R"({"a":})", "[1] 2", "",
    R"({"a":tru})", R"(["\x"])", "\xff", R"({"id":1}   )", "[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]",
};

std::vector<Target> targets() {
  return {target<sample::action::Program>("sample.action.Program", true),
          target<sample::data::Everything>("sample.data.Everything", true),
          target<sample::data::Reply>("sample.data.Reply", true),
          target<sample::data::Stats>("sample.data.Stats", true),
          target<sample::action::Opcode>("sample.action.Opcode", true),
          target<vavuzav::context::reproduce::LogPartStruct>("vavuzav.context.reproduce.LogPartStruct", false)};
}

TEST(DirectReading, JsonAgreesWithTheGeneralReader) {
  for (const auto& t : targets())
    for (int mode = 0; mode < kModes; ++mode) {
      const TypedSerializer s(settingsFor(mode, t.sample));
      const auto& d = *s.registry().lookup(t.key);
      for (const auto& doc : kDocuments) {
        SCOPED_TRACE(t.key + " mode " + std::to_string(mode) + ": " + doc);
        EXPECT_EQ(outcome([&] { return t.json(s, d, doc, true); }), outcome([&] { return t.json(s, d, doc, false); }));
      }
    }
}

// A text read where the caller holds it, with the bytes after it that the
// parser may read: whatever they are (brackets that would close a cut
// document, digits that would lengthen its last number, NULs), the outcome
// is that of the text alone. With too little room it is copied as usual.
TEST(DirectReading, JsonReadInPlaceIgnoresTheBytesAfterTheText) {
  const std::vector<std::string> paddings = {std::string(64, '}'), std::string(64, ']'), std::string(64, '7'),
                                             std::string(64, '\0'), ",1}]" + std::string(60, ' ')};
  for (const auto& t : targets())
    for (int mode = 0; mode < kModes; mode += 3) {
      const TypedSerializer s(settingsFor(mode, t.sample));
      const auto& d = *s.registry().lookup(t.key);
      for (const auto& doc : kDocuments)
        for (const auto& pad : paddings) {
          SCOPED_TRACE(t.key + " mode " + std::to_string(mode) + ": " + doc + " | " + pad.substr(0, 4));
          const std::string held = doc + pad;
          const std::string_view text(held.data(), doc.size());
          const auto copied = outcome([&] { return t.json(s, d, doc, true); });
          EXPECT_EQ(outcome([&] { return t.jsonInPlace(s, d, text, held.size()); }), copied);
          EXPECT_EQ(outcome([&] { return t.jsonInPlace(s, d, text, doc.size() + 8); }), copied);
        }
    }
}

// Records are read in place, not made blank first: what an earlier read
// left in the value (whole, or half of it where that read failed) must not
// show through any later one.
TEST(DirectReading, ReadingIntoAUsedValueGivesWhatABlankOneGets) {
  for (const auto& t : targets())
    for (int mode = 0; mode < kModes; ++mode) {
      const TypedSerializer s(settingsFor(mode, t.sample));
      const auto& d = *s.registry().lookup(t.key);
      const auto inOne = t.jsonInOne(s, d, kDocuments);
      for (std::size_t i = 0; i < kDocuments.size(); ++i) {
        SCOPED_TRACE(t.key + " mode " + std::to_string(mode) + ": " + kDocuments[i]);
        EXPECT_EQ(inOne[i], outcome([&] { return t.json(s, d, kDocuments[i], true); }));
      }
    }
}

// The writer's own form is read without the parser (ExactJsonReader):
// every text the writer gives is read that way, to the value it was written
// from, and every cut of it and every byte of it changed to one that starts
// or ends another token gives what the general reader gives.
TEST(DirectReading, TheWritersFormAgreesOnEveryCutAndChangedByte) {
  const char kChanges[] = {'"', ',', ':', '[', ']', '{', '}', '0', '1', '9', '-', ' ', 'n', 't', 'f',
                           '\\', 'x', '.', 'e', '\x7f', '\x80', '\n', '\0'};
  for (const auto& t : targets())
    for (const int mode : {0, 1, 5, 9}) {
      const TypedSerializer s(settingsFor(mode, t.sample));
      const auto& d = *s.registry().lookup(t.key);
      // The writer's texts: what each document reads to, written back.
      std::set<std::string> written;
      for (const auto& doc : kDocuments) {
        try {
          written.insert(t.json(s, d, doc, false));
        } catch (...) {
        }
      }
      // Read in turn into one value, in both orders: a constructor already
      // held keeps its payload, which the reading must overwrite whole.
      std::vector<std::string> inTurn(written.begin(), written.end());
      for (int pass = 0; pass < 2; ++pass) {
        const auto inOne = t.jsonInOne(s, d, inTurn);
        for (std::size_t i = 0; i < inTurn.size(); ++i) EXPECT_EQ(inOne[i], "value " + inTurn[i]) << t.key << " mode " << mode;
        std::reverse(inTurn.begin(), inTurn.end());
      }
      for (const auto& w : written) {
        SCOPED_TRACE(t.key + " mode " + std::to_string(mode) + ": " + w);
        EXPECT_EQ(t.json(s, d, w, true), w);
        std::vector<std::string> inputs;
        for (std::size_t at = 0; at < w.size(); ++at) {
          inputs.push_back(w.substr(0, at));
          for (const char c : kChanges) {
            std::string changed = w;
            changed[at] = c;
            inputs.push_back(changed);
          }
        }
        for (const auto& in : inputs)
          EXPECT_EQ(outcome([&] { return t.json(s, d, in, true); }), outcome([&] { return t.json(s, d, in, false); }))
              << in;
      }
    }
}

// The record log's lines in the writer's form are read by the short way (it
// would otherwise fall back unseen, only slower); texts of another form are
// left to the parser.
TEST(DirectReading, TheWritersFormIsReadWithoutTheParser) {
  using vavuzav::context::reproduce::LogPartStruct;
  using jp::tenu::kabo::reproduce::LogwayKind;
  using vavuzav::context::SectionCommand;
  using vavuzav::context::SectionCommandRecord;
  std::vector<LogPartStruct> entries(3);
  entries[0].f = 3;
  entries[0].p = {1};
  entries[0].k = LogwayKind::Instant{SectionCommandRecord{SectionCommand::BackButton{{1}}, {-1}}};
  entries[1].f = -7;
  entries[1].k = LogwayKind::Ready{SectionCommandRecord{SectionCommand::LogicReady{}, {12}}};
  for (const bool byIndex : {true, false}) {
    SerializerSettings settings;
    settings.enumByIndex = byIndex;
    const TypedSerializer s(settings);
    const auto& d = *s.registry().lookup("vavuzav.context.reproduce.LogPartStruct");
    for (const auto& e : entries) {
      const std::string text = s.toJsonText(d, e);
      SCOPED_TRACE(text);
      LogPartStruct v;
      EXPECT_TRUE(vavuzav::registry::readExactJson(s.registry(), s.settings(), d, &v, text));
      EXPECT_EQ(v, e);
    }
    // Not the writer's form: white space, another order, a member missing
    // or unknown, a number of another kind.
    const std::string text = s.toJsonText(d, entries[0]);
    const auto at = text.find(",\"k\"");
    const auto pAt = text.find(",\"p\"");
    LogPartStruct v;
    for (const std::string& other :
         {text.substr(0, at) + " " + text.substr(at), "{" + text.substr(at + 1, pAt - at - 1) + ",\"f\":3" + text.substr(pAt),
          text.substr(0, pAt) + "}", text.substr(0, text.size() - 1) + ",\"q\":2}",
          "{\"f\":3.0" + text.substr(at)})
      EXPECT_FALSE(vavuzav::registry::readExactJson(s.registry(), s.settings(), d, &v, other)) << other;
  }
}

TEST(DirectReading, MessagePackAgreesWithTheGeneralReader) {
  // The documents as MessagePack (integer keys, floats kept as floats), and
  // bytes the format refuses.
  std::vector<lang::Bytes> inputs;
  for (const auto& doc : kDocuments) {
    try {
      inputs.push_back(vavuzav::registry::toMessagePack(vavuzav::registry::parseJson(doc)));
    } catch (const SerialError&) {
    }
  }
  const std::vector<lang::Bytes> odd = {
      {},
      {0xc1},
      {0x92, 0x01},                                      // an array that ends early
      {0x81, 0x01, 0x02},                                // an integer key
      {0x81, 0xcf, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x02},  // a key beyond 2^63
      {0x81, 0xc3, 0x02},                                // a flag as key
      {0xdd, 0xff, 0xff, 0xff, 0xff},                    // a count the data cannot hold
      {0xc7, 0x01, 0x05, 0x00},                          // an extension
      {0xcf, 0x80, 0, 0, 0, 0, 0, 0, 0},                 // beyond the 64-bit integers
      {0xca, 0x3f, 0xc0, 0x00, 0x00},                    // a 32-bit float
      {0x93, 0xa1, 'P', 0xc4, 0x01, 0x00, 0xd0, 0xff},   // bytes and a small negative integer
      {0x01, 0x02},                                      // bytes after the value
      {0x83, 0xa1, 'f', 0x03, 0xa1, 'k', 0x92, 0x00, 0x82, 0xa1, 'c', 0x92, 0x00, 0x91, 0x00, 0xa1, 'i', 0xff,
       0xa1, 'p', 0x01},
      // The structure's own faults, each where the parser meets it first.
      {0x92, 0x01, 0xc1},                                // an unreadable byte inside
      {0x91, 0xd9},                                      // a text whose length is cut
      {0xd9, 0x03, 'a', 'b'},                            // a text whose bytes are cut
      {0xc5, 0x00},                                      // bytes whose length is cut
      {0x81, 0xc4, 0x01, 0x00, 0x01},                    // bytes as key
      {0x81, 0xc4, 0x01},                                // bytes as key, cut: the cut comes first
      {0x81, 0x91, 0x01, 0x01},                          // an array as key
      {0x81, 0x80, 0x01},                                // an empty map as key
      {0x81, 0xcb, 0, 0, 0, 0, 0, 0, 0xf0, 0x3f, 0x01},  // a float as key
      {0x81, 0xcb, 0, 0},                                // a float as key, cut
      {0x81, 0xc0, 0x01},                                // null as key
      {0x82, 0xd0, 0xfe, 0x01, 0xcd, 0x01, 0x00, 0x02},  // small and 16-bit integer keys
      {0xd4, 0x01},                                      // a fixed extension, cut
      {0x91, 0xd8, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // a 16-byte extension
      {0xc9, 0xff, 0xff, 0xff, 0xff, 0x00},              // an extension longer than the data
      {0xdc, 0x00, 0x03, 0x01, 0x02},                    // an array of 3 that holds 2
      {0xdf, 0x00, 0x00, 0x00, 0x01, 0xa1, 'x'},         // a map whose value is missing
      {0x90}, {0x80}, {0x81, 0xa0, 0x90},                // empty containers, an empty key
      {0x92, 0x90, 0x90, 0xc0},                          // empty arrays, then bytes after the value
      {0xcf, 0xff, 0xff},                                // a 64-bit integer, cut
      {0xdb, 0x00, 0x00, 0x00, 0x02, 'h', 'i'},          // a text of 32-bit length
  };
  // Nesting at the limit and one beyond it, through arrays and maps.
  for (std::size_t levels = 15; levels <= 17; ++levels) {
    lang::Bytes arrays(levels, 0x91), maps;
    arrays.push_back(0x01);
    for (std::size_t i = 0; i < levels; ++i) maps.insert(maps.end(), {0x81, 0xa1, 'x'});
    maps.push_back(0xc0);
    inputs.push_back(arrays);
    inputs.push_back(maps);
  }
  inputs.insert(inputs.end(), odd.begin(), odd.end());
  for (const auto& t : targets())
    for (int mode = 0; mode < kModes; ++mode) {
      const TypedSerializer s(settingsFor(mode, t.sample));
      const auto& d = *s.registry().lookup(t.key);
      for (std::size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE(t.key + " mode " + std::to_string(mode) + " input " + std::to_string(i));
        EXPECT_EQ(outcome([&] { return t.pack(s, d, inputs[i], true); }),
                  outcome([&] { return t.pack(s, d, inputs[i], false); }));
      }
    }
}

// The check before the direct MessagePack read is the format's own, not the
// value tree's parser: every cut of a few documents, and every byte of them
// replaced by each type byte that starts another shape, must fail where and
// as the parser fails (or read the same value).
TEST(DirectReading, MessagePackCheckAgreesOnEveryCutAndChangedByte) {
  std::vector<lang::Bytes> docs;
  for (const char* doc : {R"({"f":3,"k":[0,{"c":[12,[0]],"i":-1}],"p":1})",
                          R"({"counts":{"1":2,"-3":4},"names":{"a":1.5},"linked":[1,2],"nullId":null,"bits":[true]})",
                          R"(["Program",5,true,false,["Block",[["Num",1.5],["Ref","x"]]]])"})
    docs.push_back(vavuzav::registry::toMessagePack(vavuzav::registry::parseJson(doc)));
  docs.push_back({0x82, 0x01, 0xc4, 0x02, 0x00, 0x01, 0xd1, 0xff, 0x00, 0xd9, 0x01, 'x'});
  const std::uint8_t kShapes[] = {0x00, 0x05, 0x7f, 0x80, 0x81, 0x8f, 0x90, 0x91, 0x9f, 0xa0, 0xa3, 0xc0,
                                  0xc1, 0xc2, 0xc4, 0xc6, 0xc7, 0xca, 0xcb, 0xcc, 0xcf, 0xd0, 0xd3, 0xd4,
                                  0xd8, 0xd9, 0xdb, 0xdc, 0xdd, 0xde, 0xdf, 0xe0, 0xff};
  std::vector<lang::Bytes> inputs;
  for (const auto& doc : docs)
    for (std::size_t at = 0; at < doc.size(); ++at) {
      if (at > 0) inputs.emplace_back(doc.begin(), doc.begin() + static_cast<std::ptrdiff_t>(at));
      for (const std::uint8_t b : kShapes) {
        lang::Bytes changed = doc;
        changed[at] = b;
        inputs.push_back(changed);
      }
    }
  for (const auto& t : targets())
    for (const int mode : {0, 5, 16, 17, 25}) {
      const TypedSerializer s(settingsFor(mode, t.sample));
      const auto& d = *s.registry().lookup(t.key);
      for (std::size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE(t.key + " mode " + std::to_string(mode) + " input " + std::to_string(i));
        EXPECT_EQ(outcome([&] { return t.pack(s, d, inputs[i], true); }),
                  outcome([&] { return t.pack(s, d, inputs[i], false); }));
      }
    }
}

}  // namespace
