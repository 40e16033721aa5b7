/*
 * Turns a chain of levels into the text of an error: the walk goes up to the root first and writes
 * on the way back.
 */
#include "velmiro/animation/parts/LayoutWhere.hpp"

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"

namespace velmiro::animation::parts {

void LayoutWhere::write(std::string& out) const {
  if (parent_ != nullptr) parent_->write(out);
  // An index below zero marks a named level.
  if (index_ >= 0) {
    out += '[';
    out += lang::intToText(index_);
    out += ']';
  } else if (!name_.empty()) {
    // No dot while out is empty, so member l under a nameless root reads "l".
    if (!out.empty()) out += '.';
    out += name_;
  }
}

std::string LayoutWhere::text(std::string_view name) const {
  std::string out;
  write(out);
  if (!name.empty()) {
    if (!out.empty()) out += '.';
    out += name;
  }
  return out;
}

void LayoutWhere::fail(std::string_view name, std::string_view problem) const {
  std::string message(path_);
  const std::string member = text(name);
  if (!message.empty()) message += ": ";
  if (!member.empty()) message += member + ": ";
  message += problem;
  throw lang::TextError(message);
}

}  // namespace velmiro::animation::parts
