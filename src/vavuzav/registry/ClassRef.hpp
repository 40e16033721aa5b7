#pragma once
// Values of the kinds ClassName and EnumName: a class or an enumeration named
// by its full dotted name. Reading one resolves the name through the
// registry's closed table of names; a name that no class (enumeration) has
// reads as none. Nothing is ever created from such a name.
#include <string>
#include <string_view>

namespace vavuzav::registry {

class ClassRef {
 public:
  ClassRef() = default;
  explicit ClassRef(std::string fullName) : name_(std::move(fullName)) {}
  bool isNone() const noexcept { return name_.empty(); }
  const std::string& name() const noexcept { return name_; }
  std::string toString() const { return isNone() ? std::string("null") : name_; }
  bool operator==(const ClassRef&) const = default;

 private:
  std::string name_;
};

class EnumRef {
 public:
  EnumRef() = default;
  explicit EnumRef(std::string fullName) : name_(std::move(fullName)) {}
  bool isNone() const noexcept { return name_.empty(); }
  const std::string& name() const noexcept { return name_; }
  std::string toString() const { return isNone() ? std::string("null") : name_; }
  bool operator==(const EnumRef&) const = default;

 private:
  std::string name_;
};

}  // namespace vavuzav::registry
