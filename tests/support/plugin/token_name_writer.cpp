/*
 * Splits names into tokens and codes each as a pool word or as single characters. The constructor
 * counts the tokens, fills the pool and then builds both Huffman tables, so Write can code the
 * names that were counted.
 */
#include "support/plugin/token_name_writer.h"

namespace test {
namespace {

constexpr char kBlank = ' ';

// Each token but the last ends with a blank. The last one may be empty.
std::vector<std::string_view> TokensOf(std::string_view name) {
  // "N Main St" gives "N ", "Main " and "St". The blank belongs to the token, so "Main " and
  // "Main" are different words.
  std::vector<std::string_view> vTokens;
  for (size_t nBlank = 0; (nBlank = name.find(kBlank)) != std::string_view::npos;) {
    vTokens.push_back(name.substr(0, nBlank + 1));
    name.remove_prefix(nBlank + 1);
  }
  vTokens.push_back(name);
  return vTokens;
}

// The characters of a token that is no word of the pool.
Bytes Spelling(std::string_view token) {
  Bytes characters = ToBytes(token);
  // A blank ends a spelled token by itself; the last token of a name needs a zero instead, and an
  // empty one is that zero alone.
  if (token.empty() || token.back() != kBlank) characters.push_back(0);
  return characters;
}

Bytes StoredNumber(uint16_t nWord) { return BitWriter().U16(nWord).Data(); }

}  // namespace

TokenNameWriter::TokenNameWriter(const std::vector<std::string>& vNames) {
  std::map<std::string_view, uint64_t> tokenCounts;
  for (const std::string& strName : vNames) {
    for (const std::string_view token : TokensOf(strName)) ++tokenCounts[token];
  }

  std::map<Bytes, uint64_t> wordCounts;
  std::map<Bytes, uint64_t> characterCounts = {{{0}, 1}, {{kBlank}, 1}};
  for (const auto& [token, nCount] : tokenCounts) {
    // The limit keeps word numbers and the word count within 16 bits. Repeated tokens beyond it
    // are spelled out, with their full count as weight.
    if (nCount > 1 && !token.empty() && WordCount() < UINT16_MAX) {
      wordCounts[StoredNumber(AddWord(token))] = nCount;
    } else {
      for (const BYTE nCharacter : Spelling(token)) characterCounts[{nCharacter}] += nCount;
    }
  }
  // Keeps the pool from being empty when no token repeats.
  if (wordCounts.empty()) wordCounts[StoredNumber(AddWord("STREET"))] = 1;

  m_characters.emplace(characterCounts, sizeof(char), false);
  m_words.emplace(wordCounts, sizeof(uint16_t), false);
}

uint16_t TokenNameWriter::AddWord(std::string_view word) {
  // The number and the offset are both taken before the word is added, so they point at its start.
  const auto nWord = static_cast<uint16_t>(WordCount());
  m_wordNumbers.emplace(word, nWord);
  m_offsets.U32(m_pool.Data().size());
  m_pool.TerminatedText(word);
  return nWord;
}

BitWriter& TokenNameWriter::Write(BitWriter& out, std::string_view name) const {
  for (const std::string_view token : TokensOf(name)) {
    if (const auto it = m_wordNumbers.find(token); it != m_wordNumbers.end()) {
      // The flag goes out before the code: false for a pool word, true for spelled characters.
      m_words->Write(out.Flag(false), StoredNumber(it->second));
      continue;
    }
    out.Flag(true);
    for (const BYTE nCharacter : Spelling(token)) m_characters->Write(out, {nCharacter});
  }
  return out;
}

}  // namespace test
