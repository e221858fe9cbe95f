/*
 * Decodes names stored as a run of keys up to an end key, where a key stands for a word of the
 * trie or announces literal text right behind it. Read and Skip take their keys from ReadKey, and
 * only Read limits the number of words. Decode and BitSize run them on a cursor that ends at pEnd
 * and return the bits read.
 */
#include "utility/name_toolkit/decoder.h"

#include "utility/codec/code_cursor.h"
#include "utility/codec/vstring.h"
#include "utility/name_toolkit/name_limits.h"

namespace NameToolkit {

bool Decoder::Init(const CoderParam& param) {
  m_keyDecoder.Reset();
  m_param = param;
  return m_wordTrie.Open(m_param.m_wordTrie) &&
         m_keyDecoder.Init(m_param.m_keyCoder.GetData(), m_param.m_keyCoder.GetLength());
}

bool Decoder::ReadKey(BitCursor& in, uint32_t nWordsBefore, uint32_t nMaxWords,
                      uint32_t& nKey) const {
  const uint32_t nStart = in.Position();
  const int32_t nValue = m_keyDecoder.Read(in);
  // The end key returns false without failing the cursor, which is how the callers tell a finished
  // name from a broken one.
  if (nValue == kEndKey) return false;
  nKey = static_cast<uint32_t>(nValue);
  // A key that takes no bits is the table's only one, so the name would never end.
  const bool bEndless = in.Position() == nStart;
  // The word limit is tested after the end key, so a name of exactly nMaxWords words is accepted.
  if (nValue < 0 || nKey > m_wordTrie.GetWordCount() || bEndless || nWordsBefore == nMaxWords) {
    in.Fail();
  }
  return in.Ok();
}

bool Decoder::Read(BitCursor& in, std::string& strName) const {
  strName.clear();
  if (m_param.m_nMaxCodeBits == 0) return in.Ok();
  for (uint32_t i = 0, nKey = 0; ReadKey(in, i, kMaxNameWords, nKey); ++i) {
    if (!strName.empty()) strName += ' ';
    if (IsLiteral(nKey)) {
      VString::Append(in, strName);
    } else if (!m_wordTrie.GetWord(strName, nKey)) {
      in.Fail();
    }
  }
  // Drops the words decoded before a failure, so the caller gets a whole name or an empty one.
  if (!in.Ok()) strName.clear();
  return in.Ok();
}

// Every key takes bits, so the end of the data bounds the work.
bool Decoder::Skip(BitCursor& in) const {
  for (uint32_t i = 0, nKey = 0; ReadKey(in, i, UINT32_MAX, nKey); ++i) {
    if (IsLiteral(nKey)) VString::Skip(in);
  }
  return in.Ok();
}

int Decoder::Decode(const BYTE* pData, int nBitOffset, std::string& strName,
                    const BYTE* pEnd) const {
  BitCursor in = EndedCodeCursor(pData, nBitOffset, pEnd);
  Read(in, strName);
  return in.BitsRead();
}

int Decoder::BitSize(const BYTE* pData, int nBitOffset, const BYTE* pEnd) const {
  BitCursor in = EndedCodeCursor(pData, nBitOffset, pEnd);
  Skip(in);
  return in.BitsRead();
}

}  // namespace NameToolkit
