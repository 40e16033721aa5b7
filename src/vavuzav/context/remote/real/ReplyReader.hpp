#pragma once
// Reads a reply's `data` by the server reply rules, without a service: the
// outcome builders of the operations (RemoteOutcomes, QuestOutcomes) read
// their response records with it, in the real client and in the fake
// server's client half alike. An absent or null `data` reads as an empty
// object; an absent or null member as null (None for an Option, the coded
// error of its type otherwise, with the path "data.<name>").
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"

#include "lang/TypeName.hpp"
#include "vavuzav/context/remote/ResponseData.hpp"
#include "vavuzav/registry/TypeDescriptor.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::context::remote::real {

struct ReplyReader {
  // The registry key of T: its name, or for a list or an optional value
  // "Array<...>" and "Option<...>" around its element's key.
  template <class T>
  static std::string keyOf() {
    if constexpr (std::is_same_v<T, lang::Int>) {
      return "Int";
    } else if constexpr (IsVector<T>::value) {
      return "Array<" + keyOf<typename T::value_type>() + ">";
    } else if constexpr (IsOption<T>::value) {
      return "Option<" + keyOf<typename IsOption<T>::Element>() + ">";
    } else {
      return std::string(lang::typeNameOf<T>);
    }
  }

  // The whole `data` read as the record T.
  template <class T>
  static T data(const ResponseData& response) {
    T out{};
    dataInto(response, checked(keyOf<T>(), registry::typeTag<T>()), &out);
    return out;
  }
  // The member `name` of `data` read as T.
  template <class T>
  static T member(const ResponseData& response, std::string_view name) {
    if constexpr (std::is_same_v<T, std::string>) {
      return text(response, name);
    } else {
      T out{};
      memberInto(response, name, checked(keyOf<T>(), registry::typeTag<T>()), &out);
      return out;
    }
  }
  // A text member: 8702 when it is absent or no text.
  static std::string text(const ResponseData& response, std::string_view name);
  // Whether `data` has the member with a value other than null.
  static bool has(const ResponseData& response, std::string_view name);
  // The reply's `data`, an empty object when absent or null.
  static const registry::ValueTree& dataTree(const ResponseData& response);

 private:
  template <class T>
  struct IsVector : std::false_type {};
  template <class U>
  struct IsVector<std::vector<U>> : std::true_type {};
  template <class T>
  struct IsOption : std::false_type {};
  template <class U>
  struct IsOption<lang::Option<U>> : std::true_type {
    using Element = U;
  };
  static const registry::TypeDescriptor& checked(std::string_view key, const void* cppType);
  static void dataInto(const ResponseData& response, const registry::TypeDescriptor& d, void* out);
  static void memberInto(const ResponseData& response, std::string_view name, const registry::TypeDescriptor& d,
                         void* out);
};

}  // namespace vavuzav::context::remote::real
