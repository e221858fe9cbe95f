/*
 * Takes the figures from /proc; the descriptor count includes the one that the listing itself
 * opens, which cancels out when two readings are subtracted.
 */
#include "process_usage.h"

#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

ProcessUsage ProcessUsage::Now() {
  constexpr double kBytesPerMiB = 1 << 20;
  malloc_trim(0);
  double dMappedPages = 0;
  double dResidentPages = 0;
  std::ifstream("/proc/self/statm") >> dMappedPages >> dResidentPages;
  const auto nDescriptors = std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
  return {dResidentPages * sysconf(_SC_PAGESIZE) / kBytesPerMiB, static_cast<int>(nDescriptors)};
}
