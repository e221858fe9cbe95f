/*
 * Converts an administrative area text between KIV text and its binary record. FromKiv parses the
 * raw text into m_vAdmins and then makes m_strValue from that list, and m_strValue is what ToKiv
 * and ToVesk write.
 */
#include "plugin/geocode_attr/admin_area_info_std_impl.h"

#include "common/stream/record_writer.h"
#include "plugin/base/value_text.h"

bool AdminAreaInfoStd::FromKiv(const BYTE* pText, uint32_t nLength) {
  const std::string_view raw = KivText(pText, nLength);
  // An empty text is refused before the old list is cleared.
  if (raw.empty()) return false;
  m_vAdmins.clear();
  AdminAreaInfoHelper::ParseRawAdminInfo(raw, m_vAdmins, false, "%IC", "%L2", "%L3", "%L4");
  GetParsedString(m_strValue);
  return true;
}

bool AdminAreaInfoStd::ToKiv(OutputStream* pOut) const {
  return WriteEscapedKivText(pOut, m_strValue);
}

int AdminAreaInfoStd::ToVesk(OutputStream* pOut) const {
  RecordWriter out(pOut);
  out.Align();
  // The stored text ends at its terminator, so a NUL inside it would cut it short for a reader.
  if (m_strValue.empty() || HasNul(m_strValue)) return -1;
  return out.TerminatedText(m_strValue).BitsWritten();
}
