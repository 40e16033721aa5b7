#pragma once
// A registration name that stands for an interface whose operations are
// not described yet. A provider derives from DiffuseFace<"dotted.Name"> to
// be registered, found and checked under that name like under any
// interface; the face itself has no operations. When the interface is
// described, it takes the face's place (with the same dotted name).
//
//   class Restore : public GearHolderImpl, public DiffuseFace<"vavuzav.context.restore.RestoreForRemote"> {};
//   receiver.gearOutside().otherDiffuse<DiffuseFace<"vavuzav.context.restore.RestoreForRemote">>(restore);
#include <algorithm>
#include <cstddef>
#include <string_view>

namespace jp::tenu::kabo::core {

// A dotted name as a template argument.
template <std::size_t N>
struct FaceName {
  char text[N]{};
  constexpr FaceName(const char (&s)[N]) { std::copy_n(s, N, text); }  // NOLINT: a literal converts
  constexpr std::string_view view() const { return {text, N - 1}; }
};

template <FaceName Name>
class DiffuseFace {
 public:
  static constexpr std::string_view kTypeName = Name.view();
  virtual ~DiffuseFace() = default;

 protected:
  DiffuseFace() = default;
  DiffuseFace(const DiffuseFace&) = default;
  DiffuseFace& operator=(const DiffuseFace&) = default;
};

}  // namespace jp::tenu::kabo::core
