/*
 * Instantiates the payload checks from constructor kPayloadHalf to the last and returns the
 * failing names.
 */
#include "PayloadChecks.hpp"

namespace vztest {

std::vector<std::string_view> misplacedPayloadsOfTheSecondHalf() {
  return misplacedPayloads<kPayloadHalf>(
      std::make_index_sequence<vavuzav::context::SectionCommand::kCount - kPayloadHalf>{});
}

}  // namespace vztest
