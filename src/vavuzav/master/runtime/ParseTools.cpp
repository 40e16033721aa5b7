/*
 * Compiles the number pattern once at start-up and lends it out; initStatic must run before
 * floatEReg is called.
 */
#include "vavuzav/master/runtime/ParseTools.hpp"

#include <optional>
#include <string>

namespace vavuzav::master::runtime {

namespace {
std::optional<lang::Regex> floatEReg_;
}

const lang::Regex& ParseTools::floatEReg() noexcept { return *floatEReg_; }

void ParseTools::initStatic() { floatEReg_.emplace(FLOAT_PATTERN); }

}  // namespace vavuzav::master::runtime
