// The common data of the plain route encodings: a count, then the distinct combined words, to which
// records refer by index. Once loaded it may be read by any number of threads.
#pragma once

#include <map>
#include <vector>

#include "common/route/combined_attrs.h"
#include "common/stream/record_writer.h"
#include "plugin/base/common_data_reader.h"

template <class Word>
class CombinedWordTable {
 public:
  // Null for an index beyond the table.
  const Word* Find(uint32_t nIndex) const {
    return nIndex < m_vWords.size() ? &m_vWords[nIndex] : nullptr;
  }

  // Both give the number of bytes, or -1.
  int Load(CommonDataReader& in) {
    m_indexes.clear();
    m_vWords = in.Array<Word>(in.U32());
    return in.BytesRead();
  }
  int Write(OutputStream* pOut) const {
    RecordWriter out(pOut);
    out.Align().U32(static_cast<uint32_t>(m_vWords.size()));
    return out.AlignedBytes(m_vWords.data(), m_vWords.size() * sizeof(Word)).BytesWritten();
  }

  // Appends a word unless it was added before.
  void Add(const Word& word) {
    if (m_indexes.emplace(word, static_cast<int>(m_vWords.size())).second) m_vWords.push_back(word);
  }

  // -1 for a word that was not added.
  int IndexOf(const Word& word) const {
    const auto it = m_indexes.find(word);
    return it == m_indexes.end() ? -1 : it->second;
  }

 private:
  std::vector<Word> m_vWords;
  std::map<Word, int, BaseEdgeCombinedAttrsCmp> m_indexes;
};
