#pragma once
// The members of a loaded record file that the record's type does not know
// (a later version's, or another build's), kept beside the typed record so
// that the next save writes them back. They are gathered at every object
// depth the type describes: the record's own members, the records inside
// it, the entries of its lists and of its keyed objects; a list entry is
// known by its position, a keyed entry by its key.
//
// Saving merges them into the typed record's tree: each member is added to
// the object at its place when that object exists and lacks the name (the
// record's own members always win). A part the record no longer holds (a
// list grown shorter, an object now null) simply takes none.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vavuzav/context/localStore/StoredRecordEdits.hpp"
#include "vavuzav/registry/TypeDescriptor.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::context::localStore {

class UnknownMembers {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.localStore.UnknownMembers";

  // What `tree`, read as a value of `type`, holds beyond the type.
  static UnknownMembers collect(const registry::ValueTree& tree, const registry::TypeDescriptor& type);

  // Adds the kept members into a tree of the same type.
  void mergeInto(registry::ValueTree& tree) const;
  // Forgets what the edits replaced or removed, in their order.
  void apply(const StoredRecordEdits& edits);

  bool empty() const noexcept { return own_.empty() && members_.empty() && entries_.empty(); }
  bool operator==(const UnknownMembers&) const = default;

 private:
  UnknownMembers* find(std::string_view path);
  void forget(std::string_view path);

  // Members this object's type does not name, in file order.
  registry::ValueTree::Object own_;
  // By member name (a record's field or a keyed object's entry).
  std::map<std::string, UnknownMembers, std::less<>> members_;
  // By position in a list.
  std::map<std::size_t, UnknownMembers> entries_;
};

}  // namespace vavuzav::context::localStore
