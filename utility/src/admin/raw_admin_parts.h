// Walks the parts of one level token in a raw administrative string. It borrows the texts that it
// is given, and its parts are views of the raw string.
#pragma once

#include <optional>
#include <string_view>

#include "utility/admin/admin_area_info_helper.h"

class RawAdminParts {
 public:
  static constexpr std::string_view kLengthDelimiter = ",";

  RawAdminParts(std::string_view strRaw, std::string_view strToken,
                std::string_view strLengthDelimiter = kLengthDelimiter)
      : m_strRest(strRaw), m_strToken(strToken), m_strLengthDelimiter(strLengthDelimiter) {}

  // Adds the parts' texts as GetPartPage describes.
  void ReadTexts(AdminAreaInfoHelper::TextsBySide& texts, bool bFirstOnly);
  // Adds the parts' names; false at the first that lacks its length or its language.
  bool ReadNames(AdminAreaInfoHelper::NamesBySide& names);

 private:
  struct Part {
    std::string_view strSide;
    std::optional<std::string_view> text;  // none without a length prefix
  };

  std::optional<Part> Next();
  std::optional<std::string_view> TextOf(std::string_view strValue) const;

  std::string_view m_strRest;
  std::string_view m_strToken;
  std::string_view m_strLengthDelimiter;
};
