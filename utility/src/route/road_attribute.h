// The steps by which VeskHelperEx reaches one attribute of a feature.
#pragma once

#include <vector>

#include "common/kiv/kiv_symbol.h"
#include "engine/reader/vesk_reader.h"

inline bool TypeHasAttribute(const FeatType& type, VeskReader* pReader, const char* szName) {
  return pReader && pReader->GetAttrId(type, szName) != kNoAttribute;
}

// Null unless the feature has a value of that name and interface.
template <class Attr>
const Attr* ValueOf(FeatureId id, const FeatType& type, VeskReader* pReader, const char* szName) {
  return pReader ? pReader->GetAttribute<Attr>(id, pReader->GetAttrId(type, szName)) : nullptr;
}

// The answer of one getter of that value.
template <class Result, class Attr, class Stored>
Result FactOf(FeatureId id, const FeatType& type, VeskReader* pReader, const char* szName,
              Stored (Attr::*get)() const, Result fallback = {}) {
  const Attr* pValue = ValueOf<Attr>(id, type, pReader, szName);
  return pValue ? static_cast<Result>((pValue->*get)()) : fallback;
}

// A list of that value, in place: its length, and its first entry or null.
template <class Attr, class Count, class Entry>
int ListOf(FeatureId id, const FeatType& type, VeskReader* pReader, const char* szName,
           Count (Attr::*get)(const Entry**) const, const Entry** ppFirst) {
  const Attr* pValue = ValueOf<Attr>(id, type, pReader, szName);
  const Entry* pFirst = nullptr;
  const int nCount = pValue ? static_cast<int>((pValue->*get)(&pFirst)) : 0;
  if (ppFirst) *ppFirst = pFirst;
  return nCount;
}

// Appends a copy of it, and gives its length.
template <class Attr, class Count, class Entry>
int AppendListOf(FeatureId id, const FeatType& type, VeskReader* pReader, const char* szName,
                 Count (Attr::*get)(const Entry**) const, std::vector<Entry>& vEntries) {
  const Entry* pFirst = nullptr;
  const int nCount = ListOf(id, type, pReader, szName, get, &pFirst);
  vEntries.insert(vEntries.end(), pFirst, pFirst + nCount);
  return nCount;
}

inline constexpr const char* kLaneInformationName = KivSymbol::RF_FIELD_NAME[20];
