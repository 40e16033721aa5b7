#pragma once
// What the request core of the real server client needs of one operation's
// outcome without naming its type: the core queues the request, reads the
// failures and picks the answer; the port builds the outcome and sends it
// through the caller's entrance. An operation's own template only makes its
// port (EntranceOutcome), so the request path is compiled once.
#include "vavuzav/context/remote/ResponseData.hpp"
#include "vavuzav/registry/TypeDescriptor.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::context::remote::real {

class OutcomePort {
 public:
  OutcomePort() = default;
  OutcomePort(const OutcomePort&) = delete;
  OutcomePort& operator=(const OutcomePort&) = delete;
  virtual ~OutcomePort();

  // The outcome built from a successful reply.
  virtual void answer(const ResponseData& response) = 0;
  // The outcome `reader` reads from `tree` with d, the outcome's key: a
  // result code the operation answers with one of its constructors.
  virtual void answerRead(const registry::TypedSerializer& reader, const registry::TypeDescriptor& d,
                          const registry::ValueTree& tree) = 0;
  // The server's word filter refused the text the operation sent; false
  // when the operation has no answer for that.
  virtual bool answerNgWord();
};

}  // namespace vavuzav::context::remote::real
