/*
 * Keeps the zip codes of a record as a sorted list without duplicates, and collects index keys
 * from such lists and from queries. ParseCodes walks the record for Decode and Measure alike, so
 * both end at the same bit. How a code becomes a key is left to AddStoredKey and AddQueryKeys.
 */
#include "plugin/geocode_attr/zip_code_list.h"

#include <algorithm>

#include "common/kiv/kiv_symbol.h"
#include "common/stream/record_writer.h"
#include "plugin/base/hand_out.h"
#include "plugin/base/source_value.h"
#include "plugin/base/value_text.h"
#include "utility/kiv/kiv_zip_code.h"

namespace {

template <class Visit>
int ParseCodes(BitCursor& in, Visit visit) {
  in.Align();
  // Even an empty code takes 8 bits for its terminator, the size Fit is given per code.
  for (uint32_t nLeft = in.Fit(in.U32(), kBitsPerByte); nLeft > 0 && in.Ok(); --nLeft) {
    visit(in.TerminatedText());
  }
  return in.BitsRead();
}

}  // namespace

int ZipCodeList::Decode(RecordCursor& in) {
  m_vCodes.clear();
  ParseCodes(in, [this](std::string_view code) { m_vCodes.emplace_back(code); });
  // unique drops only neighbours, so the sort comes first: 20, 10, 20 becomes 10, 20.
  std::sort(m_vCodes.begin(), m_vCodes.end());
  m_vCodes.erase(std::unique(m_vCodes.begin(), m_vCodes.end()), m_vCodes.end());

  // These pointers lead into the strings of m_vCodes, so they are taken after the last change to
  // it and hold until the next Decode.
  m_vCodeList.clear();
  for (const std::string& strCode : m_vCodes) m_vCodeList.push_back(strCode.c_str());
  return in.BitsRead();
}

int ZipCodeList::GetZipCodeList(const char* const** pList) const {
  return HandOut(m_vCodeList, pList);
}

int ZipCodeList::ToVesk(OutputStream* pOut) const {
  RecordWriter out(pOut);
  out.Align().U32(static_cast<uint32_t>(m_vCodes.size()));
  for (const std::string& strCode : m_vCodes) out.TerminatedText(strCode);
  return out.BitsWritten();
}

bool ZipCodeList::ToKiv(OutputStream* pOut) const {
  return WriteKivText(pOut, KivZipCode({m_vCodes.begin(), m_vCodes.end()}).ToString());
}

int ZipCodeEncoding::Measure(RecordCursor& in) const {
  return ParseCodes(in, [](std::string_view) {});
}

int ZipCodeEncoding::KeysForAttribute(VeskReader* pReader, FeatureId id, uint32_t* pKeys) {
  const auto* pValue = SourceValue<AttrZipCode>(pReader, id, KivSymbol::ATTRNAME_ZIP_CODE);
  if (!pValue) return -1;
  const char* const* pCodes = nullptr;
  const int nCodes = pValue->GetZipCodeList(&pCodes);
  IndexKeys keys(pKeys);
  for (int i = 0; i < nCodes; ++i) AddStoredKey(pCodes[i], keys);
  return keys.Count();
}

int ZipCodeEncoding::KeysForQuery(const char* szText, uint32_t* pKeys) {
  if (!szText || *szText == '\0') return 0;
  IndexKeys keys(pKeys);
  AddQueryKeys(szText, keys);
  return keys.Count();
}
