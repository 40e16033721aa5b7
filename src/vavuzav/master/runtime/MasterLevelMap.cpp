/*
 * Keeps the keys of one level twice: a hash map from key to position, and a vector in the order of
 * first insertion. add grows both together and nothing removes a single key, so a position stays
 * usable as an index into the values that MasterLevelMap holds in parallel.
 */
#include "vavuzav/master/runtime/MasterLevelMap.hpp"

#include "vavuzav/common/ds/OrderedMapErrors.hpp"

namespace vavuzav::master::runtime {

template <class K>
MasterLevelKeys<K>::MasterLevelKeys() = default;
template <class K>
MasterLevelKeys<K>::MasterLevelKeys(std::string extraInfo) : extraInfo_(lang::Some(std::move(extraInfo))) {}
template <class K>
MasterLevelKeys<K>::MasterLevelKeys(const MasterLevelKeys&) = default;
template <class K>
MasterLevelKeys<K>::MasterLevelKeys(MasterLevelKeys&&) noexcept = default;
template <class K>
MasterLevelKeys<K>& MasterLevelKeys<K>::operator=(const MasterLevelKeys&) = default;
template <class K>
MasterLevelKeys<K>& MasterLevelKeys<K>::operator=(MasterLevelKeys&&) noexcept = default;
template <class K>
MasterLevelKeys<K>::~MasterLevelKeys() = default;

template <class K>
std::pair<std::size_t, bool> MasterLevelKeys<K>::add(const K& key) {
  // The size is read before the push, so the first key gets 0 and the next 1; a repeated key
  // returns its old position with false.
  const auto [it, added] = positions_.try_emplace(key, keys_.size());
  if (added) keys_.push_back(key);
  return {it->second, added};
}

template <class K>
std::ptrdiff_t MasterLevelKeys<K>::find(const K& key) const {
  const auto it = positions_.find(key);
  return it == positions_.end() ? -1 : static_cast<std::ptrdiff_t>(it->second);
}

template <class K>
std::size_t MasterLevelKeys<K>::at(const K& key) const {
  const auto it = positions_.find(key);
  // This call must not return, since the next line dereferences the iterator.
  if (it == positions_.end()) common::ds::throwMissingKey(key, extraInfo_);
  return it->second;
}

template <class K>
std::vector<K> MasterLevelKeys<K>::copyKeys() const {
  return keys_;
}

template class MasterLevelKeys<std::string>;
template class MasterLevelKeys<lang::Int>;

}  // namespace vavuzav::master::runtime
