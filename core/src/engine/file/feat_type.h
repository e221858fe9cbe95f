// The name of a feature type, such as that of the roads. A small value, laid out as it is stored.
#pragma once

#include <cstddef>
#include <cstring>

class FeatType {
 public:
  static constexpr size_t kStoredBytes = 15;
  static constexpr size_t kMaxLength = kStoredBytes - 1;

  FeatType() = default;

  // A longer name is cut; null gives the empty name.
  FeatType(const char* szName) {  // NOLINT(google-explicit-constructor)
    for (size_t i = 0; szName && i < kMaxLength && szName[i] != '\0'; ++i) m_szName[i] = szName[i];
  }

  const char* GetName() const { return m_szName; }
  bool IsEmpty() const { return m_szName[0] == '\0'; }

  bool operator==(const FeatType& other) const {
    return std::memcmp(m_szName, other.m_szName, kStoredBytes) == 0;
  }
  bool operator==(const char* szName) const { return szName && std::strcmp(m_szName, szName) == 0; }
  bool operator!=(const FeatType& other) const { return !(*this == other); }
  bool operator!=(const char* szName) const { return !(*this == szName); }
  bool operator<(const FeatType& other) const {
    return std::memcmp(m_szName, other.m_szName, kStoredBytes) < 0;
  }

 private:
  char m_szName[kStoredBytes] = {};  // all NUL behind the name
};
static_assert(sizeof(FeatType) == FeatType::kStoredBytes);
