// Preloaded into a JVM, makes every search outlast the moment that an exiting JVM gives to native
// calls, and keeps the process alive for a while after the static destructors have run.
#include <cJSON.h>

#include <chrono>
#include <thread>

namespace {

constexpr std::chrono::seconds kSearchDelay(1);

__attribute__((destructor)) void Linger() { std::this_thread::sleep_for(2 * kSearchDelay); }

}  // namespace

// A search begins by parsing its query. This one parses as the JSON library would, but later.
extern "C" __attribute__((visibility("default"))) cJSON* cJSON_Parse(const char* szText) {
  std::this_thread::sleep_for(kSearchDelay);
  return cJSON_ParseWithOpts(szText, nullptr, false);
}
