/*
 * Keeps one gear's entries in two flat lists, by type name and by key, and answers lookups by
 * walking from this registry up through its parents. Duplicates are refused only within one
 * registry, so a child may register a name an ancestor holds and hide it. Each edit ends with
 * changed(), which moves a count shared by all registries and tells callers that kept a found
 * entry to look again. A failed lookup returns null, and the refuse operations turn that into an
 * error listing what was reachable.
 */
#include "jp/tenu/kabo/core/Diffuser.hpp"

#include <algorithm>
#include <source_location>

#include "jp/tenu/kabo/core/GearHolder.hpp"
#include "jp/tenu/util/TenuError.hpp"

namespace jp::tenu::kabo::core {

namespace {

// The registry's own position: class Diffuser and the refusing operation.
lang::SourcePos at(const char* method, std::source_location loc = std::source_location::current()) {
  // The default argument is evaluated where at() is called, so loc is the place of the throw and
  // not this helper.
  lang::SourcePos pos = lang::SourcePos::from(loc);
  pos.className = "jp.tenu.kabo.core.Diffuser";
  pos.methodName = method;
  return pos;
}

}  // namespace

void Diffuser::addEntry(DiffuseEntry entry) {
  for (const DiffuseEntry& e : classEntries_) {
    if (e.name == entry.name) {
      throw jp::tenu::util::TenuError(4000, "既に登録されているクラスを登録しようとしました" + e.instanceText(), at("add"));
    }
  }
  // Reached only when no name matched, so a refused entry leaves the list and the count as they
  // were. Growing the vector can move its entries, which makes pointers from earlier lookups
  // stale.
  classEntries_.push_back(std::move(entry));
  changed();
}

void Diffuser::addKeyEntry(DiffuseEntry entry) {
  for (const DiffuseEntry& e : enumEntries_) {
    if (e.key == entry.key) {
      throw jp::tenu::util::TenuError(4001, "既に登録されているEnumを登録しようとしました" + e.instanceText(),
                            at("addWithKey"));
    }
  }
  enumEntries_.push_back(std::move(entry));
  changed();
}

const DiffuseEntry* Diffuser::findType(std::string_view name) const noexcept {
  for (const Diffuser* d = this; d != nullptr; d = d->parent_) {
    for (const DiffuseEntry& e : d->classEntries_) {
      // The pointer leads into the registry's own vector, so it holds only until the next change.
      if (e.name == name) return &e;
    }
  }
  return nullptr;
}

const DiffuseEntry* Diffuser::findKey(const EnumKey& key) const noexcept {
  for (const Diffuser* d = this; d != nullptr; d = d->parent_) {
    for (const DiffuseEntry& e : d->enumEntries_) {
      if (e.key == key) return &e;
    }
  }
  return nullptr;
}

void Diffuser::removeWithClassName(std::string_view name) {
  auto it = std::find_if(classEntries_.begin(), classEntries_.end(),
                         [&](const DiffuseEntry& e) { return e.name == name; });
  if (it != classEntries_.end()) classEntries_.erase(it);
  // The count moves even when no entry matched; callers then merely repeat their lookup.
  changed();
}

void Diffuser::removeWithKey(const EnumKey& key) {
  auto it = std::find_if(enumEntries_.begin(), enumEntries_.end(),
                         [&](const DiffuseEntry& e) { return e.key == key; });
  if (it != enumEntries_.end()) enumEntries_.erase(it);
  changed();
}

void Diffuser::dispose() noexcept {
  classEntries_.clear();
  enumEntries_.clear();
  // A child still linked to this registry now finds nothing here or beyond it.
  parent_ = nullptr;
  changed();
}

std::string Diffuser::holderText() const { return holder_ != nullptr ? holder_->toString() : std::string("null"); }

std::string Diffuser::toString() const { return "[Diffuser holder=" + holderText() + "]"; }

// Hidden entries are listed too: a name held by both a child and its parent appears twice, the
// child's first.
std::string Diffuser::getDictionaryCondition(const Diffuser& registry) {
  std::string out;
  for (const Diffuser* d = &registry; d != nullptr; d = d->parent_) {
    for (const DiffuseEntry& e : d->classEntries_) {
      out += "key:" + std::string(e.name) + " =>value:" + e.instanceText() + ", ";
    }
    // Key entries are listed per enumeration, in the order each enumeration
    // was first registered; the value is the enumeration's map.
    for (std::size_t i = 0; i < d->enumEntries_.size(); ++i) {
      const std::string_view enumName = d->enumEntries_[i].name;
      bool seen = false;
      // With entries of enumerations A, B, A, index 0 writes both A entries, index 1 writes B, and
      // index 2 is skipped because A was seen at index 0.
      for (std::size_t j = 0; j < i && !seen; ++j) seen = d->enumEntries_[j].name == enumName;
      if (seen) continue;
      std::string inner = "{";
      bool first = true;
      for (std::size_t j = i; j < d->enumEntries_.size(); ++j) {
        const DiffuseEntry& e = d->enumEntries_[j];
        if (e.name != enumName) continue;
        if (!first) inner += ", ";
        inner += e.key.toString() + "=>" + e.instanceText();
        first = false;
      }
      out += "key:" + std::string(enumName) + " =>value:" + inner + "}, ";
    }
  }
  return out;
}

// Two positions are reported: the caller's goes into the message text, while the error's own
// position names this registry. The list is built from this registry upward, the same path the
// lookup took.
void Diffuser::refuseMissingType(std::string_view name, const lang::SourcePos& caller) const {
  throw jp::tenu::util::TenuError(4002,
                        "指定されたクラス" + std::string(name) + "は" + holderText() +
                            "のDiffuserに登録されていません。;取得可能なリスト=" + getDictionaryCondition(*this) +
                            " ;pos=" + caller.toString(),
                        at("getWithClassName"));
}

void Diffuser::refuseMissingKey(const EnumKey& key, const lang::SourcePos& caller) const {
  throw jp::tenu::util::TenuError(4003,
                        "指定されたキー" + key.toString() + "は" + holderText() +
                            "のDiffuserに登録されていません。;取得可能なリスト=" + getDictionaryCondition(*this) +
                            " ;pos=" + caller.toString(),
                        at("getWithKey"));
}

}  // namespace jp::tenu::kabo::core
