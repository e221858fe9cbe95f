/*
 * Decodes names laid out as a header, then the keys of all words, then the text of the literal
 * words. Because the literals follow the whole key list, ReadCode gathers the keys first and Read
 * joins the words in a second pass. Skip walks the same layout without building text. Decode and
 * BitSize run the two on a cursor that ends at pEnd and return the bits read.
 */
#include "utility/name_toolkit/road_name_decoder.h"

#include <boost/container/small_vector.hpp>

#include "common/kiv/kiv_symbol.h"
#include "utility/codec/code_cursor.h"
#include "utility/codec/vstring.h"
#include "utility/name_toolkit/name_limits.h"

namespace {

template <class Decoder>
bool BindIfPresent(Decoder& decoder, const ResourcePiece& table) {
  // A missing table counts as success and leaves the decoder in the state it had.
  return table.IsEmpty() || decoder.Init(table.GetData(), table.GetLength());
}

}  // namespace

// What precedes the literal words of a name.
struct RoadNameDecoder::Code {
  // Up to 16 keys are held without a heap allocation.
  boost::container::small_vector<uint32_t, 16> vKeys;
  // Index of the word that gets a hyphen before it instead of a space. With 0 there is no hyphen,
  // since nothing is written before the first word.
  size_t nHyphenIndex = 0;
};

bool RoadNameDecoder::Init(const RoadNameCodecParam& param) {
  // Tables missing from the new parameters aren't opened below, so what an earlier call opened has
  // to be cleared here.
  m_wordTrie.Close();
  m_keyDecoder.Reset();
  m_headerDecoder.Reset();
  m_param = param;

  // The header decoder comes last, because without it nothing is decoded.
  const ResourcePiece& wordTrie = m_param.GetWordTrieResource();
  return (wordTrie.IsEmpty() || m_wordTrie.Open(wordTrie)) &&
         BindIfPresent(m_keyDecoder, m_param.GetKeyCoderResource()) &&
         BindIfPresent(m_headerDecoder, m_param.GetHeaderCoderResource());
}

void RoadNameDecoder::ReadCode(BitCursor& in, Code& code) const {
  const RoadNameCodecParam::CodeHeader header = m_headerDecoder.Read(in);
  // Failing the cursor keeps the loop below from running on an oversized count.
  if (header.nWordCount > kMaxNameWords) in.Fail();

  code.nHyphenIndex = header.nHyphenIndex;
  while (in.Ok() && code.vKeys.size() < header.nWordCount) {
    // The value is stored even if this read fails the cursor. Read tests the cursor before it uses
    // a key.
    code.vKeys.push_back(static_cast<uint32_t>(m_keyDecoder.Read(in)));
  }
}

bool RoadNameDecoder::Read(BitCursor& in, std::string& strName) const {
  strName.clear();
  Code code;
  ReadCode(in, code);
  for (size_t i = 0; i < code.vKeys.size() && in.Ok(); ++i) {
    if (i > 0) {
      // With nHyphenIndex 2, the words A, B and C give "A B-C".
      strName +=
          i == code.nHyphenIndex ? KivSymbol::CHAR_DELIM_MINUS : KivSymbol::CHAR_NEW_DELIM_SPACE;
    }
    if (IsLiteral(code.vKeys[i])) {
      VString::Append(in, strName);
    } else if (!m_wordTrie.GetWord(strName, code.vKeys[i])) {
      in.Fail();
    }
  }
  return in.Ok();
}

bool RoadNameDecoder::Skip(BitCursor& in) const {
  // However many words the header gives, the name has a size. Only its literals are counted, so a
  // word whose key takes no bits costs a step.
  const RoadNameCodecParam::CodeHeader header = m_headerDecoder.Read(in);
  uint32_t nLiterals = 0;
  for (uint32_t i = 0; i < header.nWordCount && in.Ok(); ++i) {
    nLiterals += IsLiteral(static_cast<uint32_t>(m_keyDecoder.Read(in)));
  }
  // The literal texts start only behind the last key, so they are skipped in a loop of their own.
  for (uint32_t i = 0; i < nLiterals && in.Ok(); ++i) VString::Skip(in);
  return in.Ok();
}

int RoadNameDecoder::Decode(const BYTE* pData, uint32_t nBitOffset, std::string& strName,
                            const BYTE* pEnd) const {
  BitCursor in = EndedCodeCursor(pData, nBitOffset, pEnd);
  Read(in, strName);
  return in.BitsRead();
}

int RoadNameDecoder::BitSize(const BYTE* pData, uint32_t nBitOffset, const BYTE* pEnd) const {
  BitCursor in = EndedCodeCursor(pData, nBitOffset, pEnd);
  Skip(in);
  return in.BitsRead();
}
