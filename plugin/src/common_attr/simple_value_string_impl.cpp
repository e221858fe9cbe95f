/*
 * Holds a fixed-size block of bytes, copied bit for bit to and from records and shown as KIV text
 * up to its first zero byte.
 */
#include "plugin/common_attr/simple_value_string_impl.h"

#include <algorithm>

#include "common/stream/record_writer.h"
#include "plugin/base/value_text.h"

int SimpleValue::Decode(RecordCursor& in) {
  in.CopyBits(m_aBytes.data(), kBits);
  return in.BitsRead();
}

int SimpleValue::ToVesk(OutputStream* pOut) const {
  return RecordWriter(pOut).CopyBits(m_aBytes.data(), kBits).BitsWritten();
}

bool SimpleValue::FromKiv(const BYTE* pText, uint32_t nLength) {
  if (!pText) return false;
  // Clearing first pads short text with zeros; longer text is cut at `kValueBytes`.
  m_aBytes = {};
  std::copy_n(pText, std::min(nLength, kValueBytes), m_aBytes.begin());
  return true;
}

bool SimpleValue::ToKiv(OutputStream* pOut) const {
  return WriteKivText(pOut, {m_aBytes.begin(), std::find(m_aBytes.begin(), m_aBytes.end(), 0)});
}
