// Hands the tests' fixtures to the fuzzers, so that they start from inputs that are understood.
#pragma once

#include "support/common/bytes.h"

namespace test {

// When the environment variable OSTRID_FUZZ_SEEDS names a folder, saves the bytes in its subfolder
// for that fuzzer. Otherwise does nothing.
void KeepSeed(const char* szFuzzer, const Bytes& input);

}  // namespace test
