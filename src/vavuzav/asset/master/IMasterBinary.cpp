// The text and integer key levels, instantiated here alone.
#include "vavuzav/asset/master/IMasterBinary.hpp"

#include <memory>
#include <string>

#include "lang/Int.hpp"

namespace vavuzav::asset::master {

template class MasterBinaryMap<std::string>;
template class MasterBinaryMap<lang::Int>;
template std::shared_ptr<IMasterBinaryMap<std::string>> IMasterBinary::readMap<std::string>();
template std::shared_ptr<IMasterBinaryMap<lang::Int>> IMasterBinary::readMap<lang::Int>();

}  // namespace vavuzav::asset::master
