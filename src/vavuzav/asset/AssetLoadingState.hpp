#pragma once
// The state of one key of an asset map: loading (with its waiters and
// whether the arriving content is to be released), loaded (with the
// content) or disposed.
#include "vavuzav/asset/AssetMap.hpp"

namespace vavuzav::asset {

template <class C>
using AssetLoadingState = typename AssetMap<C>::State;
template <class C>
using AssetLoadingStateKind = typename AssetMap<C>::Kind;

}  // namespace vavuzav::asset
