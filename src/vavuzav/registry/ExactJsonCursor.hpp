#pragma once
// The text cursor of the exact-form JSON reader (ExactJsonReader.hpp), which
// the generated readers of records and enumerations read through. Every
// step either reads what it expects, moving on, or says no, and then the
// whole reading stops and the full reader reads the text again. Reads stay
// within the text. Include it only in the reader's sources and the
// generated readers.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/registry/Ops.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/SerializerSettings.hpp"
#include "vavuzav/registry/TypeDescriptor.hpp"
#include "vavuzav/registry/TypeDescriptorKind.hpp"

namespace vavuzav::registry {

class ExactJsonCursor {
 public:
  ExactJsonCursor(const Registry& r, const SerializerSettings& s, std::string_view text)
      : reg_(r), s_(s), at_(text.data()), end_(text.data() + text.size()) {}

  const Registry& registry() const noexcept { return reg_; }
  const SerializerSettings& settings() const noexcept { return s_; }
  bool atEnd() const noexcept { return at_ == end_; }

  // A value of the entry `ref` names, at `depth`: by its generated reader
  // when it has one, else by its descriptor (ExactJsonReader.cpp).
  [[gnu::always_inline]] bool value(const TypeRef& ref, void* v, std::size_t depth) {
    if (ref.index >= reg_.size()) return false;
    if (const ExactJsonFn f = reg_.exactJson(ref.index)) return f(*this, v, depth);
    return walk(reg_.entries()[ref.index], v, depth);
  }
  bool walk(const TypeDescriptor& d, void* v, std::size_t depth);

  bool next(char c) {
    if (at_ == end_ || *at_ != c) return false;
    ++at_;
    return true;
  }
  bool peek(char c) const { return at_ != end_ && *at_ == c; }

  // An opening bracket of a container at `depth + 1`, bounded as the full
  // reader bounds it.
  bool open(char c, std::size_t depth) {
    if (depth + 1 > s_.maxDepth || !peek(c)) return false;
    ++at_;
    return true;
  }

  // '"' name '"' ':' with the name's bytes as they are: a member name of
  // the schema needs no escape, and a key written with one is another text
  // of the same name, left to the full reader.
  [[gnu::always_inline]] bool key(std::string_view name) {
    const std::size_t n = name.size();
    if (static_cast<std::size_t>(end_ - at_) < n + 3 || at_[0] != '"' || at_[n + 1] != '"' || at_[n + 2] != ':')
      return false;
    for (std::size_t i = 0; i < n; ++i)
      if (at_[i + 1] != name[i]) return false;
    at_ += n + 3;
    return true;
  }

  // An integer of an optional minus and 1-18 digits without a leading zero
  // ("-0" neither), ended by a comma, a closing bracket or the end of the
  // text: what the full reader reads as an integer of that value.
  [[gnu::always_inline]] bool integer(std::int64_t& out) {
    const char* p = at_;
    const bool minus = p != end_ && *p == '-';
    p += minus;
    auto digit = [](char c) { return static_cast<unsigned>(static_cast<unsigned char>(c) - '0'); };
    if (p == end_) return false;
    unsigned d = digit(*p);
    if (d > 9) return false;
    std::int64_t i = d;
    ++p;
    if (d == 0) {
      if (minus || (p != end_ && digit(*p) <= 9)) return false;
    } else {
      int n = 1;
      for (; p != end_ && (d = digit(*p)) <= 9; ++p) {
        if (++n > 18) return false;
        i = i * 10 + d;
      }
    }
    if (p != end_ && *p != ',' && *p != ']' && *p != '}') return false;
    out = minus ? -i : i;
    at_ = p;
    return true;
  }

  // A text of printable ASCII without escapes (so valid UTF-8, and read as
  // it stands).
  bool text(std::string_view& out) {
    if (!next('"')) return false;
    const char* start = at_;
    for (;; ++at_) {
      if (at_ == end_) return false;
      const auto c = static_cast<unsigned char>(*at_);
      if (c == '"') break;
      if (c < 0x20 || c > 0x7E || c == '\\') return false;
    }
    out = std::string_view(start, static_cast<std::size_t>(at_ - start));
    ++at_;
    return true;
  }

  // The values of the four leaf kinds, as the full reader stores them in a
  // non-null Int, Float, Bool and String.
  [[gnu::always_inline]] bool readInt(lang::Int& out) {
    std::int64_t i = 0;
    if (!integer(i) || i < std::numeric_limits<lang::Int>::min() || i > std::numeric_limits<lang::Int>::max())
      return false;
    out = static_cast<lang::Int>(i);
    return true;
  }
  bool readFloat(double& out) {
    // Integers of up to 15 digits only: their double is exact.
    std::int64_t i = 0;
    if (!integer(i) || i > 999'999'999'999'999 || i < -999'999'999'999'999) return false;
    out = static_cast<double>(i);
    return true;
  }
  bool readBool(bool& out) {
    const std::size_t left = static_cast<std::size_t>(end_ - at_);
    std::size_t n;
    if (left >= 4 && std::string_view(at_, 4) == "true")
      n = 4;
    else if (left >= 5 && std::string_view(at_, 5) == "false")
      n = 5;
    else
      return false;
    // The atom must end there, as the parser reads it.
    if (n < left && at_[n] != ',' && at_[n] != ']' && at_[n] != '}') return false;
    out = n == 4;
    at_ += n;
    return true;
  }
  bool readText(std::string& out) {
    std::string_view t;
    if (!text(t)) return false;
    out.assign(t);
    return true;
  }

  // '[' and the constructor the full reader takes for the first element,
  // by index or by name as the settings let it; no for the plain form of
  // options, which the full reader reads another way.
  [[gnu::always_inline]] bool openEnumeration(const TypeDescriptor::Enumeration& k, std::size_t depth,
                                              std::size_t& out) {
    if (s_.options == OptionForm::Plain && k.enumName == "Option") return false;
    if (!open('[', depth)) return false;
    if (peek('"')) return constructorByName(k, out);
    if (!s_.enumByIndex && s_.validate) return false;
    std::int64_t i = 0;
    if (!integer(i) || i < 0 || static_cast<std::uint64_t>(i) >= k.constructors.size()) return false;
    out = static_cast<std::size_t>(i);
    return true;
  }

  // The enumeration's constructor `idx`: one that already holds it keeps
  // its payload, every part of which the reading of its parameters then
  // writes (or the full reader, after it, selects it anew); any other is
  // selected with blank parameters, as the full reader selects it.
  static void select(const EnumOps& ops, void* v, std::size_t idx) {
    if (ops.index(v) != idx) ops.select(v, idx);
  }

 private:
  [[gnu::noinline]] bool constructorByName(const TypeDescriptor::Enumeration& k, std::size_t& out) {
    if (s_.enumByIndex && s_.validate) return false;
    std::string_view name;
    if (!text(name)) return false;
    return descriptorKind::constructorByName(k, name, out);
  }

  const Registry& reg_;
  const SerializerSettings& s_;
  const char* at_;
  const char* end_;
};

}  // namespace vavuzav::registry
