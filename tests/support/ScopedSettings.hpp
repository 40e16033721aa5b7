#pragma once
// Installs known machine settings for one test and puts the previous ones
// back afterwards, so that no test depends on the developer's environment.
#include <string>
#include <utility>
#include <vector>

#include "vavuzav/config/setting/Settings.hpp"

namespace testsupport {

class ScopedSettings {
 public:
  using Key = vavuzav::config::setting::SettingKey;
  using Settings = vavuzav::config::setting::Settings;

  explicit ScopedSettings(std::vector<std::pair<Key, std::string>> values = {}) : saved_(Settings::current()) {
    Settings settings;
    for (auto& [key, value] : values) settings.set(key, std::move(value));
    Settings::install(std::move(settings));
  }
  ~ScopedSettings() { Settings::install(saved_); }
  ScopedSettings(const ScopedSettings&) = delete;
  ScopedSettings& operator=(const ScopedSettings&) = delete;

 private:
  Settings saved_;
};

// Sets a process-wide value for one test and restores it afterwards.
template <class T>
class ScopedValue {
 public:
  ScopedValue(T& slot, T value) : slot_(slot), saved_(slot) { slot_ = std::move(value); }
  ~ScopedValue() { slot_ = saved_; }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  T& slot_;
  T saved_;
};

}  // namespace testsupport
