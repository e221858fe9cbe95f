/*
 * Reads a brand name stored as one terminated text, which is kept as read for output and scoring
 * and also parsed into m_name. Index keys come from the first official name alone.
 */
#include "plugin/pf_attr/brand_name_v1_impl.h"

#include "plugin/base/value_text.h"
#include "plugin/pf_attr/brand_index.h"
#include "plugin/pf_attr/brand_name_matching.h"

int BrandNameV1Impl::KeysForAttribute(VeskReader* pReader, FeatureId id, uint32_t* pKeys) {
  const FiledTexts texts = OfficialBrandText(pReader, id);
  if (!texts) return -1;
  // No reader or no attribute key gave -1 above, whereas a feature without an official name has 0
  // keys.
  return texts->empty() ? 0 : m_index.KeysForName(texts->front(), pKeys);
}

int BrandNameV1Impl::KeysForQuery(const char* szText, uint32_t* pKeys) {
  return m_index.KeysForQuery(szText, pKeys);
}

int BrandNameV1::Decode(RecordCursor& in) {
  m_strText = in.TerminatedText();
  m_name.FromString(m_strText);
  return in.BitsRead();
}

bool BrandNameV1::ToKiv(OutputStream* pOut) const { return WriteKivText(pOut, m_strText); }

int BrandNameV1::GetRelevance(const char* szPattern) const {
  return TrimmedRelevance(TextOrEmpty(szPattern), m_strText);
}
