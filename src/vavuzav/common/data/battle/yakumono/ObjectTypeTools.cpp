/*
 * Takes the object-type texts of terrain maps apart and builds them from asset paths. Readers of
 * the body first cut the suffix with removeAvailableTime, then split the rest or match its start
 * through firstStartWord; getAvailableTime and getLayerDepth test the suffix itself and so need
 * the uncut text. contractYakumonoDir and expandYakumonoDir swap a kind's directory for "@" and
 * back, the first for encode and the second for getAnimationPath. Nothing is kept between calls.
 */
#include "vavuzav/common/data/battle/yakumono/ObjectTypeTools.hpp"

#include <array>
#include <utility>

#include "lang/TextError.hpp"

namespace vavuzav::common::data::battle::yakumono {

namespace {

// No word here is the ending of another, so at most one can match and the order does not matter. A
// new word such as "before" would break that and have to stand ahead of "fore".
constexpr std::array<std::string_view, 6> kSuffixWords{"always", "usual", "fever", "back", "middle", "fore"};
constexpr std::string_view kFieldObjectDir = "battle/field_object/";

// The size test must come first: the sizes are unsigned, so for a shorter text the subtraction
// would wrap and substr would throw.
bool endsWith(std::string_view text, std::string_view word) {
  return text.size() >= word.size() && text.substr(text.size() - word.size()) == word;
}

// substr clamps its length, so a text shorter than the word is compared whole and simply differs.
bool startsWith(std::string_view text, std::string_view word) { return text.substr(0, word.size()) == word; }

// Pieces between separators; empty pieces kept.
std::vector<std::string_view> split(std::string_view text, char separator) {
  // The pieces are views into the caller's text, which must outlive them. There is always at least
  // one piece: an empty text gives one empty piece, and "a#" gives "a" and an empty one.
  std::vector<std::string_view> pieces;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = text.find(separator, from);
    if (at == std::string_view::npos) {
      pieces.push_back(text.substr(from));
      return pieces;
    }
    pieces.push_back(text.substr(from, at - from));
    from = at + 1;
  }
}

// Searching resumes behind each hit in the source text, so inserted text is never searched again.
// The text to replace must not be empty, or the position would never advance; both callers pass at
// least one character.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t at = 0;
  for (;;) {
    const std::size_t hit = text.find(from, at);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(at, hit - at)).append(to);
    at = hit + from.size();
  }
  out.append(text.substr(at));
  return out;
}

std::string yakumonoDir(std::string_view kindWord) { return "/yakumono/" + std::string(kindWord) + "/"; }

int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // A value above both bases, so the test against the base in leadingInteger stops at any
  // character that is no digit.
  return 99;
}

// The integer a text begins with: blanks skipped, an optional sign, decimal
// digits or "0x" and hexadecimal digits, up to the first other character;
// 0 when no digit follows. Wraps modulo 2^32 like every game integer.
lang::Int leadingInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  // The index steps over a sign of either kind, but only "-" sets the flag.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  lang::Int value = 0;
  // The base decides where the number ends: "12ab" gives 12 because "a" counts 10, which is not
  // below base 10, while "-0x1F" runs through 1 and 31 and ends as -31.
  for (; i < text.size() && digitValue(text[i]) < base; ++i) value = lang::wrapAdd(lang::wrapMul(value, base), digitValue(text[i]));
  return negative ? lang::wrapNeg(value) : value;
}

// Array order decides when one word begins another, as the first match wins. The rest of the body
// is ignored, so "bigger" matches "big". The failure text is the caller's own, which tells the
// readers apart in an error.
template <class T, std::size_t N>
T firstStartWord(std::string_view body, const std::array<std::pair<std::string_view, T>, N>& words,
                 std::string_view failure) {
  for (const auto& [word, value] : words) {
    if (startsWith(body, word)) return value;
  }
  throw lang::TextError(std::string(failure));
}

}  // namespace

std::string ObjectTypeTools::removeAvailableTime(std::string_view objectType) {
  for (const std::string_view word : kSuffixWords) {
    if (endsWith(objectType, word)) {
      // The extra one is the separator. "si01_always" has 11 characters and the cut is 7, which
      // leaves "si01"; a bare "always" has fewer characters than the cut and gives the empty text
      // instead of an underflow.
      const std::size_t cut = word.size() + 1;
      return cut >= objectType.size() ? std::string() : std::string(objectType.substr(0, objectType.size() - cut));
    }
  }
  return std::string(objectType);
}

std::string ObjectTypeTools::decode(std::string_view objectType) { return removeAvailableTime(objectType); }

AssistObjectType ObjectTypeTools::decodeAssist(std::string_view objectType) {
  // The body needs a name of its own because the pieces are views into it; the id is copied out
  // before it goes away.
  const std::string body = removeAvailableTime(objectType);
  std::vector<std::string_view> pieces;
  for (const std::string_view piece : split(body, '#')) {
    if (!piece.empty()) pieces.push_back(piece);
  }
  AssistObjectType out;
  if (!pieces.empty()) out.assistCharacterId = std::string(pieces[0]);
  // With three or more pieces the id is still taken but the number is not: "abc#2#3_always" gives
  // "abc" and leaves cutinId at its default.
  if (pieces.size() == 2) out.cutinId = lang::Some(leadingInteger(pieces[1]));
  return out;
}

// The three layer words are not accepted here, so a text ending in "back" throws even though
// removeAvailableTime would cut it.
YakumonoAvailableTime ObjectTypeTools::getAvailableTime(std::string_view objectType) {
  if (endsWith(objectType, "always")) return YakumonoAvailableTime::Always{};
  if (endsWith(objectType, "usual")) return YakumonoAvailableTime::OnlyUsual{};
  if (endsWith(objectType, "fever")) return YakumonoAvailableTime::OnlyFeverMode{};
  throw lang::TextError("INTERNAL ERROR @ b596f705-6764-4449-98c2-c579d7054ff7");
}

// The counterpart of getAvailableTime for the layer words; a text ending in an availability word
// throws.
YakumonoLayerDepth ObjectTypeTools::getLayerDepth(std::string_view objectType) {
  if (endsWith(objectType, "back")) return YakumonoLayerDepth::Background;
  if (endsWith(objectType, "middle")) return YakumonoLayerDepth::Middleground;
  if (endsWith(objectType, "fore")) return YakumonoLayerDepth::Foreground;
  throw lang::TextError("INTERNAL ERROR @ 5a8ac9a4-09a7-4f6e-aa79-91530a001f09");
}

std::string ObjectTypeTools::getAnimationPath(std::string_view objectType, std::string_view kindWord) {
  // Lower-casing comes before the suffix is cut, so "_BACK" is recognised here as well. The kind
  // word is inserted as given, without lower-casing.
  std::string lower(objectType);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return addFieldObjectDir(expandYakumonoDir(removeAvailableTime(lower), kindWord));
}

BumperSize ObjectTypeTools::getBumperSize(std::string_view objectType) {
  static constexpr std::array<std::pair<std::string_view, BumperSize>, 2> kWords{
      {{"big", BumperSize::Big}, {"small", BumperSize::Small}}};
  return firstStartWord(removeAvailableTime(objectType), kWords,
                        "INTERNAL ERROR @ 0b6bf7d0-ff7b-4031-adcf-68392ab1301c");
}

SlingshotPosition ObjectTypeTools::getSlingshotPosition(std::string_view objectType) {
  static constexpr std::array<std::pair<std::string_view, SlingshotPosition>, 2> kWords{
      {{"left", SlingshotPosition::LeftSide}, {"right", SlingshotPosition::RightSide}}};
  return firstStartWord(removeAvailableTime(objectType), kWords,
                        "INTERNAL ERROR @ 76b14996-1599-43f0-873b-cd8dff43d0ad");
}

DashPanelRotationDirection ObjectTypeTools::getDashPanelRotationDirection(std::string_view objectType) {
  static constexpr std::array<std::pair<std::string_view, DashPanelRotationDirection>, 2> kWords{
      {{"clockwise", DashPanelRotationDirection::Clockwise},
       {"anticlockwise", DashPanelRotationDirection::Anticlockwise}}};
  return firstStartWord(removeAvailableTime(objectType), kWords,
                        "INTERNAL ERROR @ 22287c39-729c-4328-9d0f-68b87175a671");
}

// Apart from the order of the list, only the start counts: "450" reads as 45. An empty piece
// matches no word and throws.
lang::Int ObjectTypeTools::parseDashPanelFixedDirection(std::string_view piece) {
  static constexpr std::array<std::pair<std::string_view, lang::Int>, 8> kWords{
      {{"0", 0}, {"45", 45}, {"90", 90}, {"135", 135}, {"180", 180}, {"225", 225}, {"270", 270}, {"315", 315}}};
  return firstStartWord(piece, kWords, "INTERNAL ERROR @ e682e7d8-c72f-4075-9189-f37509bec565");
}

OneWayWallDirection ObjectTypeTools::getOneWayWallDirection(std::string_view objectType) {
  lang::Int angle = 0;
  try {
    angle = parseDashPanelFixedDirection(removeAvailableTime(objectType));
  } catch (const lang::TextError&) {
    // The inner error carries the identifier of the angle parser; it is replaced so that the
    // failure names this reader.
    throw lang::TextError("INTERNAL ERROR @ d33dcf53-c3e2-4801-875b-bc67cbd97872");
  }
  // The angles are multiples of 45 from 0 to 315, so the quotient runs from 0 to 7: "270_always"
  // gives 6. The enumerators must keep numbers that follow these steps.
  return static_cast<OneWayWallDirection>(angle / 45);
}

lang::Int ObjectTypeTools::getDashPanelFixedDirection(std::string_view objectType) {
  return parseDashPanelFixedDirection(removeAvailableTime(objectType));
}

std::vector<lang::Int> ObjectTypeTools::getDashPanelSerialDirections(std::string_view objectType) {
  const std::string body = removeAvailableTime(objectType);
  std::vector<lang::Int> angles;
  // Unlike decodeAssist, empty pieces are not dropped, so "0__90_always" throws, as does a text
  // with an empty body.
  for (const std::string_view piece : split(body, '_')) angles.push_back(parseDashPanelFixedDirection(piece));
  return angles;
}

std::string ObjectTypeTools::encode(std::string_view assetPath, std::string_view kindWord) {
  // Only the directory of the given kind is contracted; a path that lies under another kind's
  // directory keeps it in full.
  return std::string(kindWord) + "#" + contractYakumonoDir(removeExtensionAndParameters(assetPath), kindWord);
}

std::string ObjectTypeTools::removeExtensionAndParameters(std::string_view path) {
  const std::size_t dot = path.find('.');
  return dot == std::string_view::npos ? std::string() : std::string(path.substr(0, dot));
}

// Both slashes belong to the replaced text, so "common/yakumono/warp_hole/x" becomes "common@x"
// for the kind "warp_hole".
std::string ObjectTypeTools::contractYakumonoDir(std::string_view path, std::string_view kindWord) {
  return replaceAll(path, yakumonoDir(kindWord), "@");
}

// Each "@" is expanded, not just the first.
std::string ObjectTypeTools::expandYakumonoDir(std::string_view text, std::string_view kindWord) {
  return replaceAll(text, "@", yakumonoDir(kindWord));
}

std::string ObjectTypeTools::addFieldObjectDir(std::string_view path) { return std::string(kFieldObjectDir).append(path); }

}  // namespace vavuzav::common::data::battle::yakumono
