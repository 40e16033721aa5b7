/*
 * Keeps one type-erased handler per enumeration name in a vector that is searched from the front.
 * The header's templates wrap the typed function and pass the value's address, so the name match
 * is what makes the cast back valid.
 */
#include "jp/tenu/kabo/core/handler/GearRoleDispatcher.hpp"

#include "jp/tenu/util/TenuError.hpp"
#include "lang/TextError.hpp"

namespace jp::tenu::kabo::core::handler {

void GearRoleDispatcher::setFromName(std::string_view enumName, std::function<void(const void*)> func,
                                     lang::SourcePos pos) {
  if (find(enumName) != nullptr) {
    throw lang::TextError("既に設定されている担当Enumです " + std::string(enumName) + ", " + pos.toString());
  }
  // The name is stored as a view, not copied, so its characters must outlive the dispatcher.
  roleMap_.push_back(Role{enumName, std::make_shared<ErasedHandler>(std::move(func), std::move(pos))});
}

// The result points into roleMap_, so a later registration can leave it dangling.
const GearRoleDispatcher::Role* GearRoleDispatcher::find(std::string_view enumName) const {
  for (const Role& r : roleMap_) {
    if (r.enumName == enumName) return &r;
  }
  return nullptr;
}

std::string GearRoleDispatcher::roleMapText() const {
  std::string out = "{";
  bool first = true;
  for (const Role& r : roleMap_) {
    if (!first) out += ", ";
    out += std::string(r.enumName) + "=>" + r.handler->toString();
    first = false;
  }
  return out + "}";
}

// The error carries the position of the execute call; the dispatcher's own goes into the text.
void GearRoleDispatcher::refuseUnknown(const std::string& valueText, const lang::SourcePos& pos) const {
  throw jp::tenu::util::TenuError(1005,
                        "対応していないEnumが呼び出されました command=" + valueText + " roleMap=" + roleMapText() +
                            " dispatcherPos=" + dispatcherPos_.toString(),
                        pos);
}

}  // namespace jp::tenu::kabo::core::handler
