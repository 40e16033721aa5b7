#pragma once
// Determinism digests: a running FNV-1a hash over the bytes of values fed to
// it, written as <build>/determinism/<name>.txt so that CI can compare the
// files between builds (compilers, optimisation levels).
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <type_traits>

#ifndef VZ_DETERMINISM_DIR
#error "VZ_DETERMINISM_DIR must be defined by the build"
#endif

namespace support {

class Digest {
 public:
  explicit Digest(std::string name) : name_(std::move(name)) {}
  void addBytes(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) {
      h_ ^= b[i];
      h_ *= 1099511628211ull;
    }
    ++count_;
  }
  void add(std::string_view s) { addBytes(s.data(), s.size()); }
  template <class T>
    requires std::is_arithmetic_v<T>
  void add(T v) {
    addBytes(&v, sizeof v);
  }
  std::uint64_t value() const { return h_; }
  void write() const {
    std::filesystem::create_directories(VZ_DETERMINISM_DIR);
    std::ofstream out(std::string(VZ_DETERMINISM_DIR) + "/" + name_ + ".txt");
    out << name_ << " " << count_ << " " << std::hex << h_ << "\n";
  }

 private:
  std::string name_;
  std::uint64_t h_ = 1469598103934665603ull;
  std::uint64_t count_ = 0;
};

}  // namespace support
