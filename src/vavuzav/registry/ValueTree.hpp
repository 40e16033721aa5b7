#pragma once
// A value tree: what the serializer writes a typed value into and reads it
// back from, and what the codecs carry. Objects keep their members in order
// (the written order is part of the text form); a name may repeat in input,
// and readers take its last occurrence.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "lang/Bytes.hpp"
#include "vavuzav/registry/NodeKind.hpp"
#include "vavuzav/registry/ValueStream.hpp"

namespace vavuzav::registry {

class ValueTree {
 public:
  using Array = std::vector<ValueTree>;
  using Member = std::pair<std::string, ValueTree>;
  using Object = std::vector<Member>;

  ValueTree() = default;  // null
  static ValueTree boolean(bool b) { return ValueTree(b); }
  static ValueTree integer(std::int64_t i) { return ValueTree(i); }
  static ValueTree number(double d) { return ValueTree(d); }
  static ValueTree text(std::string s) { return ValueTree(std::move(s)); }
  static ValueTree bytes(lang::Bytes b) { return ValueTree(std::move(b)); }
  static ValueTree array(Array a = {}) { return ValueTree(std::move(a)); }
  static ValueTree object(Object o = {}) { return ValueTree(std::move(o)); }

  NodeKind kind() const noexcept { return static_cast<NodeKind>(v_.index()); }
  bool isNull() const noexcept { return kind() == NodeKind::Null; }
  bool asBool() const { return std::get<bool>(v_); }
  std::int64_t asInt() const { return std::get<std::int64_t>(v_); }
  // Either number kind as a double.
  double asNumber() const { return kind() == NodeKind::Int ? static_cast<double>(asInt()) : std::get<double>(v_); }
  const std::string& asText() const { return std::get<std::string>(v_); }
  const lang::Bytes& asBytes() const { return std::get<lang::Bytes>(v_); }
  const Array& asArray() const { return std::get<Array>(v_); }
  Array& asArray() { return std::get<Array>(v_); }
  const Object& asObject() const { return std::get<Object>(v_); }
  Object& asObject() { return std::get<Object>(v_); }
  // The last member of that name, or nullptr (also when this is no object).
  const ValueTree* member(std::string_view name) const;

  bool operator==(const ValueTree&) const = default;

 private:
  template <class V>
  explicit ValueTree(V v) : v_(std::move(v)) {}
  std::variant<std::monostate, bool, std::int64_t, double, std::string, lang::Bytes, Array, Object> v_;
};

// Builds a tree from sink events. A builder made with a budget refuses
// (SerialError) a tree whose nodes, member names, texts and bytes come to
// more than that many bytes: a node costs several times the byte or two
// that encodes it, so the size of the input alone does not bound memory.
class TreeBuilder final : public ValueSink {
 public:
  TreeBuilder() = default;
  explicit TreeBuilder(std::size_t maxBytes) : left_(maxBytes) {}

  void null() override { put(ValueTree()); }
  void boolean(bool b) override { put(ValueTree::boolean(b)); }
  void integer(std::int64_t i) override { put(ValueTree::integer(i)); }
  void number(double d) override { put(ValueTree::number(d)); }
  void text(std::string_view s) override {
    charge(s.size());
    put(ValueTree::text(std::string(s)));
  }
  void bytes(std::span<const std::uint8_t> b) override {
    charge(b.size());
    put(ValueTree::bytes(lang::Bytes(b.begin(), b.end())));
  }
  void beginArray(std::size_t count) override;
  void endArray() override { stack_.pop_back(); }
  void beginObject(std::size_t count) override;
  void key(std::string_view name) override { key_ = name; }
  void endObject() override { stack_.pop_back(); }

  ValueTree take() { return std::move(root_); }

 private:
  ValueTree* put(ValueTree v);
  void charge(std::size_t bytes);
  std::size_t left_ = static_cast<std::size_t>(-1);
  ValueTree root_;
  std::vector<ValueTree*> stack_;
  std::string key_;
};

// Reads a tree.
class TreeIn final : public ValueIn {
 public:
  explicit TreeIn(const ValueTree& t) noexcept : t_(&t) {}
  NodeKind kind() override { return t_->kind(); }
  bool boolean() override { return t_->asBool(); }
  std::int64_t integer() override { return t_->asInt(); }
  double number() override { return t_->asNumber(); }
  std::string_view text() override { return t_->asText(); }
  std::span<const std::uint8_t> bytes() override { return t_->asBytes(); }
  void elements(FnRef<void(ValueIn&)> each) override;
  void members(FnRef<void(std::string_view, ValueIn&)> each) override;

 private:
  const ValueTree* t_;
};

// Sends a tree's events to a sink.
void writeTree(const ValueTree& t, ValueSink& out);

// Reads one input value whole into a tree, refusing nesting deeper than
// maxDepth and a tree larger than maxBytes (TreeBuilder) with SerialError.
ValueTree readTree(ValueIn& in, std::size_t maxDepth, std::size_t maxBytes = static_cast<std::size_t>(-1));

}  // namespace vavuzav::registry
