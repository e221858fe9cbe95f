#include "plugin/pf_attr/multi_brand_name_v3_impl.h"

#include "common/text/utf8_case.h"
#include "plugin/base/load_trie.h"
#include "plugin/base/value_text.h"
#include "plugin/pf_attr/brand_index.h"
#include "plugin/pf_attr/brand_name_matching.h"
#include "utility/text/common_string_util.h"

namespace {

std::vector<std::string> IndexWords(std::string_view text) {
  std::string strWords = PlainWords(text);
  std::vector<std::string> vWords;
  CommonStringUtil::_SplitBySpace(ToUpperUTF8(strWords.data()), vWords);
  return vWords;
}

}  // namespace

VESK_RESULT_CODE MultiBrandNameV3Impl::Initialize() {
  m_words.Close();
  return VESK_OK;
}

int MultiBrandNameV3Impl::Load(CommonDataReader& in) {
  LoadTrie(in, in.U32(), m_words);
  return in.BytesRead();
}

int MultiBrandNameV3Impl::KeysForAttribute(VeskReader* pReader, FeatureId id, uint32_t* pKeys) {
  const FiledTexts texts = AllBrandTexts(pReader, id);
  if (!texts) return -1;
  IndexKeys keys(pKeys);
  for (const std::string& strName : *texts) {
    for (const std::string& strWord : IndexWords(strName)) {
      const MatchRange matches = m_words.GetMatchRange(strWord);
      if (!matches.IsEmpty() && !keys.Add(matches.nFirst)) return -1;
    }
  }
  return keys.Count();
}

int MultiBrandNameV3Impl::KeysForQuery(const char* szText, uint32_t* pKeys) {
  IndexKeys keys(pKeys);
  for (const std::string& strWord : IndexWords(TextOrEmpty(szText))) {
    const MatchRange matches = m_words.GetMatchRange(strWord);
    for (uint32_t nKey = matches.nFirst; nKey <= matches.nLast; ++nKey) {
      if (!keys.Add(nKey)) return keys.Count();
    }
  }
  return keys.Count();
}
