/*
 * Decodes a table's rows on the first call to rows() and keeps them until dropData, after which
 * the next call fetches and decodes again.
 */
#include "vavuzav/master/runtime/MasterTable.hpp"

#include <string>
#include <utility>

#include "lang/TextError.hpp"

namespace vavuzav::master::runtime {

MasterTable::MasterTable(std::shared_ptr<asset::master::IMasterSource> source) : source_(std::move(source)) {}

MasterTable::~MasterTable() = default;

void MasterTable::dropData() noexcept { rows_.reset(); }

void MasterTable::dispose() {
  dropData();
  if (source_) source_->close();
}

const void* MasterTable::rows() {
  if (!rows_) {
    // A throw from here on leaves rows_ empty, so a later call tries again.
    auto root = source_->getBinary();
    if (!root) throw lang::TextError(std::string(typeName()) + ": the master source is not open");
    rows_ = decodeRows(*root);
  }
  return rows_.get();
}

}  // namespace vavuzav::master::runtime
