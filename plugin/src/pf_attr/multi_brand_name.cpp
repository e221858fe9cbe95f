#include "plugin/pf_attr/multi_brand_name.h"

#include "plugin/base/hand_out.h"
#include "plugin/pf_attr/brand_name_matching.h"

namespace {

// Measures when `pGroups` is null.
int ParsePlain(BitCursor& in, BrandNameGroups* pGroups) {
  in.Align();
  const uint32_t nNames = in.U8();
  const uint32_t nFirstAlternate = in.U8();
  const uint32_t nFirstTrade = in.U8();
  // Only a value needs the groups in order and within the list: the size follows from the number
  // of names alone.
  if (pGroups && (nFirstAlternate > nFirstTrade || nFirstTrade > nNames)) return in.Fail();

  if (pGroups) {
    pGroups->m_vNames.resize(nNames);
    pGroups->m_nFirstAlternate = nFirstAlternate;
    pGroups->m_nFirstTrade = nFirstTrade;
  }
  for (uint32_t i = 0; i < nNames; ++i) {
    const std::string_view name = in.TerminatedText();
    const std::string_view langTag = in.TerminatedText();
    if (!pGroups) continue;
    pGroups->m_vNames[i].m_strName = name;
    pGroups->m_vNames[i].m_strLangTag = langTag;
  }
  return in.BitsRead();
}

}  // namespace

int PlainMultiBrandNameEncoding::Measure(RecordCursor& in) const { return ParsePlain(in, nullptr); }

int PlainMultiBrandName::Decode(RecordCursor& in) { return ParsePlain(in, &m_groups); }

uint32_t MultiBrandName::GetNames(size_t nFirst, size_t nEnd, const SingleName** ppNames) const {
  return HandOut(m_groups.m_vNames.data() + nFirst, nEnd - nFirst, ppNames);
}

uint32_t MultiBrandName::GetON(const SingleName** ppNames) const {
  return GetNames(0, m_groups.m_nFirstAlternate, ppNames);
}

uint32_t MultiBrandName::GetAN(const SingleName** ppNames) const {
  return GetNames(m_groups.m_nFirstAlternate, m_groups.m_nFirstTrade, ppNames);
}

uint32_t MultiBrandName::GetTN(const SingleName** ppNames) const {
  return GetNames(m_groups.m_nFirstTrade, m_groups.m_vNames.size(), ppNames);
}

int MultiBrandName::GetRelevance(const char* szPattern) const {
  if (!szPattern || !*szPattern) return -1;
  int nBest = 0;
  for (const SingleName& name : m_groups.m_vNames) {
    nBest = std::max(nBest, TrimmedRelevance(szPattern, name.m_strName));
  }
  return nBest;
}
