/*
 * Copies the wanted header fields out of a decoded record, then hands the whole record over with
 * them.
 */
#include "vavuzav/context/remote/ResponseData.hpp"

#include <limits>
#include <utility>

namespace vavuzav::context::remote {

namespace {

using registry::NodeKind;
using registry::ValueTree;

lang::Option<double> number(const ValueTree* v) {
  if (!v || (v->kind() != NodeKind::Int && v->kind() != NodeKind::Float)) return lang::None;
  return lang::Some(v->asNumber());
}

lang::Option<lang::Int> integer(const ValueTree* v) {
  if (!v || v->kind() != NodeKind::Int) return lang::None;
  const auto i = v->asInt();
  // A number outside lang::Int's range becomes none, since the cast would turn it into a different
  // one.
  if (i < std::numeric_limits<lang::Int>::min() || i > std::numeric_limits<lang::Int>::max()) return lang::None;
  return lang::Some(static_cast<lang::Int>(i));
}

}  // namespace

ResponseData ResponseData::fromRecord(ValueTree record) {
  ResponseData r;
  if (const ValueTree* h = record.member("data_headers")) {
    r.header.servertime = number(h->member("servertime"));
    r.header.force_news = integer(h->member("force_news"));
    r.header.result_code = integer(h->member("result_code"));
  }
  // This comes last: h points into record, so the fields have to be read before the tree is moved
  // away.
  r.rawData = std::move(record);
  return r;
}

}  // namespace vavuzav::context::remote
