#pragma once
// The values of this machine's settings (SettingKey), read once at start-up
// from, in falling priority: the environment variable VZ_<NAME>, the
// settings file, the documented default.
//
// The settings file lies outside the repository: the path in VZ_SETTINGS_FILE
// (which must exist), else $XDG_CONFIG_HOME/vavuzav/settings, else
// $HOME/.config/vavuzav/settings (either may be absent). One "name = value"
// a line; blank lines and lines beginning with "#" are skipped; an unknown
// name or a line without "=" fails with the file and line number and nothing
// of the line. Every fault is a SettingsError: a file that exists but cannot
// be read (a directory, a path through a file, no access, more than
// kMaxFileBytes) is one too, never taken for an absent file.
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "lang/Option.hpp"
#include "lang/SecretText.hpp"
#include "vavuzav/config/setting/SettingKey.hpp"

namespace vavuzav::config::setting {

class Settings {
 public:
  // Looks up one environment variable.
  using Environment = std::function<lang::Option<std::string>(const std::string& name)>;
  // Reads a whole file; none when it does not exist. Throws SettingsError
  // when it exists but cannot be read.
  using FileReader = std::function<lang::Option<std::string>(const std::string& path)>;

  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  // Every setting at its documented default.
  Settings();

  // The settings of this process's environment and settings file.
  static Settings fromEnvironment(const Environment& env, const FileReader& readFile);
  static Settings fromProcessEnvironment();
  // The FileReader of the machine's file system.
  static lang::Option<std::string> readSettingsFile(const std::string& path);

  // Applies the lines of a settings file over the current values.
  void applyFile(std::string_view text, std::string_view origin);
  void set(SettingKey key, std::string value);

  // A non-secret value; asking for a secret this way fails.
  const std::string& text(SettingKey key) const;
  lang::SecretText secret(SettingKey key) const;

  // The settings in force: the documented defaults until load() or install().
  static const Settings& current();
  static void install(Settings settings);
  // Installs fromProcessEnvironment(); the start-up routine calls it first.
  static void load();

  static std::string environmentName(SettingKey key);

 private:
  std::array<std::string, kSettings.size()> values_;
};

}  // namespace vavuzav::config::setting
