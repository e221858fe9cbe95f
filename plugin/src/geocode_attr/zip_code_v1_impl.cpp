/*
 * Uses the number of a zip code in the trie m_codes as its key: a stored code takes its first
 * match, a query the whole range until keys is full.
 */
#include "plugin/geocode_attr/zip_code_v1_impl.h"

#include "plugin/base/load_trie.h"

VESK_RESULT_CODE ZipCodeV1Impl::Initialize() {
  m_codes.Close();
  return VESK_OK;
}

int ZipCodeV1Impl::Load(CommonDataReader& in) {
  m_codes.Close();
  // With size 0 no trie is read and m_codes stays closed.
  if (const uint32_t nBytes = in.U32(); nBytes > 0) LoadTrie(in, nBytes, m_codes);
  return in.BytesRead();
}

void ZipCodeV1Impl::AddStoredKey(std::string_view code, IndexKeys& keys) const {
  const MatchRange matches = m_codes.GetMatchRange(code);
  if (!matches.IsEmpty()) keys.AddOnce(matches.nFirst);
}

void ZipCodeV1Impl::AddQueryKeys(std::string_view text, IndexKeys& keys) const {
  const MatchRange matches = m_codes.GetMatchRange(text);
  for (uint32_t nKey = matches.nFirst; nKey <= matches.nLast && !keys.IsFull(); ++nKey) {
    keys.AddOnce(nKey);
  }
}
