#pragma once
// The common block of a server reply: the twelve optional sections of its
// `data` object, read with the server reply rules (absent or null is None,
// a wrong value is ClientError 8700-8703 at its path, "data.item_list[k]").
// The sections are read in the alphabetical order of their keys, whatever
// the order of the reply's object, so the first bad value reported is the
// first in that order; the operation's own members of `data` are not read.
// A value that is no list where a list belongs, or a missing list, rejects
// the whole block with a SerialError. Nothing partial is returned.
#include "vavuzav/registry/ValueTree.hpp"
#include "vavuzav/remote/common/CommonResponse.hpp"

namespace vavuzav::context::remote::real {

struct CommonResponseReader {
  static vavuzav::remote::common::CommonResponse read(const registry::ValueTree& data);
};

}  // namespace vavuzav::context::remote::real
