#include "vavuzav/master/runtime/ParseTools.hpp"

#include <optional>
#include <string>

namespace vavuzav::master::runtime {

namespace {
std::optional<std::regex> floatEReg_;
}

const std::regex& ParseTools::floatEReg() noexcept { return *floatEReg_; }

void ParseTools::initStatic() { floatEReg_.emplace(std::string(FLOAT_PATTERN), std::regex::ECMAScript); }

}  // namespace vavuzav::master::runtime
