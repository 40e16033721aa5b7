#pragma once
// One opened part file of a master table: a function that yields its input
// when first called (so that the file reader may defer the real opening to
// the table's first read) and a text naming the file.
#include <functional>
#include <memory>
#include <string>

#include "vavuzav/asset/master/SeekableDataInput.hpp"

namespace vavuzav::asset::master {

struct MasterStreamGetter {
  std::function<std::shared_ptr<SeekableDataInput>()> input;
  std::string debugInfo;
};

}  // namespace vavuzav::asset::master
