/*
 * Writes the word and prefix tables of the brand data and chooses the prefixes. BuildPrefixArray
 * gathers neighbouring words into buckets and gives each an entry with a count and a short
 * boundary text. The texts and their offsets are written separately, so both calls need the same
 * list in the same order, with nBase as the position of the first text.
 */
#include "common/stream/record_writer.h"
#include "plugin/pf_attr/brand_name_impl.h"
#include "plugin/pf_attr/brand_name_matching.h"

namespace {

using MatchWords = BrandNameImpl::MatchWords;

// The word after those that fill a bucket from `nFirst` on, or else the last one.
size_t EndOfFullBucket(const MatchWords& vWords, size_t nFirst, uint32_t nThreshold) {
  size_t nEnd = nFirst;
  uint64_t nSum = 0;
  // Takes at least one word, but never the last, which must remain available as a cut. Counts of
  // 3, 4, 5 and 1 with a threshold of 6 stop after 3 + 4 and return index 2.
  do {
    nSum += vWords[nEnd++].m_nMatch;
  } while (nSum < nThreshold && nEnd + 1 < vWords.size());
  return nEnd;
}

// Needs a word before nWord, so nWord must be at least 1.
size_t SharedWithPrevious(const MatchWords& vWords, size_t nWord) {
  return GetLongestPrefix(vWords[nWord - 1].m_text, vWords[nWord].m_text).size();
}

// Of the words after `nFirst`, up to `nLast`, the last that shares least with the one before it.
size_t BestCut(const MatchWords& vWords, size_t nFirst, size_t nLast) {
  size_t nBest = nLast;
  for (size_t nCut = nLast - 1; nCut > nFirst; --nCut) {
    if (SharedWithPrevious(vWords, nCut) < SharedWithPrevious(vWords, nBest)) nBest = nCut;
  }
  return nBest;
}

}  // namespace

int BrandNameImpl::WriteTable(OutputStream* pOut, const Words& vWords) {
  RecordWriter out(pOut);
  for (const std::string_view word : vWords) out.AlignedBytes(word.data(), word.size());
  return out.BytesWritten();
}

int BrandNameImpl::WriteTableOffset(OutputStream* pOut, const Words& vWords, uint32_t nBase) {
  RecordWriter out(pOut);
  out.Align();
  for (const std::string_view word : vWords) {
    // Each offset is nBase plus the sizes before it: words of 3 and 5 bytes at base 100 get 100
    // and 103.
    out.U32(nBase);
    nBase += static_cast<uint32_t>(word.size());
  }
  return out.BytesWritten();
}

int BrandNameImpl::WritePrefixTable(OutputStream* pOut, const MatchWords& vEntries) {
  Words vTexts;
  MatchWord2Word(vTexts, vEntries);
  return WriteTable(pOut, vTexts);
}

int BrandNameImpl::WritePrefixTableOffset(OutputStream* pOut, const MatchWords& vEntries,
                                          uint32_t nBase) {
  RecordWriter out(pOut);
  out.Align();
  for (const MatchWord& entry : vEntries) {
    out.U32(entry.m_nMatch).U32(nBase);
    nBase += static_cast<uint32_t>(entry.m_text.size());
  }
  return out.BytesWritten();
}

// Appends without clearing vWords first, and returns how many entries were added.
int BrandNameImpl::MatchWord2Word(Words& vWords, const MatchWords& vEntries) {
  for (const MatchWord& entry : vEntries) vWords.push_back(entry.m_text);
  return static_cast<int>(vEntries.size());
}

void BrandNameImpl::BuildPrefixArray(MatchWords& vEntries, const MatchWords& vWords,
                                     uint32_t nThreshold) {
  // The last word starts no bucket and is counted in no entry, so fewer than two words give no
  // entries.
  for (size_t nWord = 0; nWord + 1 < vWords.size();) {
    const size_t nCut = BestCut(vWords, nWord, EndOfFullBucket(vWords, nWord, nThreshold));
    // One byte more than the shared part is the shortest start that sets the cut word apart from
    // the one before it: after "apple", "apricot" shares "ap" and gives "apr".
    MatchWord entry{vWords[nCut].m_text.substr(0, SharedWithPrevious(vWords, nCut) + 1)};
    // The count covers the words before the cut, so the text marks where the bucket ends and not
    // what its words begin with.
    for (; nWord < nCut; ++nWord) entry.m_nMatch += vWords[nWord].m_nMatch;
    vEntries.push_back(entry);
  }
}
