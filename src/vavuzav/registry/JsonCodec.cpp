// JSON text for the serializer. Reading uses simdjson's on-demand parser,
// which streams the document into the typed reader without building a tree
// of its own and parses numbers to the exactly rounded double. Writing is a small writer over the sink events: numbers
// in the shortest text that reads back to the same double, laid out as the
// client prints numbers.
#include <algorithm>
#include <charconv>
#include <memory>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "lang/NumberText.hpp"
#include "vavuzav/registry/DirectReader.hpp"
#include "vavuzav/registry/DirectWriter.hpp"
#include "vavuzav/registry/ExactJsonReader.hpp"
#include "vavuzav/registry/JsonAppend.hpp"
#include "vavuzav/registry/JsonTextWriter.hpp"
#include "vavuzav/registry/SerialError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/registry/ValueStream.hpp"
#include "vavuzav/registry/ValueTree.hpp"

#include <simdjson.h>

namespace vavuzav::registry {

namespace {

[[noreturn, gnu::noinline, gnu::cold]] void invalid(simdjson::error_code e) {
  throw SerialError(std::string("invalid JSON: ") + simdjson::error_message(e), "");
}

// Called on every step of the walk: the test inline, the failure out of line.
inline void check(simdjson::error_code e) {
  if (e != simdjson::SUCCESS) [[unlikely]]
    invalid(e);
}

}  // namespace

namespace json_read {
namespace od = simdjson::ondemand;
#include "vavuzav/registry/JsonReadImpl.inc"
}  // namespace json_read

namespace {

[[noreturn, gnu::noinline, gnu::cold]] void tooLarge(std::string_view text) {
  throw SerialError("JSON text of " + lang::intToText(static_cast<std::int64_t>(text.size())) +
                          " bytes is larger than the limit",
                      "");
}

inline void checkJsonSize(std::string_view text, const SerializerSettings& s) {
  if (text.size() > s.maxInputBytes) [[unlikely]]
    tooLarge(text);
}

void readJsonDocument(json_read::Scratch& scratch, std::string_view text, const SerializerSettings& s,
                      FnRef<void(ValueIn&)> use) {
  checkJsonSize(text, s);
  json_read::readDocument(scratch, text, s.maxDepth, use);
}

// The text writer as the walk's sink. The class is final, so the walk calls
// each event directly and inlines it (DirectWriter), as if it called the
// text writer itself.
class JsonWriter final : public ValueSink {
 public:
  JsonWriter() = default;
  explicit JsonWriter(std::string& target) : w_(target) {}
  JsonWriter(std::string& room, std::size_t at) : w_(room, at, {}) {}
  std::string take() { return w_.take(); }
  void finish() { w_.finish(); }
  std::size_t end() const noexcept { return w_.end(); }

  void null() override { w_.null(); }
  void boolean(bool b) override { w_.boolean(b); }
  void integer(std::int64_t i) override { w_.integer(i); }
  void number(double d) override { w_.number(d); }
  void text(std::string_view s) override { w_.text(s); }
  void bytes(std::span<const std::uint8_t>) override {
    throw SerialError("JSON cannot carry a byte string (write bytes as Base64)", "");
  }
  void beginArray(std::size_t) override { w_.beginArray(); }
  void endArray() override { w_.endArray(); }
  void beginObject(std::size_t) override { w_.beginObject(); }
  void key(std::string_view name) override { w_.key(name); }
  void memberKey(std::string_view name) { w_.memberKey(name); }
  void plainText(std::string_view name) { w_.plainText(name); }
  void endObject() override { w_.endObject(); }

 private:
  JsonTextWriter w_;
};

}  // namespace

void JsonTextWriter::quoteEscaped(std::string_view s, char after) {
  bool ascii = true;
  for (char ch : s) ascii &= static_cast<unsigned char>(ch) < 0x80;
  if (!ascii && !simdjson::validate_utf8(s.data(), s.size())) throw SerialError("text is not valid UTF-8", "");
  static constexpr char kHex[] = "0123456789abcdef";
  out_ += '"';
  std::size_t run = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out_.append(s.data() + run, i - run);
    run = i + 1;
    switch (c) {
      case '"': out_ += "\\\""; break;
      case '\\': out_ += "\\\\"; break;
      case '\n': out_ += "\\n"; break;
      case '\r': out_ += "\\r"; break;
      case '\t': out_ += "\\t"; break;
      case '\b': out_ += "\\b"; break;
      case '\f': out_ += "\\f"; break;
      default:
        out_ += "\\u00";
        out_ += kHex[c >> 4];
        out_ += kHex[c & 15];
    }
  }
  out_.append(s.data() + run, s.size() - run);
  out_ += '"';
  out_ += after;
}

std::string TypedSerializer::writeJson(const TypeDescriptor& d, const void* value) const {
  JsonWriter w;
  DirectWriter<JsonWriter>(*registry_, settings_, w).value(d, value, nullptr, 0);
  return w.take();
}

void appendJson(const TypedSerializer& serializer, const TypeDescriptor& d, const void* value, std::string& out) {
  const std::size_t kept = out.size();
  JsonWriter w(out);
  try {
    DirectWriter<JsonWriter>(serializer.registry(), serializer.settings(), w).value(d, value, nullptr, 0);
  } catch (...) {
    // Nothing partial: the text is as it was.
    out.resize(kept);
    throw;
  }
  w.finish();
}

std::size_t writeJsonInRoom(const TypedSerializer& serializer, const TypeDescriptor& d, const void* value,
                            std::string& room, std::size_t at) {
  JsonWriter w(room, at);
  DirectWriter<JsonWriter>(serializer.registry(), serializer.settings(), w).value(d, value, nullptr, 0);
  return w.end();
}

static_assert(TypedSerializer::kJsonPadding >= simdjson::SIMDJSON_PADDING);

void TypedSerializer::readJson(const TypeDescriptor& d, void* value, std::string_view text) const {
  readJson(d, value, text, text.size());
}

void TypedSerializer::readJson(const TypeDescriptor& d, void* value, std::string_view text,
                               std::size_t readable) const {
  checkJsonSize(text, settings_);
  // The writer's own form is read from the text where it lies; any other
  // text, and every fault, is the parser's.
  if (readExactJson(*registry_, settings_, d, value, text)) return;
  if (!jsonScratch_) jsonScratch_ = std::make_shared<json_read::Scratch>();
  auto& scratch = *static_cast<json_read::Scratch*>(jsonScratch_.get());
  const auto readAll = [&](bool sized) {
    json_read::readDocumentAs<json_read::JsonValue>(scratch, text, readable, settings_.maxDepth, [&](json_read::JsonValue& in) {
      DirectReader<json_read::JsonValue>(*registry_, settings_, sized).value(d, value, in, nullptr, 0);
    });
  };
  try {
    readAll(true);
  } catch (const json_read::Uncounted&) {
    // Every kind overwrites the whole value it reads, so nothing of the
    // first attempt remains.
    readAll(false);
  }
}

void TypedSerializer::readJsonReference(const TypeDescriptor& d, void* value, std::string_view text) const {
  if (!jsonScratch_) jsonScratch_ = std::make_shared<json_read::Scratch>();
  readJsonDocument(*static_cast<json_read::Scratch*>(jsonScratch_.get()), text, settings_,
                   [&](ValueIn& in) { read(d, value, in); });
}

ValueTree parseJson(std::string_view text, const SerializerSettings& limits) {
  json_read::Scratch scratch;
  ValueTree out;
  readJsonDocument(scratch, text, limits, [&](ValueIn& in) { out = readTree(in, limits.maxDepth, limits.maxDecodedBytes); });
  return out;
}

std::string toJson(const ValueTree& tree) {
  JsonWriter w;
  writeTree(tree, w);
  return w.take();
}

}  // namespace vavuzav::registry
