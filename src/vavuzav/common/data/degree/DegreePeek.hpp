#pragma once
// The read view of a title: its row's texts and images, its category and
// the progress the server reported (the progress answers fail until a
// record is attached).
#include <memory>
#include <string>

#include "lang/Int.hpp"

namespace vavuzav::common::data::player {
class PlayerPeek;
}

namespace vavuzav::common::data::degree {

class DegreeCategoryPeek;

class DegreePeek {
 public:
  virtual ~DegreePeek() = default;
  virtual bool isNew() const = 0;
  virtual bool isCurrentDegree(const player::PlayerPeek& player) const = 0;
  virtual bool isCompleted() const = 0;
  virtual const std::string& get_name() const = 0;
  virtual const std::string& get_kana() const = 0;
  virtual const std::string& get_iconDotImagePath() const = 0;
  virtual const std::string& get_iconBaseImagePath() const = 0;
  virtual const std::string& get_degreeImagePath() const = 0;
  virtual const std::string& get_condition() const = 0;
  virtual lang::Int get_categoryId() const = 0;
  virtual double getTargetValue() const = 0;
  virtual double getProgressValue() const = 0;
  virtual double getProgressRate() const = 0;
  virtual std::string getFormattedTargetValue() const = 0;
  virtual std::string getFormattedProgressValue() const = 0;
  // A new category at every call.
  virtual std::shared_ptr<const DegreeCategoryPeek> getCategory() const = 0;
};

}  // namespace vavuzav::common::data::degree
