#pragma once
// The code of the client error a call raises, or 0 when it raises none (any
// other exception passes through and fails the test):
//   EXPECT_EQ(vztest::clientErrorCode([&] { logic.start(); }), 3001);
#include <utility>

#include "lang/Int.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vztest {

template <class F>
lang::Int clientErrorCode(F&& f) {
  try {
    std::forward<F>(f)();
  } catch (const vavuzav::error::ClientError& e) {
    return e.code();
  }
  return 0;
}

}  // namespace vztest
