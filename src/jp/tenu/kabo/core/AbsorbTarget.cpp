/*
 * Links a field into its gear during base construction, before the value it will fill exists.
 */
#include "jp/tenu/kabo/core/AbsorbTarget.hpp"

#include "jp/tenu/kabo/core/Gear.hpp"

namespace jp::tenu::kabo::core {

AbsorbTarget::AbsorbTarget(Gear& gear, Fill fill, std::source_location declaredAt) noexcept
    : fill_(fill), declaredAt_(declaredAt) {
  gear.linkAbsorbTarget(*this);
}

}  // namespace jp::tenu::kabo::core
