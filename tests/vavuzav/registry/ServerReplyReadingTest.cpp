// The serializer's reading mode for game-server replies: options in their
// plain form (absent or null is None), required values that are missing or
// of the wrong type reported as the server client's coded errors with the
// path of the value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sample/data/Reply.hpp"
#include "sample/registry/Registry.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace {

using sample::data::Reply;
using vavuzav::registry::SerializerSettings;
using vavuzav::registry::TypedSerializer;

// Builds a reader with the server-reply settings and points its lookup at the sample registry, so
// types named inside Reply are resolved there. The settings keep a pointer, so the registry must
// outlive the reader.
TypedSerializer replyReader() {
  auto s = SerializerSettings::serverReply();
  s.lookup = &sample::registry::registry();
  return TypedSerializer(s);
}

// Taken from the same registry the reader resolves in, so the root type and its nested types come
// from one table.
const vavuzav::registry::TypeDescriptor& replyType() { return *sample::registry::registry().lookup("sample.data.Reply"); }

// Covers an option given as null, left out, and given as a bare value without a "Some" wrapper,
// then the same value written back.
TEST(ServerReplyReading, OptionsArePlainValues) {
  const auto r = replyReader().fromJsonText<Reply>(
      replyType(), R"({"code":1,"items":[],"ratio":2,"table":{},"title":"t","yes":false,"note":null,"extra":5})");
  EXPECT_EQ(r.note, lang::None);
  EXPECT_EQ(r.sub, lang::None);  // absent
  const auto s = replyReader().fromJsonText<Reply>(
      replyType(), R"({"code":1,"items":[],"ratio":2,"table":{},"title":"t","yes":true,"note":"n","sub":{"x":1,"y":2}})");
  EXPECT_EQ(s.note, lang::Some(std::string("n")));
  // Asserted first because the next line takes the value out of the option.
  ASSERT_TRUE(s.sub.isSome());
  EXPECT_EQ(s.sub.get().y, 2);
  // Written back in the same plain form.
  EXPECT_EQ(replyReader().toJsonText(replyType(), s),
            R"({"code":1,"items":[],"note":"n","ratio":2,"sub":{"x":1,"y":2},"table":{},"title":"t","yes":true})");
}

// The code names the expected type: 8700 for Int, 8701 for Float, 8702 for String and 8703 for
// Bool. In the path, "[i]" and "[k]" stand literally for an array element and a map key, without
// the actual index.
TEST(ServerReplyReading, WrongTypesAreCodedErrorsWithThePath) {
  // Holds every required field except "code", so the first case can put 5.5 there and the second
  // can leave it out; a missing value is reported as null.
  const std::string ok = R"("items":[{"x":1,"y":2}],"ratio":2,"table":{"3":true},"title":"t","yes":true)";
  struct Case {
    std::string json;
    lang::Int code;
    std::string message;
  };
  // Strings are not converted: "2" for a Float is an error, and the message shows it without
  // quotes. A map key is text in JSON and has to parse as Int, so "ab" gets code 8700 with its own
  // wording. An option that is present must be complete, hence the error at data.sub.y.
  const std::vector<Case> cases = {
      {R"({"code":5.5,)" + ok + "}", 8700, "data.code:5.5该数据已接收，但数据类型应为Int。"},
      {R"({)" + ok + "}", 8700, "data.code:null该数据已接收，但数据类型应为Int。"},
      {R"({"code":1,"items":[{"x":1,"y":"2"}],"ratio":2,"table":{},"title":"t","yes":true})", 8701,
       "data.items[i].y:2该数据已接收，但数据类型应为Float。"},
      {R"({"code":1,"items":[],"ratio":2,"table":{},"title":7,"yes":true})", 8702,
       "data.title:7该数据已接收，但数据类型应为String。"},
      {R"({"code":1,"items":[],"ratio":2,"table":{},"yes":true})", 8702,
       "data.title:null该数据已接收，但数据类型应为String。"},
      {R"({"code":1,"items":[],"ratio":2,"table":{},"title":"t","yes":"no"})", 8703,
       "data.yes:no该数据已接收，但数据类型应为Bool。"},
      {R"({"code":1,"items":[],"ratio":2,"table":{"ab":true},"title":"t","yes":true})", 8700,
       "data.table[k]:ab该字符串已接收，但无法解析为Int。"},
      {R"({"code":1,"items":[],"ratio":2,"table":{},"title":"t","yes":true,"sub":{"x":1}})", 8701,
       "data.sub.y:null该数据已接收，但数据类型应为Float。"},
  };
  for (const auto& c : cases) {
    try {
      (void)replyReader().fromJsonText<Reply>(replyType(), c.json);
      // Reached only if the read did not throw; it records the failure and lets the remaining
      // cases run.
      ADD_FAILURE() << "read " << c.json;
    } catch (const vavuzav::error::ClientError& e) {
      EXPECT_EQ(e.code(), c.code) << c.json;
      EXPECT_EQ(e.messageText(), c.message) << c.json;
    }
  }
}

}  // namespace
