#include "plugin/common_attr/plain_multi_name.h"

namespace {

struct Header {
  uint32_t m_nNames = 0;
  NameSectionEnds m_ends;
};

// That of an empty list after a failure.
Header ReadHeader(BitCursor& in) {
  in.Align();
  const uint32_t nNames = in.U8();
  const NameSectionEnds ends = {in.U8(), in.U8(), in.U8()};
  if (ends.m_nON > ends.m_nAN || ends.m_nAN > ends.m_nRN || ends.m_nRN > nNames) in.Fail();
  return in.Ok() ? Header{nNames, ends} : Header{};
}

}  // namespace

int PlainMultiNameEncoding::Measure(RecordCursor& in) const {
  for (uint32_t nTexts = 2 * ReadHeader(in).m_nNames; nTexts > 0; --nTexts) in.TerminatedText();
  return in.BitsRead();
}

int PlainMultiName::Decode(RecordCursor& in) {
  const Header header = ReadHeader(in);
  m_ends = header.m_ends;
  m_vNames.resize(header.m_nNames);
  for (SingleName& name : m_vNames) {
    name.m_strName = in.TerminatedText();
    name.m_strLangTag = in.TerminatedText();
  }
  return in.BitsRead();
}
