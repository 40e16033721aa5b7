/*
 * Builds value trees from events and turns them back into events. readTree drives `copy`, which
 * pulls from a ValueIn and pushes into a TreeBuilder; writeTree and TreeIn go the other way. The
 * builder keeps a stack of open containers, and each new node goes into the top one, so begin and
 * end calls must pair up.
 */
#include "vavuzav/registry/ValueTree.hpp"

#include "lang/NumberText.hpp"
#include "vavuzav/registry/SerialError.hpp"

namespace vavuzav::registry {

// Scans backwards, so for {"a":1,"a":2} it finds 2.
const ValueTree* ValueTree::member(std::string_view name) const {
  if (kind() != NodeKind::Object) return nullptr;
  const auto& o = asObject();
  for (auto it = o.rbegin(); it != o.rend(); ++it)
    if (it->first == name) return &it->second;
  return nullptr;
}

// Comparing before subtracting keeps the unsigned budget from wrapping: with 6 left, a charge of 7
// throws.
void TreeBuilder::charge(std::size_t bytes) {
  if (bytes > left_) {
    throw SerialError("the decoded value is larger than the limit", "");
  }
  left_ -= bytes;
}

// Charges before storing. Text and byte contents were already charged by the caller, so only the
// node and its name count here.
ValueTree* TreeBuilder::put(ValueTree v) {
  const bool member = !stack_.empty() && stack_.back()->kind() == NodeKind::Object;
  charge(member ? sizeof(ValueTree::Member) + key_.size() : sizeof(ValueTree));
  if (stack_.empty()) {
    root_ = std::move(v);
    return &root_;
  }
  ValueTree* top = stack_.back();
  if (top->kind() == NodeKind::Array) {
    top->asArray().push_back(std::move(v));
    return &top->asArray().back();
  }
  top->asObject().emplace_back(std::move(key_), std::move(v));
  // A moved-from string has an unspecified value, so it is cleared for the next key.
  key_.clear();
  return &top->asObject().back().second;
}

// The pointer pushed stays valid because the parent's vector gets no new element until this
// container is closed.
void TreeBuilder::beginArray(std::size_t count) {
  ValueTree::Array a;
  a.reserve(count);
  stack_.push_back(put(ValueTree::array(std::move(a))));
}

void TreeBuilder::beginObject(std::size_t count) {
  ValueTree::Object o;
  o.reserve(count);
  stack_.push_back(put(ValueTree::object(std::move(o))));
}

void TreeIn::elements(FnRef<void(ValueIn&)> each) {
  // asArray throws on another kind, so callers check kind() first.
  for (const auto& e : t_->asArray()) {
    TreeIn in(e);
    each(in);
  }
}

void TreeIn::members(FnRef<void(std::string_view, ValueIn&)> each) {
  for (const auto& [k, v] : t_->asObject()) {
    TreeIn in(v);
    each(k, in);
  }
}

void writeTree(const ValueTree& t, ValueSink& out) {
  switch (t.kind()) {
    case NodeKind::Null: out.null(); break;
    case NodeKind::Bool: out.boolean(t.asBool()); break;
    case NodeKind::Int: out.integer(t.asInt()); break;
    case NodeKind::Float: out.number(t.asNumber()); break;
    case NodeKind::Text: out.text(t.asText()); break;
    case NodeKind::Bytes: out.bytes(t.asBytes()); break;
    case NodeKind::Array:
      out.beginArray(t.asArray().size());
      for (const auto& e : t.asArray()) writeTree(e, out);
      out.endArray();
      break;
    case NodeKind::Object:
      out.beginObject(t.asObject().size());
      for (const auto& [k, v] : t.asObject()) {
        out.key(k);
        writeTree(v, out);
      }
      out.endObject();
      break;
  }
}

namespace {
// Only containers count towards depth: with maxDepth 1, [1] passes and [[1]] throws at the inner
// array.
void copy(ValueIn& in, TreeBuilder& out, std::size_t depth, std::size_t maxDepth) {
  switch (in.kind()) {
    case NodeKind::Null: out.null(); break;
    case NodeKind::Bool: out.boolean(in.boolean()); break;
    case NodeKind::Int: out.integer(in.integer()); break;
    case NodeKind::Float: out.number(in.number()); break;
    case NodeKind::Text: out.text(in.text()); break;
    case NodeKind::Bytes: out.bytes(in.bytes()); break;
    case NodeKind::Array:
    case NodeKind::Object:
      if (depth >= maxDepth)
        throw SerialError("nesting deeper than " + lang::intToText(static_cast<std::int64_t>(maxDepth)), "");
      if (in.kind() == NodeKind::Array) {
        // ValueIn gives no count in advance, so 0 is passed and the vector grows as needed.
        out.beginArray(0);
        in.elements([&](ValueIn& e) { copy(e, out, depth + 1, maxDepth); });
        out.endArray();
      } else {
        out.beginObject(0);
        in.members([&](std::string_view k, ValueIn& v) {
          out.key(k);
          copy(v, out, depth + 1, maxDepth);
        });
        out.endObject();
      }
      break;
  }
}
}  // namespace

ValueTree readTree(ValueIn& in, std::size_t maxDepth, std::size_t maxBytes) {
  TreeBuilder b(maxBytes);
  copy(in, b, 0, maxDepth);
  return b.take();
}

}  // namespace vavuzav::registry
