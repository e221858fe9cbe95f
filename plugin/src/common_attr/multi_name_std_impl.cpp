/*
 * Reads a list of names from KIV text and writes it as an aligned record: a count, three section
 * ends, then each name and its language tag as terminated texts.
 */
#include "plugin/common_attr/multi_name_std_impl.h"

#include "common/stream/record_writer.h"
#include "plugin/base/value_text.h"
#include "utility/kiv/kiv_multi_name.h"

bool MultiNameStd::FromKiv(const BYTE* pText, uint32_t nLength) {
  const std::string_view text = KivText(pText, nLength);
  if (text.empty()) return false;
  // From here on a refusal leaves the value empty, while empty text above keeps the old names.
  Clear();
  KivMultiName record;
  if (!record.FromString(text.data(), nLength) || record.GetNames().size() > kMaxNames) {
    return false;
  }
  m_vNames = record.GetNames();
  // A section ends where the next one starts, so the offsets of AN, RN and EX serve as the ends of
  // ON, AN and RN.
  m_ends = {record.GetNumOffsetAN(), record.GetNumOffsetRN(), record.GetNumOffsetEX()};
  return true;
}

// Every name is checked before anything but the padding is written, so a refused list leaves no
// part of itself behind.
int MultiNameStd::ToVesk(OutputStream* pOut) const {
  RecordWriter out(pOut);
  out.Align();
  for (const SingleName& name : m_vNames) {
    if (name.m_strName.empty() || HasNul(name.m_strName) || HasNul(name.m_strLangTag)) return -1;
  }
  out.U8(static_cast<uint32_t>(m_vNames.size()));
  out.U8(m_ends.m_nON).U8(m_ends.m_nAN).U8(m_ends.m_nRN);
  for (const SingleName& name : m_vNames) {
    out.TerminatedText(name.m_strName).TerminatedText(name.m_strLangTag);
  }
  return out.BitsWritten();
}
