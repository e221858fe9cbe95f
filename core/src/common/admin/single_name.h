// One name with its language.
#pragma once

#include <string>
#include <string_view>

struct SingleName {
  // "name:tag", or the name alone when there is no tag.
  std::string ToString() const;
  // Splits at the last colon, so a name that holds one comes back whole only if it has a tag.
  void FromString(std::string_view strText);

  std::string m_strName;
  std::string m_strLangTag;  // empty when the data gives none
};
