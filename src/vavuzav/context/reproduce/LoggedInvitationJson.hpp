#pragma once
// The input the co-op invitation system brings every second while it polls
// (an invitation, Attention(ReceiveMulti)) written into its stored log entry
// value by value, without the type registry's walk: the walk's steps for
// each of its thirty values cost several times the bytes they write. The
// text is the walk's with the record log's settings (enumerations by name,
// options as enumerations; none of its fields is secret), the JSON writer
// the walk drives writing it; the stored-entry tests hold the two to the
// same bytes.
#include "jp/tenu/kabo/reproduce/LogwayKindFwd.hpp"
#include "lang/Int.hpp"

namespace vavuzav::registry {
class JsonTextWriter;
}

namespace vavuzav::context::reproduce {

struct LoggedInvitationJson {
  // True when `logged` is an invitation (an instant or ready record of
  // one): it is then written to `w` as one value. Otherwise false, nothing
  // written. Fails as the walk does for a text that is not UTF-8.
  static bool write(registry::JsonTextWriter& w, const jp::tenu::kabo::reproduce::LogwayKind& logged);
  // True when `logged` is an invitation whose texts need no escaping: the
  // whole stored entry of it, {"f":frame,"k":logged,"p":phase}, is then
  // written to `w` at once, in the same text. Otherwise false, nothing
  // written.
  static bool writeEntry(registry::JsonTextWriter& w, lang::Int frame,
                         const jp::tenu::kabo::reproduce::LogwayKind& logged, lang::Int phase);
};

}  // namespace vavuzav::context::reproduce
