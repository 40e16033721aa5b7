// The client's executable. The application shell is not built yet: until it
// is, this runs the start-up routine, makes the configuration of the
// build's variant and reports what it did, so the README's run command
// exercises everything that exists.
#include <cstdio>
#include <string>

#include "vavuzav/AppInfo.hpp"
#include "vavuzav/DevSwitcher.hpp"
#include "vavuzav/StaticInit.hpp"
#include "vavuzav/macro/BuildInfo.hpp"

int main() {
  vavuzav::runStaticInit();
  std::printf("vavuzav client: start-up constants initialised.\n");
  const auto& variant = vavuzav::DevSwitcher::CONFIG_LOCAL;
  const auto config = variant.create();
  const auto revision = vavuzav::macro::BuildInfo::get_gitHash();
  std::printf("version %s, revision %s\n", vavuzav::AppInfo::VERSION.c_str(),
              revision.isSome() ? revision.get().c_str() : "(none)");
  std::printf("configuration %.*s: storage %s\n", static_cast<int>(variant.typeName.size()), variant.typeName.data(),
              config->getStorageDirectory().string().c_str());
  std::printf("The application shell is not built yet; nothing further runs.\n");
  return 0;
}
