#pragma once
// What an operation did to the parts of a stored record, as far as the
// members of the loaded file that this version does not know are concerned
// (UnknownMembers): a part replaced whole takes its unknown members with it,
// and an entry removed from a list takes its own, the later entries keeping
// theirs. Parts are named by their members' names from the record's top,
// joined by ".": "tips", "quest.lastSelectedMainStages".
//
// Appending to a list, changing a member in place and setting a value that
// holds no record (a number, a text, a list of them) need no entry.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vavuzav::context::localStore {

class StoredRecordEdits {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.localStore.StoredRecordEdits";

  struct Edit {
    std::string path;
    // Replaced whole, or the entry at `index` of the list at `path` removed.
    bool removal = false;
    std::size_t index = 0;
    bool operator==(const Edit&) const = default;
  };

  StoredRecordEdits() = default;
  // Each path replaced whole.
  StoredRecordEdits(std::initializer_list<std::string_view> replacedPaths) {
    for (std::string_view p : replacedPaths) replaced(p);
  }

  StoredRecordEdits& replaced(std::string_view path) {
    edits_.push_back({std::string(path), false, 0});
    return *this;
  }
  // The entry at `index` of the list as it stood after the earlier edits.
  StoredRecordEdits& removed(std::string_view listPath, std::size_t index) {
    edits_.push_back({std::string(listPath), true, index});
    return *this;
  }

  const std::vector<Edit>& edits() const noexcept { return edits_; }
  bool empty() const noexcept { return edits_.empty(); }

 private:
  std::vector<Edit> edits_;
};

}  // namespace vavuzav::context::localStore
