/*
 * Decodes names made of tokens, each led by a flag: set for a spelled-out UTF-8 character, clear
 * for the number of a dictionary word. An empty token ends the name. Read and Skip share Parse and
 * differ only in the length limit and in what they do with the tokens.
 */
#include "plugin/common_attr/dictionary_name_decoder.h"

#include <algorithm>
#include <utility>

#include "common/text/characters.h"
#include "plugin/common_attr/token_name_decoder.h"

namespace {

bool AreTerminatedWords(const std::vector<uint32_t>& vOffsets, const std::vector<char>& vText) {
  if (vOffsets.empty()) return true;
  // One NUL at or after the highest offset ends every word, since lower offsets reach it at the
  // latest. An offset beyond the text finds none and is refused.
  const uint32_t nLastWord = *std::max_element(vOffsets.begin(), vOffsets.end());
  return std::string_view(vText.data(), vText.size()).find('\0', nLastWord) !=
         std::string_view::npos;
}

}  // namespace

void DictionaryNameDecoder::Load(CommonDataReader& in, std::vector<uint32_t> vWordOffsets,
                                 uint32_t nCodeBytes, uint32_t nDictionaryBytes) {
  // Cleared first and set only on success, so after a failed load every word number is out of
  // range.
  m_vWordOffsets.clear();
  m_wordNumbers.Load(in, nCodeBytes);
  m_vDictionary = in.Array<char>(nDictionaryBytes);
  if (!AreTerminatedWords(vWordOffsets, m_vDictionary)) in.Fail();
  if (in.Ok()) m_vWordOffsets = std::move(vWordOffsets);
}

std::string_view DictionaryNameDecoder::GetWordInDictionary(BitCursor& in) const {
  const uint16_t nWord = m_wordNumbers->Read(in);
  if (nWord >= m_vWordOffsets.size()) in.Fail();
  return in.Ok() ? &m_vDictionary[m_vWordOffsets[nWord]] : "";
}

std::string_view DictionaryNameDecoder::GetUtf8Char(BitCursor& in, CharBuffer& buffer) {
  const uint8_t nLead = in.U8();
  // A zero lead byte is the end mark; the empty view stops Parse.
  if (nLead == 0) return {};
  const size_t nLength = Utf8CharLength(nLead);
  buffer[0] = static_cast<char>(nLead);
  for (size_t i = 1; i < nLength; ++i) buffer[i] = static_cast<char>(in.U8());
  return {buffer.data(), nLength};
}

template <class Append>
bool DictionaryNameDecoder::Parse(BitCursor& in, size_t nMaxBytes, Append append) const {
  CharBuffer buffer;
  for (size_t nLength = 0;;) {
    const std::string_view token = in.Flag() ? GetUtf8Char(in, buffer) : GetWordInDictionary(in);
    nLength += token.size();
    // Checked before appending, so a name never grows past the limit. Tokens already appended stay
    // in it on failure.
    if (nLength > nMaxBytes) in.Fail();
    if (token.empty() || !in.Ok()) return in.Ok();
    append(token);
  }
}

bool DictionaryNameDecoder::Read(BitCursor& in, std::string& strName) const {
  strName.clear();
  return Parse(in, TokenNameDecoder::kMaxNameBytes,
               [&](std::string_view token) { strName += token; });
}

// Every token takes at least its flag, so the end of the record bounds the work.
bool DictionaryNameDecoder::Skip(BitCursor& in) const {
  return Parse(in, SIZE_MAX, [](std::string_view) {});
}
