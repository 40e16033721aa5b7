#pragma once
// The read-only face of a logic scene or dialog that its view reads. Each
// view scene and dialog names its own peek type, derived from this; the logic
// scene derives its implementation from that type. A peek has no stored
// state of its own (its serialized form is the empty record), and peeks are
// compared by identity.
#include <string>
#include <string_view>
#include <tuple>

namespace vavuzav::view {

class ViewPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.view.ViewPeek";

  ViewPeek() = default;
  ViewPeek(const ViewPeek&) = default;
  ViewPeek& operator=(const ViewPeek&) = default;
  virtual ~ViewPeek() = default;

  auto tie() const { return std::tie(); }
  std::string toString() const { return "{}"; }
};

}  // namespace vavuzav::view
