/*
 * Walks a JSON value tree and its type descriptor side by side, and keeps whatever the descriptor
 * does not name in a sparse tree of the same shape. collect builds that tree, apply brings it in
 * line with edits made to the record, and mergeInto walks it against a freshly written value tree
 * to add the kept members. Edits have to be applied before the merge, since list entries are
 * matched by position alone.
 */
#include "vavuzav/context/localStore/UnknownMembers.hpp"

#include <algorithm>
#include <span>

#include "vavuzav/registry/Registry.hpp"

namespace vavuzav::context::localStore {

namespace {

using registry::NodeKind;
using registry::TypeDescriptor;
using registry::ValueTree;

// Value types and nullable records are their underlying type here.
const TypeDescriptor* unwrapped(const TypeDescriptor* d) {
  // Wrappers can be nested, so the loop peels until another kind of descriptor is left. An
  // underlying type that does not resolve ends it with null, which collect takes as nothing to
  // look into.
  const auto& types = registry::SerializedTypeRegistry::instance();
  while (d != nullptr && d->is<TypeDescriptor::AbstractValue>())
    d = types.resolve(d->as<TypeDescriptor::AbstractValue>().underlying);
  return d;
}

const TypeDescriptor* resolved(const registry::TypeRef& ref) {
  return unwrapped(registry::SerializedTypeRegistry::instance().resolve(ref));
}

std::span<const registry::FieldInfo> fieldsOf(const TypeDescriptor& d) {
  if (const auto* r = d.getIf<TypeDescriptor::AnonymousRecord>()) return r->fields;
  if (const auto* c = d.getIf<TypeDescriptor::ClassRecord>()) return c->fields;
  return {};
}

ValueTree* memberOf(ValueTree& object, std::string_view name) {
  for (auto& [k, v] : object.asObject())
    if (k == name) return &v;
  return nullptr;
}

// The first segment of a dotted path and the rest.
std::pair<std::string_view, std::string_view> split(std::string_view path) {
  // "a.b.c" gives "a" and "b.c"; a path without a dot gives itself and an empty rest, which ends
  // the loop in find.
  const auto dot = path.find('.');
  if (dot == std::string_view::npos) return {path, {}};
  return {path.substr(0, dot), path.substr(dot + 1)};
}

}  // namespace

UnknownMembers UnknownMembers::collect(const ValueTree& tree, const TypeDescriptor& type) {
  UnknownMembers out;
  const TypeDescriptor* d = unwrapped(&type);
  if (d == nullptr) return out;
  const auto fields = fieldsOf(*d);
  // Asked apart from the field list, because an empty list is ambiguous: a record without fields
  // has only unknown members, while a descriptor that is no record has none to report here.
  const bool record = d->is<TypeDescriptor::AnonymousRecord>() || d->is<TypeDescriptor::ClassRecord>();
  // The value's kind must fit the descriptor as well. A null or a number where a record is
  // described matches no branch and gives an empty result.
  if (record && tree.kind() == NodeKind::Object) {
    for (const auto& member : tree.asObject()) {
      const std::string& name = member.first;
      const ValueTree& value = member.second;
      const auto field = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.name == name; });
      if (field == fields.end()) {
        // An unknown member is copied whole, with no descent, as there is no type to compare its
        // inside with.
        out.own_.emplace_back(name, value);
      } else if (const TypeDescriptor* inner = resolved(field->type)) {
        UnknownMembers child = collect(value, *inner);
        // Children that hold nothing are left out, here and in the branches below, so the result
        // is empty exactly when the whole tree held nothing unknown.
        if (!child.empty()) out.members_.emplace(name, std::move(child));
      }
    }
  } else if (const auto* list = d->getIf<TypeDescriptor::Collection>(); list && tree.kind() == NodeKind::Array) {
    if (const TypeDescriptor* element = resolved(list->element)) {
      const auto& items = tree.asArray();
      for (std::size_t i = 0; i < items.size(); ++i) {
        UnknownMembers child = collect(items[i], *element);
        if (!child.empty()) out.entries_.emplace(i, std::move(child));
      }
    }
  } else if (tree.kind() == NodeKind::Object &&
             (d->is<TypeDescriptor::StringKeyedObject>() || d->is<TypeDescriptor::KeyedMap>())) {
    const registry::TypeRef valueRef = d->is<TypeDescriptor::StringKeyedObject>()
                                           ? d->as<TypeDescriptor::StringKeyedObject>().value
                                           : d->as<TypeDescriptor::KeyedMap>().value;
    if (const TypeDescriptor* value = resolved(valueRef)) {
      for (const auto& [key, entry] : tree.asObject()) {
        UnknownMembers child = collect(entry, *value);
        if (!child.empty()) out.members_.emplace(key, std::move(child));
      }
    }
  }
  return out;
}

void UnknownMembers::mergeInto(ValueTree& tree) const {
  if (tree.kind() == NodeKind::Object) {
    // Each name is looked up again before it is added, so of two kept members with the same name
    // only the first goes in.
    for (const auto& [name, value] : own_)
      if (memberOf(tree, name) == nullptr) tree.asObject().emplace_back(name, value);
    for (const auto& [name, child] : members_)
      if (ValueTree* m = memberOf(tree, name)) child.mergeInto(*m);
  } else if (tree.kind() == NodeKind::Array) {
    auto& items = tree.asArray();
    for (const auto& [i, child] : entries_)
      if (i < items.size()) child.mergeInto(items[i]);
  }
}

// Descends through members_ only, one name per segment; an empty path is this node itself. The
// pointer leads into the map and is good until that node is erased or moved.
UnknownMembers* UnknownMembers::find(std::string_view path) {
  UnknownMembers* at = this;
  while (!path.empty()) {
    const auto [head, rest] = split(path);
    const auto it = at->members_.find(head);
    if (it == at->members_.end()) return nullptr;
    at = &it->second;
    path = rest;
  }
  return at;
}

// For "a.b.c" the node at "a.b" loses its child "c" with everything below it. The parent's own
// unknown members stay, and a path that leads nowhere changes nothing.
void UnknownMembers::forget(std::string_view path) {
  const auto dot = path.rfind('.');
  UnknownMembers* parent = dot == std::string_view::npos ? this : find(path.substr(0, dot));
  if (parent == nullptr) return;
  const std::string_view last = dot == std::string_view::npos ? path : path.substr(dot + 1);
  if (const auto it = parent->members_.find(last); it != parent->members_.end()) parent->members_.erase(it);
}

// The order of the edits matters, since each removal's index counts in the list as the earlier
// ones left it. With entries at 1, 2 and 3, removing index 1 twice leaves only the former 3, now
// at 1.
void UnknownMembers::apply(const StoredRecordEdits& edits) {
  for (const auto& e : edits.edits()) {
    if (!e.removal) {
      forget(e.path);
      continue;
    }
    UnknownMembers* list = find(e.path);
    if (list == nullptr) continue;
    // Rebuilt in a second map because keys cannot be changed in place. The removed index is
    // skipped and those above it move down by one, so no two entries land on the same key.
    std::map<std::size_t, UnknownMembers> moved;
    for (auto& [i, child] : list->entries_) {
      if (i < e.index) moved.emplace(i, std::move(child));
      if (i > e.index) moved.emplace(i - 1, std::move(child));
    }
    list->entries_ = std::move(moved);
  }
}

}  // namespace vavuzav::context::localStore
