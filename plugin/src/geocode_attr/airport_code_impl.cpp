/*
 * Files airports under the first character of their code and holds the code as text.
 * KeysForAttribute fetches the code of a feature and hands it to KeysForQuery, so a stored airport
 * and a query for it get the same key.
 */
#include "plugin/geocode_attr/airport_code_impl.h"

#include "common/kiv/kiv_symbol.h"
#include "engine/reader/vesk_reader.h"
#include "plugin/base/index_keys.h"
#include "plugin/base/value_text.h"

int AirportCodeImpl::KeysForAttribute(VeskReader* pReader, FeatureId id, uint32_t* pKeys) {
  // A missing reader, attribute or name gives -1, unlike the 0 that KeysForQuery returns for a
  // null text.
  if (!pReader) return -1;
  const int nCodeKey = pReader->GetAttrId(FeatType(KivSymbol::RECORD_TYPE_AIRPORT),
                                          KivSymbol::ATTRNAME_AIRPORT_CODE);
  const auto* pCode = pReader->GetAttribute<AttrAirport>(id, nCodeKey);
  return pCode && pCode->GetName() ? KeysForQuery(pCode->GetName(), pKeys) : -1;
}

int AirportCodeImpl::KeysForQuery(const char* szQuery, uint32_t* pKeys) {
  if (!szQuery) return 0;
  // The cast keeps bytes from 128 up positive on platforms where char is signed.
  const uint32_t nFirst = static_cast<BYTE>(*szQuery);
  IndexKeys keys(pKeys);
  // Folds the ASCII letters to upper case: 'j' is 106, and 106 - 97 + 65 = 74 is 'J'. Other bytes
  // are used as they are.
  keys.Add(nFirst >= 'a' && nFirst <= 'z' ? nFirst - 'a' + 'A' : nFirst);
  return keys.Count();
}

int AirportCodeStd::Decode(RecordCursor& in) {
  m_strCode = in.TerminatedText();
  return in.BitsRead();
}

const char* AirportCodeStd::GetName() const { return TextOrNull(m_strCode); }

bool AirportCodeStd::FromKiv(const BYTE* pText, uint32_t nLength) {
  const std::string_view text = KivText(pText, nLength);
  // An empty text is refused and leaves the old code in place.
  if (!text.empty()) m_strCode = text;
  return !text.empty();
}

bool AirportCodeStd::ToKiv(OutputStream* pOut) const {
  return WriteNonEmptyKivText(pOut, m_strCode);
}
