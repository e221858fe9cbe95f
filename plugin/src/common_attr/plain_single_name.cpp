/*
 * Stores one name as two terminated texts, the name and then its language tag; measuring and
 * decoding share `Parse`, so they read the same fields.
 */
#include "plugin/common_attr/plain_single_name.h"

#include "common/stream/record_writer.h"
#include "plugin/base/value_text.h"

namespace {

struct StoredName {
  std::string_view m_name;
  std::string_view m_langTag;
};

// The braces fix the order of the two reads from left to right, which the arguments of a plain
// call would not.
StoredName Parse(BitCursor& in) { return {in.TerminatedText(), in.TerminatedText()}; }

}  // namespace

int PlainSingleNameEncoding::Measure(RecordCursor& in) const {
  Parse(in);
  return in.BitsRead();
}

int PlainSingleName::Decode(RecordCursor& in) {
  const StoredName stored = Parse(in);
  m_name.m_strName = stored.m_name;
  m_name.m_strLangTag = stored.m_langTag;
  return in.BitsRead();
}

int PlainSingleName::ToVesk(OutputStream* pOut) const {
  RecordWriter out(pOut);
  out.Align();
  // A NUL inside a text would end it early when read back, so it is refused before either text is
  // written.
  if (m_name.m_strName.empty() || HasNul(m_name.m_strName) || HasNul(m_name.m_strLangTag)) {
    return -1;
  }
  return out.TerminatedText(m_name.m_strName).TerminatedText(m_name.m_strLangTag).BitsWritten();
}

bool PlainSingleName::FromKiv(const BYTE* pText, uint32_t nLength) {
  const std::string_view text = KivText(pText, nLength);
  if (text.empty()) return false;
  m_name.FromString(text);
  return true;
}
