#pragma once
// What every generated type header needs: the library types that hold values
// of the schema's built-in and library generic types.
#include <array>
#include <compare>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "lang/Box.hpp"
#include "lang/Bytes.hpp"
#include "lang/Enum.hpp"
#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "lang/Show.hpp"
#include "lang/Tie.hpp"
#include "lang/TypeName.hpp"
#include "vavuzav/registry/ClassRef.hpp"
