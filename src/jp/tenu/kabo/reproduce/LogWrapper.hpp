#pragma once
// The common base of the record log and the replay log: a list of parts,
// shared between a record log and the replay logs made from it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "jp/tenu/kabo/reproduce/LogPart.hpp"

namespace jp::tenu::kabo::reproduce {

class LogWrapper {
 public:
  using List = std::vector<LogPartPtr>;

  explicit LogWrapper(std::shared_ptr<List> list_) : list(std::move(list_)) {}
  virtual ~LogWrapper() = default;

  std::shared_ptr<List> list;

  // "[LogWrapper(" type name ") " the parts "]".
  std::string toString() const;

 protected:
  virtual std::string_view logTypeName() const = 0;
};

}  // namespace jp::tenu::kabo::reproduce
