// The client's executable. The application shell is not built yet: until it
// is, this runs the start-up routine and reports what it did, so the
// README's run command exercises everything that exists.
#include <cstdio>

#include "vavuzav/StaticInit.hpp"

int main() {
  vavuzav::runStaticInit();
  std::printf("vavuzav client: start-up constants initialised.\n");
  std::printf("The application shell is not built yet; nothing further runs.\n");
  return 0;
}
