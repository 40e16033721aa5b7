/*
 * Turns loosely typed answer records into plain integers, texts and booleans without raising an
 * error for a missing or unsuitable member. Each reader first walks the member path with find,
 * then chooses a conversion by the kind of the node it reached. A missing member and an unsuitable
 * kind give the same default, so a caller that must tell them apart has to use find itself.
 */
#include "vavuzav/channels/kestrun/ChannelRecordTools.hpp"

#include <cstdint>

#include "lang/NumberText.hpp"

namespace vavuzav::channels::kestrun {

using registry::NodeKind;
using registry::ValueTree;

namespace {

// A whole text of an optional sign and decimal digits, wrapped to 32 bits.
lang::Int digitsToInt(const std::string& s) {
  // Any other character makes the whole text 0, not just its tail: "12a" and " 12" both give 0.
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  // An empty text or a lone sign has no digits to read.
  if (i == s.size()) return 0;
  std::uint32_t v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return 0;
    // Unsigned arithmetic keeps the overflow defined: "4294967297" ends as 1.
    v = v * 10u + static_cast<std::uint32_t>(s[i] - '0');
  }
  // For "-5" this turns 5 into 4294967291, which the cast below reads as -5.
  if (negative) v = 0u - v;
  return static_cast<lang::Int>(v);
}

}  // namespace

// Stops at the first name that has no member, so later names are never looked up on null. An empty
// path gives the record itself.
const ValueTree* ChannelRecordTools::find(const ValueTree& record, std::initializer_list<std::string_view> path) {
  const ValueTree* at = &record;
  for (auto name : path) {
    at = at->member(name);
    if (!at) return nullptr;
  }
  return at;
}

lang::Int ChannelRecordTools::readInt(const ValueTree& record, std::initializer_list<std::string_view> path) {
  const ValueTree* v = find(record, path);
  if (!v) return 0;
  switch (v->kind()) {
    case NodeKind::Int:
      // Keeps the low 32 bits, so 4294967297 gives 1, the same as its text form does in
      // digitsToInt.
      return static_cast<lang::Int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v->asInt())));
    case NodeKind::Float:
      return lang::toInt(v->asNumber());
    case NodeKind::Text:
      return digitsToInt(v->asText());
    // Booleans land here too: a member holding true reads as 0.
    default:
      return 0;
  }
}

std::string ChannelRecordTools::readText(const ValueTree& record, std::initializer_list<std::string_view> path) {
  const ValueTree* v = find(record, path);
  if (!v) return "";
  switch (v->kind()) {
    case NodeKind::Text:
      return v->asText();
    case NodeKind::Int:
      return lang::intToText(v->asInt());
    case NodeKind::Float:
      return lang::numberToText(v->asNumber());
    // Booleans become words here, although readInt gives 0 for them.
    case NodeKind::Bool:
      return v->asBool() ? "true" : "false";
    default:
      return "";
  }
}

bool ChannelRecordTools::readBool(const ValueTree& record, std::initializer_list<std::string_view> path) {
  const ValueTree* v = find(record, path);
  if (!v) return false;
  switch (v->kind()) {
    case NodeKind::Bool:
      return v->asBool();
    case NodeKind::Int:
    case NodeKind::Float:
      return v->asNumber() != 0.0;
    // Texts are not interpreted, so "true" and "1" both read as false.
    default:
      return false;
  }
}

}  // namespace vavuzav::channels::kestrun
