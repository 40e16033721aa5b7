#pragma once
// Assertions that fail as ClientError values:
//
//   Assert::assert_(true, index < size);          // code 10000 when false
//   Assert::fail(2500, "broken table");           // always raises code 2500
//
// The operation the rules call "assert" is assert_ here: the C library's
// assert macro takes that name.
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "lang/Int.hpp"
#include "lang/Show.hpp"
#include "lang/SourcePos.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::assert {

class Assert {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.assert.Assert";
  static constexpr lang::Int kAssertCode = 10000;

  // Compares expected and found (numbers and booleans by value, texts by
  // content); when they differ raises ClientError 10000 with
  // "\"<expected>\" expected but \"<found>\" found. (<position>)".
  template <class A, class B>
  static void assert_(const A& expected, const B& found, lang::SourcePos pos = lang::SourcePos::here()) {
    if (!sameValue(expected, found)) raiseMismatch(lang::show(expected), lang::show(found), pos);
  }

  // Always raises ClientError with the code and "<message>(<position>)".
  [[noreturn]] static void fail(lang::Int code, std::string_view message,
                                lang::SourcePos pos = lang::SourcePos::here());

 private:
  template <class A, class B>
  static bool sameValue(const A& a, const B& b) {
    if constexpr (std::is_convertible_v<const A&, std::string_view> &&
                  std::is_convertible_v<const B&, std::string_view>) {
      return std::string_view(a) == std::string_view(b);  // never pointer identity of literals
    } else if constexpr (std::is_arithmetic_v<A> && std::is_arithmetic_v<B>) {
      if constexpr (std::is_same_v<A, bool> || std::is_same_v<B, bool>) {
        static_assert(std::is_same_v<A, B>, "Assert::assert_: a boolean is compared only with a boolean");
        return a == b;
      } else if constexpr (std::is_integral_v<A> && std::is_integral_v<B>) {
        return std::cmp_equal(a, b);
      } else {
        return static_cast<double>(a) == static_cast<double>(b);
      }
    } else {
      return a == b;
    }
  }
  [[noreturn]] static void raiseMismatch(const std::string& expected, const std::string& found,
                                         const lang::SourcePos& pos);
};

}  // namespace vavuzav::common::assert
