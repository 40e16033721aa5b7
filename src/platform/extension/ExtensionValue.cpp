/*
 * Builds tagged values and reads them back. Each factory function starts from a blank value and
 * fills only the fields of its own kind, so comparing all fields amounts to comparing kind and
 * content. Lists and records share items_, and a record's names sit in keys_ at the same indexes.
 */
#include "platform/extension/ExtensionValue.hpp"

#include "lang/NumberText.hpp"

namespace platform::extension {

ExtensionValue ExtensionValue::boolean(bool v) {
  ExtensionValue out;
  out.kind_ = Kind::Boolean;
  out.boolean_ = v;
  return out;
}

ExtensionValue ExtensionValue::number(double v) {
  ExtensionValue out;
  out.kind_ = Kind::Number;
  out.number_ = v;
  return out;
}

ExtensionValue ExtensionValue::text(std::string v) {
  ExtensionValue out;
  out.kind_ = Kind::Text;
  out.text_ = std::move(v);
  return out;
}

ExtensionValue ExtensionValue::list(std::vector<ExtensionValue> items) {
  ExtensionValue out;
  out.kind_ = Kind::List;
  out.items_ = std::move(items);
  return out;
}

ExtensionValue ExtensionValue::record(std::vector<std::pair<std::string, ExtensionValue>> fields) {
  ExtensionValue out;
  out.kind_ = Kind::Record;
  for (auto& [key, value] : fields) {
    out.keys_.push_back(std::move(key));
    out.items_.push_back(std::move(value));
  }
  return out;
}

const std::string& ExtensionValue::asText() const noexcept {
  // A reference is returned, so the blank answer needs a string that outlives the call.
  static const std::string kEmpty;
  return kind_ == Kind::Text ? text_ : kEmpty;
}

// Searches in order, so the first of two equal keys wins. The pointer leads into this value's own
// items and is good only while the value lives unchanged.
const ExtensionValue* ExtensionValue::member(std::string_view key) const noexcept {
  if (kind_ != Kind::Record) return nullptr;
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i] == key) return &items_[i];
  }
  return nullptr;
}

// Nested values are written recursively: a record with id "a" and a list of true and none gives
// {id:"a",on:[true,none]} if the list is named on.
std::string ExtensionValue::toString() const {
  switch (kind_) {
    case Kind::None:
      return "none";
    case Kind::Boolean:
      return boolean_ ? "true" : "false";
    case Kind::Number:
      return lang::numberToText(number_);
    case Kind::Text:
      return "\"" + text_ + "\"";
    case Kind::List: {
      std::string out = "[";
      for (std::size_t i = 0; i < items_.size(); ++i) out += (i ? "," : "") + items_[i].toString();
      return out + "]";
    }
    case Kind::Record: {
      std::string out = "{";
      for (std::size_t i = 0; i < items_.size(); ++i) out += (i ? "," : "") + keys_[i] + ":" + items_[i].toString();
      return out + "}";
    }
  }
  // Reached only if kind_ holds something outside the enumeration, as each kind returns above.
  return "none";
}

}  // namespace platform::extension
