/*
 * Holds a table's source under a class name until bound is given a class of that name, then hands
 * out the typed table built over the same source.
 */
#include "vavuzav/asset/logic/UnboundMasterTable.hpp"

#include <typeinfo>
#include <utility>

#include "lang/TextError.hpp"

namespace vavuzav::asset::logic {

// The second name is built from the member className_, as the parameter has already been moved
// from; this needs className_ declared before untypedName_.
UnboundMasterTable::UnboundMasterTable(std::string className, std::shared_ptr<asset::master::IMasterSource> source)
    : MasterTable(std::move(source)), className_(std::move(className)), untypedName_(className_ + " (unbound)") {}

UnboundMasterTable::Table UnboundMasterTable::bound(const Table& table,
                                                    const vavuzav::master::runtime::MasterTableClass* clazz) {
  // The class is final: comparing the dynamic type is the cast's test,
  // without the cast's walk (every table read asks).
  if (!table) return table;
  const auto& object = *table;
  if (typeid(object) != typeid(UnboundMasterTable)) return table;
  auto* unbound = static_cast<UnboundMasterTable*>(table.get());
  // On a different name the unbound table itself is returned, without an error here.
  if (clazz == nullptr || clazz->name != unbound->className_) return table;
  // If create throws, bound_ stays empty and the next lookup tries again.
  if (!unbound->bound_) unbound->bound_ = clazz->create(unbound->source());
  return unbound->bound_;
}

std::shared_ptr<const void> UnboundMasterTable::decodeRows(asset::master::IMasterBinary&) {
  throw lang::TextError("the master table " + className_ + " is read without its class");
}

}  // namespace vavuzav::asset::logic
