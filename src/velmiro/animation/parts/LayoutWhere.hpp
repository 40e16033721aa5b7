#pragma once
// Where a value sits in a layout file, for the error of a malformed layout:
// the layout's asset path and the members and elements leading to the
// value ("g[2].s[0].l[3]"). Each level is a small value on the reader's
// stack pointing at the level above it, and the text is written only for an
// error, so reading a well-formed layout builds no text:
//
//   const LayoutWhere g = LayoutWhere::root(path, "g");
//   const LayoutWhere g2 = g.element(2);
//   g2.fail("t", "an integer expected");  // "<path>: g[2].t: an integer expected"
//
// A level must outlive the levels made from it: keep each in a local (a
// level is never made from a temporary).
#include <cstdint>
#include <string>
#include <string_view>

namespace velmiro::animation::parts {

class LayoutWhere {
 public:
  static LayoutWhere root(std::string_view path, std::string_view member) noexcept {
    return LayoutWhere(path, nullptr, member, -1);
  }
  LayoutWhere member(std::string_view name) const& noexcept { return LayoutWhere(path_, this, name, -1); }
  LayoutWhere element(std::int64_t index) const& noexcept { return LayoutWhere(path_, this, {}, index); }
  // A level made from a temporary would point at it after it is gone.
  LayoutWhere member(std::string_view name) const&& = delete;
  LayoutWhere element(std::int64_t index) const&& = delete;

  std::string_view path() const noexcept { return path_; }
  // "g[2].s[0]"; with a member name, that member of the value: "g[2].s[0].i".
  std::string text(std::string_view name = {}) const;
  // Throws lang::TextError "<path>: <member>: <problem>".
  [[noreturn]] void fail(std::string_view name, std::string_view problem) const;
  [[noreturn]] void fail(std::string_view problem) const { fail({}, problem); }

 private:
  LayoutWhere(std::string_view path, const LayoutWhere* parent, std::string_view name, std::int64_t index) noexcept
      : path_(path), parent_(parent), name_(name), index_(index) {}
  void write(std::string& out) const;
  std::string_view path_;
  const LayoutWhere* parent_;
  std::string_view name_;
  std::int64_t index_;
};

}  // namespace velmiro::animation::parts
