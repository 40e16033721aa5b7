#include "vavuzav/config/setting/Settings.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"

namespace vavuzav::config::setting {

namespace {

Settings& slot() {
  static Settings settings;
  return settings;
}

std::string_view trim(std::string_view s) {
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
  for (char c : infoOf(key).name) out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  return out;
}

void Settings::set(SettingKey key, std::string value) { values_[static_cast<std::size_t>(key)] = std::move(value); }

void Settings::applyFile(std::string_view text, std::string_view origin) {
  int lineNumber = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    const std::string_view line = trim(raw);
    if (line.empty() || line.front() == '#') continue;
    const std::string where = std::string(origin) + ":" + lang::intToText(lineNumber);
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) throw lang::TextError(where + ": a setting line needs \"name = value\"");
    const std::string_view name = trim(line.substr(0, eq));
    const SettingInfo* info = findByName(name);
    if (info == nullptr) throw lang::TextError(where + ": unknown setting \"" + std::string(name) + "\"");
    set(info->key, std::string(trim(line.substr(eq + 1))));
  }
}

Settings Settings::fromEnvironment(const Environment& env, const FileReader& readFile) {
  Settings settings;
  if (auto data = nonEmpty(env, "XDG_DATA_HOME")) {
    settings.set(SettingKey::StorageDirectory, data.get() + "/vavuzav");
  } else if (auto home = nonEmpty(env, "HOME")) {
    settings.set(SettingKey::StorageDirectory, home.get() + "/.local/share/vavuzav");
  }

  if (auto named = nonEmpty(env, "VZ_SETTINGS_FILE")) {
    auto text = readFile(named.get());
    if (text.isNone()) throw lang::TextError("settings file not found: " + named.get());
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
  const FileReader readFile = [](const std::string& path) -> lang::Option<std::string> {
    std::ifstream in(path, std::ios::binary);
    if (!in) return lang::None;
    std::ostringstream text;
    text << in.rdbuf();
    return lang::Some(text.str());
  };
  return fromEnvironment(env, readFile);
}

const std::string& Settings::text(SettingKey key) const {
  if (infoOf(key).secret) {
    throw lang::TextError("the setting \"" + std::string(infoOf(key).name) + "\" is a secret");
  }
  return values_[static_cast<std::size_t>(key)];
}

lang::SecretText Settings::secret(SettingKey key) const {
  return lang::SecretText(values_[static_cast<std::size_t>(key)]);
}

const Settings& Settings::current() { return slot(); }

void Settings::install(Settings settings) { slot() = std::move(settings); }

void Settings::load() { install(fromProcessEnvironment()); }

}  // namespace vavuzav::config::setting
