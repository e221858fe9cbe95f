// What the Kiv records share to take their texts apart and to put them together.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "utility/kiv/kiv_object.h"
#include "utility/kiv/kiv_string.h"

// Separates the items of a list of feature ids, point addresses or postal codes.
constexpr char kKivItemSeparator = '!';

// There is always at least one field.
inline std::vector<KivString> SplitFields(const KivString& text, char cSeparator) {
  std::vector<KivString> vFields;
  KivStringSpliter::Split(text.GetString(), text.GetLength(), vFields, cSeparator);
  return vFields;
}

inline bool ReadRecord(const KivString& text, KivObject& record) {
  return record.FromString(text.GetString(), text.GetLength());
}

// Replaces `vRecords` by the records of a list, up to the first that cannot be read.
template <class Record>
bool ReadRecords(const KivString& text, char cSeparator, std::vector<Record>& vRecords) {
  vRecords.clear();
  for (const KivString& field : SplitFields(text, cSeparator)) {
    if (!ReadRecord(field, vRecords.emplace_back())) {
      vRecords.pop_back();
      return false;
    }
  }
  return true;
}

template <class Items, class TextOf>
std::string JoinFields(const Items& items, char cSeparator, TextOf textOf) {
  std::string strText;
  for (const auto& item : items) {
    strText += std::invoke(textOf, item);
    strText += cSeparator;
  }
  if (!strText.empty()) strText.pop_back();
  return strText;
}

template <class Record>
std::string JoinRecords(const std::vector<Record>& vRecords, char cSeparator) {
  return JoinFields(vRecords, cSeparator, &Record::ToString);
}

template <class Items>
auto* ItemOrNull(Items& items, uint32_t nIndex) {
  return nIndex < items.size() ? &items[nIndex] : nullptr;
}
