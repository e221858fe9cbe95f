// A language code of at most four characters, compared without regard to case.
#pragma once

#include <strings.h>

#include <cstddef>

class LangTag {
 public:
  static constexpr size_t kMaxLength = 4;

  // The unset tag, which is not the empty one.
  LangTag() : m_szTag{'\xFF', '\xFF', '\xFF', '\xFF', '\0'} {}

  // Reads up to the NUL and four characters at most, so a stored tag, which may lack its NUL, is
  // made safe by passing through here. Null gives the empty tag.
  explicit LangTag(const char* szTag) : m_szTag{} {
    if (szTag == nullptr) return;
    for (size_t i = 0; i < kMaxLength && szTag[i] != '\0'; ++i) m_szTag[i] = szTag[i];
  }

  const char* GetTag() const { return m_szTag; }
  bool IsEmpty() const { return m_szTag[0] == '\0'; }

  bool operator==(const LangTag& other) const { return Compare(other) == 0; }
  bool operator!=(const LangTag& other) const { return Compare(other) != 0; }
  bool operator<(const LangTag& other) const { return Compare(other) < 0; }

 private:
  int Compare(const LangTag& other) const {
    return strncasecmp(m_szTag, other.m_szTag, kMaxLength);
  }

  char m_szTag[kMaxLength + 1];
};
static_assert(sizeof(LangTag) == 5, "code tables store a tag as five bytes");
