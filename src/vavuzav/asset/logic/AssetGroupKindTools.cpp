/*
 * Sorts group kinds into classes and compares them by the values of their parameters. The class
 * tests look only at which alternative a kind holds. equals tries the cheap comparisons first and
 * falls back on serialized trees, which sameTree walks recursively; has builds on equals.
 */
#include "vavuzav/asset/logic/AssetGroupKindTools.hpp"

#include <cmath>
#include <cstddef>
#include <exception>

#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::asset::logic {

namespace {

using registry::NodeKind;
using registry::ValueTree;

// The trees' equality with NaN equal to NaN (the tree's own == takes
// IEEE equality).
bool sameTree(const ValueTree& a, const ValueTree& b) {
  if (a.kind() != b.kind()) return false;
  switch (a.kind()) {
    case NodeKind::Float: {
      const double x = a.asNumber();
      const double y = b.asNumber();
      return x == y || (std::isnan(x) && std::isnan(y));
    }
    case NodeKind::Array: {
      const auto& x = a.asArray();
      const auto& y = b.asArray();
      if (x.size() != y.size()) return false;
      for (std::size_t i = 0; i < x.size(); ++i) {
        if (!sameTree(x[i], y[i])) return false;
      }
      return true;
    }
    case NodeKind::Object: {
      const auto& x = a.asObject();
      const auto& y = b.asObject();
      if (x.size() != y.size()) return false;
      // Fields are compared by position, so the same fields in another order count as unequal.
      for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i].first != y[i].first || !sameTree(x[i].second, y[i].second)) return false;
      }
      return true;
    }
    default:
      return a == b;
  }
}

}  // namespace

bool AssetGroupKindTools::isGlobalGroup(const AssetGroupKind& kind) {
  return kind.is<AssetGroupKind::Loading>() || kind.is<AssetGroupKind::Global>();
}

bool AssetGroupKindTools::isAfterGlobal(const AssetGroupKind& kind) {
  // A list of exclusions: a kind added to the type later counts as after global unless it is named
  // here.
  return !(kind.is<AssetGroupKind::Loading>() || kind.is<AssetGroupKind::Title>() ||
           kind.is<AssetGroupKind::AssetLoadMinigame>() || kind.is<AssetGroupKind::Global>() ||
           kind.is<AssetGroupKind::TakeOver>());
}

bool AssetGroupKindTools::isDeep(const AssetGroupKind& kind) {
  // Here the default is the other way round: a kind not named is not deep.
  return kind.is<AssetGroupKind::SingleBattle>() || kind.is<AssetGroupKind::GachaMovie>() ||
         kind.is<AssetGroupKind::GachaResult>();
}

bool AssetGroupKindTools::equals(const AssetGroupKind& a, const AssetGroupKind& b) {
  // Different alternatives are unequal, so the costlier steps below see two kinds of the same
  // alternative.
  if (a.index() != b.index()) return false;
  if (a == b) return true;
  // Unequal only through a NaN or a shared record held at two addresses:
  // compare the serialized forms, which hold every parameter by value.
  static const registry::TypeDescriptor* const descriptor =
      registry::SerializedTypeRegistry::lookup(AssetGroupKind::kTypeName);
  // The lookup runs once and its result is kept, so the type must be registered before the first
  // call that gets this far; a null result would stay for the rest of the run.
  if (descriptor == nullptr) return false;
  try {
    const registry::TypedSerializer serializer;
    return sameTree(serializer.writeValue(*descriptor, a), serializer.writeValue(*descriptor, b));
  } catch (const std::exception&) {
    // A parameter whose type has no serialized form yet: only == decides.
    return false;
  }
}

bool AssetGroupKindTools::has(const std::vector<AssetGroupKind>& list, const AssetGroupKind& kind) {
  for (const AssetGroupKind& k : list) {
    // Uses equals rather than ==, so a kind with a NaN parameter can be found in the list. An
    // empty list gives false.
    if (equals(k, kind)) return true;
  }
  return false;
}

}  // namespace vavuzav::asset::logic
