/*
 * Builds the settings by writing layer over layer into one array indexed by SettingKey, so
 * whichever source is applied last wins. fromEnvironment() does the layering and takes its
 * variable lookup and file reader as arguments; fromProcessEnvironment() supplies the real ones.
 * load() puts the result into a single process-wide object, which current() hands out. A fault on
 * the way throws before install(), leaving the earlier settings in force.
 */
#include "vavuzav/config/setting/Settings.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/config/setting/SettingsError.hpp"

namespace vavuzav::config::setting {

namespace {

// Made on first use, so current() has the defaults even before load(). install() assigns into this
// same object, so references got earlier from current() or text() then show the new values.
Settings& slot() {
  static Settings settings;
  return settings;
}

std::string_view trim(std::string_view s) {
  // "\r" counts as blank so that files with CRLF line ends read the same.
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

const SettingInfo* findByName(std::string_view name) {
  for (const auto& info : kSettings) {
    if (info.name == name) return &info;
  }
  return nullptr;
}

// An empty path variable counts as unset, so the next fallback is tried.
lang::Option<std::string> nonEmpty(const Settings::Environment& env, const std::string& name) {
  auto value = env(name);
  if (value.isSome() && value.get().empty()) return lang::None;
  return value;
}

}  // namespace

Settings::Settings() {
  for (const auto& info : kSettings) values_[static_cast<std::size_t>(info.key)] = std::string(info.defaultValue);
}

std::string Settings::environmentName(SettingKey key) {
  std::string out = "VZ_";
  // "web_site" gives "VZ_WEB_SITE"; underscores and digits pass unchanged.
  for (char c : infoOf(key).name) out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  return out;
}

void Settings::set(SettingKey key, std::string value) { values_[static_cast<std::size_t>(key)] = std::move(value); }

void Settings::applyFile(std::string_view text, std::string_view origin) {
  int lineNumber = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    // A last line without a newline empties the text, which ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Counted before the skip below, so reported numbers match the file, blank and comment lines
    // included.
    ++lineNumber;
    const std::string_view line = trim(raw);
    if (line.empty() || line.front() == '#') continue;
    const std::string where = std::string(origin) + ":" + lang::intToText(lineNumber);
    // The first "=" splits the line, so a value may hold more of them: "a = b=c" has the value
    // "b=c". When a name comes twice, the later line wins.
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) throw SettingsError(where + ": a setting line needs \"name = value\"");
    // A mistyped separator leaves part of the value before the first "="
    // (Base64 padding, a query): the name is not shown.
    const SettingInfo* info = findByName(trim(line.substr(0, eq)));
    if (info == nullptr) throw SettingsError(where + ": unknown setting name");
    set(info->key, std::string(trim(line.substr(eq + 1))));
  }
}

Settings Settings::fromEnvironment(const Environment& env, const FileReader& readFile) {
  Settings settings;
  // Set before the file and the variables are applied, so both can still override the derived
  // directory.
  if (auto data = nonEmpty(env, "XDG_DATA_HOME")) {
    settings.set(SettingKey::StorageDirectory, data.get() + "/vavuzav");
  } else if (auto home = nonEmpty(env, "HOME")) {
    settings.set(SettingKey::StorageDirectory, home.get() + "/.local/share/vavuzav");
  }

  if (auto named = nonEmpty(env, "VZ_SETTINGS_FILE")) {
    auto text = readFile(named.get());
    if (text.isNone()) throw SettingsError("settings file not found: " + named.get());
    settings.applyFile(text.get(), named.get());
  } else {
    lang::Option<std::string> path;
    if (auto config = nonEmpty(env, "XDG_CONFIG_HOME")) {
      path = lang::Some(config.get() + "/vavuzav/settings");
    } else if (auto home = nonEmpty(env, "HOME")) {
      path = lang::Some(home.get() + "/.config/vavuzav/settings");
    }
    if (path.isSome()) {
      if (auto text = readFile(path.get())) settings.applyFile(text.get(), path.get());
    }
  }

  // Applied last to outrank the file. This uses env directly, not nonEmpty(): a variable set to
  // nothing does replace the value with empty text.
  for (const auto& info : kSettings) {
    if (auto value = env(environmentName(info.key))) settings.set(info.key, value.get());
  }
  return settings;
}

Settings Settings::fromProcessEnvironment() {
  const Environment env = [](const std::string& name) -> lang::Option<std::string> {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return lang::None;
    return lang::Some(std::string(value));
  };
  return fromEnvironment(env, readSettingsFile);
}

lang::Option<std::string> Settings::readSettingsFile(const std::string& path) {
  // It throws on each call; the return type is there so that callers can write "return fail(...)".
  auto fail = [&](const char* what) -> lang::Option<std::string> {
    throw SettingsError("settings file " + path + ": " + what);
  };
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return lang::None;
    return fail(std::strerror(errno));
  }
  // Closes the descriptor on every way out, including the throws from fail().
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return fail(std::strerror(errno));
  // Opening a directory read-only succeeds, so it has to be told apart here.
  if (S_ISDIR(st.st_mode)) return fail("is a directory");
  // Read in pieces up to the limit, so an endless device ends too.
  std::string text;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(std::strerror(errno));
    }
    if (n == 0) break;
    // Tested before appending, so the text stays within the limit; a file of exactly kMaxFileBytes
    // still passes.
    if (text.size() + static_cast<std::size_t>(n) > kMaxFileBytes) return fail("is larger than 1 MiB");
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return lang::Some(std::move(text));
}

const std::string& Settings::text(SettingKey key) const {
  if (infoOf(key).secret) {
    throw lang::TextError("the setting \"" + std::string(infoOf(key).name) + "\" is a secret");
  }
  return values_[static_cast<std::size_t>(key)];
}

// Accepts non-secret keys too; the secret flag is checked in text().
lang::SecretText Settings::secret(SettingKey key) const {
  return lang::SecretText(values_[static_cast<std::size_t>(key)]);
}

const Settings& Settings::current() { return slot(); }

void Settings::install(Settings settings) { slot() = std::move(settings); }

void Settings::load() { install(fromProcessEnvironment()); }

}  // namespace vavuzav::config::setting
