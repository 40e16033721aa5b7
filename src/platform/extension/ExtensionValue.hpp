#pragma once
// A value that crosses the boundary to a native extension: none, a truth
// value, a number, a text, a list of values or a record of named values (in
// their order). The platform knows no type of the game's registry: wrappers
// turn these into their own records.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::extension {

class ExtensionValue {
 public:
  enum class Kind { None, Boolean, Number, Text, List, Record };

  ExtensionValue() = default;
  static ExtensionValue boolean(bool v);
  static ExtensionValue number(double v);
  static ExtensionValue text(std::string v);
  static ExtensionValue list(std::vector<ExtensionValue> items);
  // Names and values in step; the names are the record's keys in order.
  static ExtensionValue record(std::vector<std::pair<std::string, ExtensionValue>> fields);

  Kind kind() const noexcept { return kind_; }
  bool isNone() const noexcept { return kind_ == Kind::None; }
  bool isBoolean() const noexcept { return kind_ == Kind::Boolean; }
  bool isNumber() const noexcept { return kind_ == Kind::Number; }
  bool isText() const noexcept { return kind_ == Kind::Text; }
  bool isList() const noexcept { return kind_ == Kind::List; }
  bool isRecord() const noexcept { return kind_ == Kind::Record; }

  // The value of the kind asked; a value of another kind answers the
  // kind's blank (false, 0, "", no items).
  bool asBoolean() const noexcept { return kind_ == Kind::Boolean && boolean_; }
  double asNumber() const noexcept { return kind_ == Kind::Number ? number_ : 0.0; }
  const std::string& asText() const noexcept;
  // The items of a list, or the values of a record in order.
  const std::vector<ExtensionValue>& items() const noexcept { return items_; }
  // The keys of a record, in step with items().
  const std::vector<std::string>& keys() const noexcept { return keys_; }
  // A record's member; null when absent or not a record.
  const ExtensionValue* member(std::string_view key) const noexcept;

  bool operator==(const ExtensionValue& other) const = default;
  // "none", "true", "12.5", "\"text\"", "[a,b]", "{k:v,...}".
  std::string toString() const;

 private:
  Kind kind_ = Kind::None;
  bool boolean_ = false;
  double number_ = 0.0;
  std::string text_;
  std::vector<ExtensionValue> items_;
  std::vector<std::string> keys_;
};

}  // namespace platform::extension
