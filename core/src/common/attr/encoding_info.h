// How an encoding is named: by a feature set that is stored in it, and by the plugin that offers
// it.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

class AttrImplBase;

inline constexpr size_t kEncodingNameSize = 32;

// The text in a name field, which need not hold a NUL when it comes from a file or a plugin.
inline std::string_view EncodingNameIn(const char (&szField)[kEncodingNameSize]) {
  return {szField, strnlen(szField, kEncodingNameSize)};
}

// One entry of a feature set's encoding table, as stored.
struct EncodingInfo {
  char m_szName[kEncodingNameSize] = {};
  uint32_t m_nVersion = 0;
  uint32_t m_nCommonDataOffset = 0;
  uint32_t m_nIndexOffset = 0;  // 0 when the attribute has no index

  std::string_view GetName() const { return EncodingNameIn(m_szName); }
};
static_assert(sizeof(EncodingInfo) == 44);

// One encoding on offer. Plugin libraries fill arrays of these, so the layout is fixed.
struct RegisterAttrImpl {
  char m_szName[kEncodingNameSize] = {};
  uint32_t m_nVersion = 0;
  AttrImplBase* (*m_pfnCreate)() = nullptr;  // a new codec on every call
  void (*m_pfnDestroy)(AttrImplBase*) = nullptr;

  std::string_view GetName() const { return EncodingNameIn(m_szName); }
  // Cuts the name to 31 characters.
  void SetName(std::string_view strName) {
    std::memset(m_szName, 0, sizeof m_szName);
    strName.copy(m_szName, sizeof m_szName - 1);
  }
};
static_assert(sizeof(void*) != 4 || sizeof(RegisterAttrImpl) == 44);
