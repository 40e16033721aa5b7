/*
 * Builds the coded ClientErrors that master-file reading raises, from fixed messages plus, for
 * corrupt files, the detail.
 */
#include "vavuzav/asset/master/MasterDataErrors.hpp"

#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::asset::master {

void throwDuplicateKey() { throw error::ClientError(kDuplicateKeyCode, std::string(kDuplicateKey)); }
// Has the same code as a duplicate key; only the message differs.
void throwLeafAcrossFiles() { throw error::ClientError(kDuplicateKeyCode, std::string(kLeafAcrossFiles)); }
void throwCorrupt(std::string_view detail, std::string_view where) {
  std::string m(kCorruptFile);
  m += detail;
  if (!where.empty()) {
    m += " (";
    m += where;
    m += ")";
  }
  throw error::ClientError(kCorruptFileCode, std::move(m));
}

}  // namespace vavuzav::asset::master
