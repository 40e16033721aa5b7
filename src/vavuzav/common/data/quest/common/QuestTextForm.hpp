#pragma once
// The text form of a value inside the quest rules' error messages: that of
// lang::show, except that an optional parameter of an enumeration is the
// enumeration it is, "None" or "Some(x)", at every depth:
// Single(DailyWeekEvent(6001,None)). Records keep their own text form.
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "lang/Box.hpp"
#include "lang/Enum.hpp"
#include "lang/Option.hpp"
#include "lang/Show.hpp"

namespace vavuzav::common::data::quest::common {

struct QuestTextForm {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.common.QuestTextForm";

  template <class T>
  static std::string of(const T& value);

 private:
  template <class T>
  struct IsOption : std::false_type {};
  template <class T>
  struct IsOption<lang::Option<T>> : std::true_type {};
  template <class T>
  struct IsBox : std::false_type {};
  template <class T>
  struct IsBox<lang::Box<T>> : std::true_type {};
};

template <class T>
std::string QuestTextForm::of(const T& value) {
  using D = std::decay_t<T>;
  if constexpr (IsOption<D>::value) {
    return value.isSome() ? "Some(" + of(value.get()) + ")" : std::string("None");
  } else if constexpr (IsBox<D>::value) {
    return of(*value);
  } else if constexpr (lang::TaggedUnion<D>) {
    return value.visit([&](const auto& payload) {
      std::string out(D::kConstructors[value.index()]);
      const auto parameters = payload.tie();
      if constexpr (std::tuple_size_v<std::decay_t<decltype(parameters)>> > 0) {
        std::string joined;
        std::size_t i = 0;
        std::apply([&](const auto&... p) { ((joined += (i++ == 0 ? "" : ","), joined += of(p)), ...); },
                   parameters);
        out += "(" + joined + ")";
      }
      return out;
    });
  } else {
    return lang::show(value);
  }
}

}  // namespace vavuzav::common::data::quest::common
