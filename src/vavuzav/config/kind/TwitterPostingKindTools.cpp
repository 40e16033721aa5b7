/*
 * Builds the link that opens a prepared post. createUrl() encodes the text, the link and each
 * hashtag through encodeURIComponent(), joins them into one query, and lets the kind choose the
 * address in front of it. The base address comes from the settings in force at the time of the
 * call.
 */
#include "vavuzav/config/kind/TwitterPostingKindTools.hpp"

#include "vavuzav/config/setting/Settings.hpp"

namespace vavuzav::config::kind {

namespace {

bool isUnreserved(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("-_.!~*'()").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::string TwitterPostingKindTools::encodeURIComponent(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char ch : text) {
    // The cast keeps bytes from 0x80 up positive, so the shift below gives an index of 0 to 15.
    // Byte 0xE3 gives 14 and 3, hence "%E3".
    const auto c = static_cast<unsigned char>(ch);
    if (isUnreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

std::string TwitterPostingKindTools::createUrl(const TwitterPostingKind& kind, std::string_view text,
                                               std::string_view url, const std::vector<std::string>& hashtags) {
  std::string tags;
  for (std::size_t i = 0; i < hashtags.size(); ++i) {
    // The comma between tags stays bare, while one inside a tag becomes "%2C": {"a b", "c"} gives
    // "a%20b,c".
    if (i > 0) tags += ',';
    tags += encodeURIComponent(hashtags[i]);
  }
  const std::string query = "text=" + encodeURIComponent(text) + "&url=" + encodeURIComponent(url) + "&hashtags=" + tags;
  if (kind.is<TwitterPostingKind::Dummy>()) return "https://localhost/#" + query;
  return setting::Settings::current().text(setting::SettingKey::PostingIntentBase) + "/intent/tweet?" + query;
}

}  // namespace vavuzav::config::kind
