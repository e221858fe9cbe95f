/*
 * Rebuilds a name from a stream of tokens, where a clear flag leads a whole word from a shared
 * pool and a set flag leads a run of single characters. `Read` and `Skip` both go through `Parse`
 * and differ only in the length limit and in what they do with the text.
 */
#include "plugin/common_attr/token_name_decoder.h"

#include <algorithm>
#include <utility>

#include "plugin/base/value_text.h"

namespace {

constexpr char kBlank = ' ';

// The offsets do not tell where the last word ends, so the pool is read up to that word and then
// on to its terminator. With offsets 0, 4 and 9, nine bytes are read first, then the word at 9.
std::string ReadPool(CommonDataReader& in, const std::vector<uint32_t>& vWordOffsets) {
  if (vWordOffsets.empty()) return {};
  const std::vector<char> vBeforeLastWord = in.Array<char>(vWordOffsets.back());
  std::string strPool(vBeforeLastWord.begin(), vBeforeLastWord.end());
  strPool += in.TerminatedText();
  // An offset equal to the size passes, as it points at the NUL that `c_str()` adds and gives an
  // empty word.
  if (*std::max_element(vWordOffsets.begin(), vWordOffsets.end()) > strPool.size()) in.Fail();
  return strPool;
}

}  // namespace

void TokenNameDecoder::LoadPool(CommonDataReader& in, std::vector<uint32_t> vWordOffsets) {
  m_strPool = ReadPool(in, vWordOffsets);
  m_vWordOffsets = std::move(vWordOffsets);
  if (!in.Ok()) Reset();
}

void TokenNameDecoder::Reset() {
  m_characters.Reset();
  m_wordNumbers.Reset();
  m_vWordOffsets.clear();
  m_strPool.clear();
}

const char* TokenNameDecoder::GetWord(BitCursor& in) const {
  const uint16_t nWord = m_wordNumbers->Read(in);
  if (nWord >= m_vWordOffsets.size()) in.Fail();
  // A failed code read also gives null here, so an offset is used only for a number in range.
  return in.Ok() ? m_strPool.c_str() + m_vWordOffsets[nWord] : nullptr;
}

char TokenNameDecoder::GetChar(BitCursor& in) const {
  char c = '\0';
  m_characters->ReadOrCatchAll(in, c);
  return c;
}

template <class Append>
bool TokenNameDecoder::Parse(BitCursor& in, size_t nMaxBytes, Append append) const {
  size_t nLength = 0;
  // A blank at the end means that the name goes on, so starting with one lets the first token in.
  // The words "MAIN " and "ST" give "MAIN ST", and the T ends the name.
  char cLast = kBlank;
  const auto add = [&](std::string_view text) {
    nLength += text.size();
    if (nLength > nMaxBytes) in.Fail();
    // Failure, empty text and a final NUL all set this to zero, which appends nothing and ends
    // both loops.
    cLast = in.Ok() && !text.empty() ? text.back() : '\0';
    if (cLast != '\0') append(text);
  };
  while (cLast == kBlank) {
    if (!in.Flag()) {
      add(TextOrEmpty(GetWord(in)));
      continue;
    }
    do {
      const uint32_t nBefore = in.Position();
      const char c = GetChar(in);
      add({&c, 1});
      // A code of no bits that goes on with the run would go on for ever.
      if (in.Position() == nBefore && cLast != kBlank && cLast != '\0') in.Fail();
    } while (cLast != kBlank && cLast != '\0');
  }
  return in.Ok();
}

bool TokenNameDecoder::Read(BitCursor& in, std::string& strName) const {
  strName.clear();
  return Parse(in, kMaxNameBytes, [&](std::string_view text) { strName += text; });
}

// Every token takes at least its flag, so the end of the record bounds the work.
bool TokenNameDecoder::Skip(BitCursor& in) const {
  return Parse(in, SIZE_MAX, [](std::string_view) {});
}
