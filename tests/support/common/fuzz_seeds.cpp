#include "support/common/fuzz_seeds.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace test {

void KeepSeed(const char* szFuzzer, const Bytes& input) {
  // Larger inputs slow a fuzzer down without showing it anything new.
  constexpr size_t kMaxSeedBytes = 16384;
  const char* szSeeds = std::getenv("OSTRID_FUZZ_SEEDS");
  if (!szSeeds || input.size() > kMaxSeedBytes) return;

  const std::filesystem::path folder = std::filesystem::path(szSeeds) / szFuzzer;
  std::filesystem::create_directories(folder);
  const size_t nHash = std::hash<std::string>()({input.begin(), input.end()});
  WriteFile(folder / std::to_string(nHash), input);
}

}  // namespace test
