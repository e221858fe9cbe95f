// Stored bytes for tests, and whole files of them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/base/types.h"

namespace test {

using Bytes = std::vector<BYTE>;

inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

// Both throw std::runtime_error when the file cannot be read or written.
Bytes ReadFile(const std::string& strPath);
void WriteFile(const std::string& strPath, const Bytes& bytes);

}  // namespace test
