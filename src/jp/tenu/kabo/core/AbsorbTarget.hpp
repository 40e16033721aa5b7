#pragma once
// One declared field to fill from the registry. A field links itself into
// its holder's gear when the holder is constructed; the gear fills its
// fields in declaration order (a base class's fields first) right after it
// enters Preparation, before any preparation handler of the holder runs.
// See Absorb.hpp for the fields themselves.
#include <source_location>

namespace jp::tenu::kabo::core {

class Gear;

class AbsorbTarget {
 public:
  AbsorbTarget(const AbsorbTarget&) = delete;
  AbsorbTarget& operator=(const AbsorbTarget&) = delete;

  // Where the field is declared: the position of its lookups.
  const std::source_location& declaredAt() const noexcept { return declaredAt_; }

 protected:
  using Fill = void (*)(AbsorbTarget& self, Gear& gear);
  AbsorbTarget(Gear& gear, Fill fill, std::source_location declaredAt) noexcept;
  ~AbsorbTarget() = default;

 private:
  friend class Gear;
  Fill fill_;
  std::source_location declaredAt_;
  AbsorbTarget* next_ = nullptr;
};

}  // namespace jp::tenu::kabo::core
