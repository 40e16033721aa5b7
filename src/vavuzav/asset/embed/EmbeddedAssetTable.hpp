#pragma once
// The files compiled into the client, by the full class name of their
// logical path; the compiled table is generated from data/embed/.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace vavuzav::asset::embed {

class EmbeddedAssetTable {
 public:
  struct Entry {
    std::string_view fullName;
    const std::uint8_t* data;
    std::size_t size;
  };
  explicit EmbeddedAssetTable(std::span<const Entry> entries) : entries_(entries) {}
  static const EmbeddedAssetTable& compiled();

  const Entry* find(std::string_view fullName) const {
    for (const Entry& e : entries_) {
      if (e.fullName == fullName) return &e;
    }
    return nullptr;
  }

 private:
  std::span<const Entry> entries_;
};

}  // namespace vavuzav::asset::embed
