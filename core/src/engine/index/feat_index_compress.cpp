/*
 * Cuts a run of postings into blocks and gets single feature indexes back out of them. Compress
 * takes block after block from the front of the run: FillData tries growing lengths and settles
 * the header, then EncodeBlock writes the residuals that this header calls for. UnPack restores
 * one element without decoding the others, because the fields of a block share one width. Writer
 * and reader must agree on the line, the bias and the order of the fields.
 */
#include "engine/index/feat_index_compress.h"

#include "common/bits/little_endian.h"
#include "engine/index/residuals.h"

namespace {

constexpr uint32_t kHeaderSize = sizeof(AttrIndex3rdLv);
constexpr uint32_t kElementsInHeader = 2;
// Equals the cost of the two-element block that FillData starts from: 16 header bytes are 128 bits
// for two. A third element brings this to at most (128 + 32) / 3, about 53, so it wins whenever
// the size allows.
constexpr double kWorstBitsPerElement = 64.0;

uint32_t ResidualBits(const AttrIndex3rdLv& header) {
  return header.Count() <= kElementsInHeader
             ? 0
             : header.Width() * (header.Count() - kElementsInHeader);
}

std::vector<BYTE> EncodeBlock(const AttrIndex3rdLv& header, const AttrIndexItem* pItems) {
  std::vector<BYTE> vBytes(header.TotalSize());
  StoreLittleEndian(vBytes.data(), header);
  BitStream out;
  out.SetWriteStream(vBytes.data() + kHeaderSize, header.TotalSize() - kHeaderSize);
  for (uint32_t i = 1; i + 1 < header.Count(); ++i) {
    out.WriteBits(header.GetEst(i) - pItems[i].m_nFeatIndex - static_cast<uint32_t>(header.m_nBias),
                  header.Width());
  }
  return vBytes;
}

}  // namespace

uint32_t AttrIndex3rdLv::TotalSize() const {
  return kHeaderSize + BytesForBits(ResidualBits(*this));
}

uint32_t FeatIndexCompress::UnPack(const AttrIndex3rdLv& header, const BYTE* pData,
                                   uint32_t nElement) {
  if (nElement == 0) return header.m_nFirst;
  if (nElement + 1 == header.Count()) return header.m_nLast;
  // For 10, 13, 14, 22 the slope is 4, the inner distances are 1 and 4, the bias is 1 and the
  // fields hold 0 and 3. Element 2 comes back as 10 + 8 - 1 - 3 = 14.
  return header.GetEst(nElement) - static_cast<uint32_t>(header.m_nBias) -
         ReadResidual(pData, header.TotalSize() - kHeaderSize, header.Width() * (nElement - 1),
                      header.Width());
}

void FeatIndexCompress::UnCompress(const AttrIndex3rdLv& header, const BYTE* pData,
                                   std::vector<uint32_t>& vIndexes) {
  for (uint32_t i = 0; i < header.Count(); ++i) vIndexes.push_back(UnPack(header, pData, i));
}

uint32_t FeatIndexCompress::Compress(const AttrIndexItem* pItems, uint32_t nCount,
                                     uint32_t nMaxBlockSize,
                                     std::vector<std::vector<BYTE>>& vBlocks) {
  uint32_t nLargest = 0;
  for (uint32_t nDone = 0; nDone < nCount;) {
    // Takes at least one item each time, so the loop ends.
    const AttrIndex3rdLv header = FillData(pItems + nDone, nCount - nDone, nMaxBlockSize);
    vBlocks.push_back(EncodeBlock(header, pItems + nDone));
    nLargest = std::max(nLargest, header.TotalSize());
    nDone += header.Count();
  }
  return nLargest;
}

AttrIndex3rdLv FeatIndexCompress::FillData(const AttrIndexItem* pItems, uint32_t nCount,
                                           uint32_t nMaxBlockSize) {
  const auto indexAt = [pItems](uint32_t i) { return pItems[i].m_nFeatIndex; };
  AttrIndex3rdLv best;
  best.SetShape(0, std::min(nCount, kElementsInHeader));
  best.m_nFirst = indexAt(0);
  best.m_nLast = indexAt(best.Count() - 1);

  double dBestCost = kWorstBitsPerElement;
  ResidualSpan span;
  const uint32_t nLongest = std::min(nCount, AttrIndex3rdLv::kMaxElements);
  for (uint32_t n = kElementsInHeader + 1; n <= nLongest; ++n) {
    AttrIndex3rdLv candidate = best;
    candidate.m_nLast = indexAt(n - 1);
    // Covers the inner elements only; the last one of this round becomes an inner one in the next.
    // The slope must be the one that GetEst works out for n elements.
    span.Cover(1, n - 1, (candidate.m_nLast - candidate.m_nFirst) / (n - 1), indexAt);
    candidate.m_nBias = static_cast<int32_t>(span.Bias());
    candidate.SetShape(span.Width(), n);
    // Keeps blocks strictly below the limit, except for the bare header of one or two elements,
    // which is taken whatever the limit.
    if (candidate.TotalSize() >= nMaxBlockSize) break;
    const double dCost =
        static_cast<double>(ResidualBits(candidate) + kHeaderSize * kBitsPerByte) / n;
    if (dCost < dBestCost) {
      dBestCost = dCost;
      best = candidate;
    }
  }
  return best;
}
