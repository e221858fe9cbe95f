// Codes names for TokenNameDecoder. Made from all the names that will be written, it gives the
// sections of the common data and the codes for the records. Words that occur more than once go
// into the pool; the others are spelled out.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/utility/code_writers.h"

namespace test {

class TokenNameWriter {
 public:
  // Names that repeat are given that often.
  explicit TokenNameWriter(const std::vector<std::string>& vNames);

  // At least 1.
  uint32_t WordCount() const { return static_cast<uint32_t>(m_wordNumbers.size()); }
  const Bytes& WordOffsets() const { return m_offsets.Data(); }
  const Bytes& CharacterTable() const { return m_characters->Table(); }
  const Bytes& WordTable() const { return m_words->Table(); }
  const Bytes& WordPool() const { return m_pool.Data(); }

  BitWriter& Write(BitWriter& out, std::string_view name) const;

 private:
  uint16_t AddWord(std::string_view word);

  std::map<std::string, uint16_t, std::less<>> m_wordNumbers;
  BitWriter m_offsets;
  BitWriter m_pool;
  std::optional<RawHuffmanWriter> m_characters;
  std::optional<RawHuffmanWriter> m_words;
};

}  // namespace test
