#pragma once
// What a table object holds: the opened part files of its table.
#include <memory>

namespace vavuzav::asset::master {

class IMasterBinary;

class IMasterSource {
 public:
  virtual ~IMasterSource() = default;
  // The table's root node, once opening has completed (null before).
  virtual std::shared_ptr<IMasterBinary> getBinary() = 0;
  // Releases the table's files.
  virtual void close() = 0;
};

}  // namespace vavuzav::asset::master
