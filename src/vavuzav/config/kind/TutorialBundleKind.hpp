#pragma once
// Where the tutorial's assets come from: Android takes them from the
// downloaded assets (prefix "android_"), IOs from the package ("ios_").
#include <array>
#include <string_view>
#include <tuple>

#include "lang/Enum.hpp"

namespace vavuzav::config::kind {

namespace TutorialBundleKind_ {
struct Android {
  auto tie() const { return std::tie(); }
  bool operator==(const Android&) const = default;
};
struct IOs {
  auto tie() const { return std::tie(); }
  bool operator==(const IOs&) const = default;
};
}  // namespace TutorialBundleKind_

struct TutorialBundleKind : lang::Enum<TutorialBundleKind_::Android, TutorialBundleKind_::IOs> {
  using Enum::Enum;
  using Android = TutorialBundleKind_::Android;
  using IOs = TutorialBundleKind_::IOs;
  static constexpr std::string_view kTypeName = "vavuzav.config.kind.TutorialBundleKind";
  static constexpr std::array<std::string_view, 2> kConstructors{"Android", "IOs"};
};

}  // namespace vavuzav::config::kind
