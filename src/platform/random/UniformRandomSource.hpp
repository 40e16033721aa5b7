#pragma once
// The platform's unseeded uniform random source, for values that must
// differ between runs and devices (identifiers). Game logic never uses it:
// its draws come from the seeded generators.
#include <cstdint>
#include <random>

namespace platform::random {

class UniformRandomSource {
 public:
  virtual ~UniformRandomSource() = default;
  // A real in [0, 1).
  virtual double random() = 0;

 protected:
  UniformRandomSource() = default;
  UniformRandomSource(const UniformRandomSource&) = default;
  UniformRandomSource& operator=(const UniformRandomSource&) = default;
};

// Seeded once from the operating system's entropy.
class SystemUniformRandom final : public UniformRandomSource {
 public:
  SystemUniformRandom();
  double random() override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace platform::random
