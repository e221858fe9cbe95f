#include "support/engine/attribute_index_writer.h"

#include <algorithm>

#include "engine/index/attribute_index.h"
#include "support/engine/stored_bytes.h"

namespace test {
namespace {

struct KeyPostings {
  uint32_t m_nKey;
  std::vector<AttrIndexItem> m_vItems;
};

std::vector<KeyPostings> GroupByKey(std::vector<Posting> vPostings) {
  const auto order = [](const Posting& p) { return uint64_t{p.m_nAttrKey} << 32 | p.m_nFeatIndex; };
  std::sort(vPostings.begin(), vPostings.end(),
            [&](const Posting& a, const Posting& b) { return order(a) < order(b); });
  std::vector<KeyPostings> vKeys;
  for (const Posting& posting : vPostings) {
    if (vKeys.empty() || vKeys.back().m_nKey != posting.m_nAttrKey) {
      vKeys.push_back({posting.m_nAttrKey, {}});
    }
    std::vector<AttrIndexItem>& vItems = vKeys.back().m_vItems;
    if (vItems.empty() || vItems.back().m_nFeatIndex != posting.m_nFeatIndex) {
      vItems.push_back({posting.m_nSpatialKey, posting.m_nFeatIndex});
    }
  }
  return vKeys;
}

class IndexWriter {
 public:
  IndexWriter(const AttributeIndexLayout& layout, FilePosition nOffset)
      : m_layout(layout), m_nOffset(nOffset) {}

  Bytes Write(const std::vector<KeyPostings>& vKeys) {
    const auto nKeys = static_cast<uint32_t>(vKeys.size());
    if (m_layout.m_nKeysPerBlock == 0) {
      Append(m_bytes, AttrIndexHeader{nKeys, {}});
      WriteKeys(vKeys.data(), nKeys);
    } else {
      WriteWithZeroLevel(vKeys.data(), nKeys);
    }
    return std::move(m_bytes);
  }

 private:
  template <class Entry>
  size_t Reserve(size_t nCount) {
    const size_t nAt = m_bytes.size();
    m_bytes.resize(nAt + nCount * sizeof(Entry));
    return nAt;
  }

  template <class Entry>
  void FillIn(size_t nTableAt, size_t nEntry, const Entry& entry) {
    StoreLittleEndian(&m_bytes[nTableAt + nEntry * sizeof entry], entry);
  }

  FilePosition Here() const { return EndOf(m_bytes, m_nOffset); }

  void WriteWithZeroLevel(const KeyPostings* pKeys, uint32_t nKeys) {
    const uint32_t nPerBlock = m_layout.m_nKeysPerBlock;
    const uint32_t nBlocks = nKeys / nPerBlock + (nKeys % nPerBlock != 0);
    Append(m_bytes, AttrIndexHeader{nBlocks, {}});
    const size_t nTableAt = Reserve<AttrIndexZeroLevelItem>(nBlocks);
    for (uint32_t i = 0; i < nBlocks; ++i) {
      const KeyPostings* pFirst = pKeys + i * nPerBlock;
      const uint32_t nCount = std::min(nPerBlock, nKeys - i * nPerBlock);
      FillIn(nTableAt, i,
             AttrIndexZeroLevelItem{pFirst->m_nKey, pFirst[nCount - 1].m_nKey, Here()});
      Append(m_bytes, nCount);
      WriteKeys(pFirst, nCount);
    }
  }

  void WriteKeys(const KeyPostings* pKeys, uint32_t nKeys) {
    const size_t nTableAt = Reserve<AttrIndex1stLevelItem>(nKeys);
    for (uint32_t i = 0; i < nKeys; ++i) {
      FillIn(nTableAt, i, AttrIndex1stLevelItem{pKeys[i].m_nKey, Here()});
      WritePostings(pKeys[i].m_vItems);
    }
  }

  void WritePostings(const std::vector<AttrIndexItem>& vItems) {
    std::vector<Bytes> vBlocks;
    FeatIndexCompress::Compress(vItems.data(), static_cast<uint32_t>(vItems.size()),
                                m_layout.m_nMaxPostingBlockSize, vBlocks);
    Append(m_bytes, static_cast<uint32_t>(vBlocks.size()));
    const size_t nTableAt = Reserve<AttrIndex2ndLevelItem>(vBlocks.size());
    size_t nFirst = 0;
    for (size_t i = 0; i < vBlocks.size(); ++i) {
      const size_t nEnd = nFirst + LoadLittleEndian<AttrIndex3rdLv>(vBlocks[i].data()).Count();
      FillIn(nTableAt, i,
             AttrIndex2ndLevelItem{vItems[nFirst].m_nSpatialKey, vItems[nEnd - 1].m_nSpatialKey,
                                   Here()});
      m_bytes.insert(m_bytes.end(), vBlocks[i].begin(), vBlocks[i].end());
      nFirst = nEnd;
    }
  }

  AttributeIndexLayout m_layout;
  FilePosition m_nOffset;
  Bytes m_bytes;
};

}  // namespace

Bytes WriteAttributeIndex(std::vector<Posting> vPostings, const AttributeIndexLayout& layout,
                          FilePosition nOffset) {
  return IndexWriter(layout, nOffset).Write(GroupByKey(std::move(vPostings)));
}

}  // namespace test
