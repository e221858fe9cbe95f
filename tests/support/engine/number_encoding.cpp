#include "support/engine/number_encoding.h"

#include <utility>

#include "engine/file/stored_data.h"
#include "engine/reader/record_cursor.h"
#include "support/sample_plugin/fixed_width_codec.h"

namespace test {
namespace {

constexpr char kName[] = "Number";
constexpr uint32_t kVersion = 0x03000000;
constexpr uint32_t kWidthBits = 6;

FeatureId ReadAddend(BitCursor& in) {
  return in.Flag() ? FeatureId{in.U16(), in.U32()} : FeatureId();
}

uint32_t ReadOwnNumber(BitCursor& in) { return in.Bits(in.Bits(kWidthBits)); }

class NumberValue : public Number {
 public:
  NumberValue(VeskReader* pReader, uint32_t nBase) : m_pReader(pReader), m_nBase(nBase) {}

  uint32_t Get() const override { return m_nValue; }
  int GetDecodeCount() const override { return m_nDecodeCount; }

  // The other feature is read halfway, which neither this value nor the cursor may notice.
  int FromVesk(FeatureId id, const BYTE* pBuf, FilePosition nPos, uint32_t nBitOffset) override {
    ++m_nDecodeCount;
    m_nValue = m_nBase;
    RecordCursor in(m_pReader, id, pBuf, nPos, nBitOffset);
    if (const FeatureId addend = ReadAddend(in); addend.IsValid()) {
      const auto* pOther = m_pReader->GetAttribute<Number>(addend, "A");
      if (!pOther) return -1;
      m_nValue += pOther->Get();
    }
    m_nValue += ReadOwnNumber(in);
    return in.BitsRead();
  }

  const char* TypeName() const override { return "Plain Number"; }
  bool FromKiv(const BYTE*, uint32_t) override { return false; }
  bool ToKiv(OutputStream*) const override { return false; }
  int ToVesk(OutputStream*) const override { return -1; }
  VESK_RESULT_CODE FromFeature(FeatureId) override { return VESK_NOT_SUPPORTED; }
  int GetRelevance(const char*) const override { return -1; }

 private:
  VeskReader* m_pReader;
  uint32_t m_nBase;
  uint32_t m_nValue = 0;
  int m_nDecodeCount = 0;
};

class NumberPlugin : public FixedWidthCodec {
 public:
  NumberPlugin() : FixedWidthCodec(0) {}

  const char* EncodingName() const override { return kName; }
  uint32_t EncodingVersion() const override { return kVersion; }
  AttrValue* CreateAttribute(VeskReader* pReader) override {
    return new NumberValue(pReader, m_nBase);
  }
  void DestroyAttribute(AttrValue* pValue) override { delete pValue; }

  int ReadCommonData(InputStream* pIn, uint32_t nOffset) override {
    return ReadStored(*pIn, nOffset, m_nBase) ? 1 : -1;
  }

  int BitSize(VeskReader* pReader, FeatureId id, const BYTE* pBuf, FilePosition nPos,
              uint32_t nBitOffset) override {
    RecordCursor in(pReader, id, pBuf, nPos, nBitOffset);
    ReadAddend(in);
    ReadOwnNumber(in);
    return in.BitsRead();
  }

 private:
  uint8_t m_nBase = 0;
};

}  // namespace

NumberDataset::NumberDataset(const CacheSizes& caches) : TestDataset(caches) {
  Register<NumberPlugin>();
}

AttributeSpec NumberAttribute(std::string strName) {
  return {std::move(strName), kName, kVersion, {0}};
}

BitWriter EncodeNumber(uint32_t nNumber, FeatureId addend) {
  BitWriter out;
  out.Flag(addend.IsValid());
  if (addend.IsValid()) out.Id(addend);
  const uint32_t nWidth = SignificantBits(nNumber);
  return out.Bits(nWidth, kWidthBits).Bits(nNumber, nWidth);
}

BitWriter EncodeBadNumber() { return BitWriter().Flag(false).Bits(63, kWidthBits); }

FeatureId AddNumbers(MapWriter& map, const std::string& strType,
                     const std::vector<std::string>& vAttributes, uint32_t nFirstValue) {
  SetWriter& set = map.AddSet({strType});
  const uint32_t nFeature = set.AddFeature(BinPoint(1, 1));
  for (const std::string& strName : vAttributes) {
    set.Put(nFeature, set.AddAttribute(NumberAttribute(strName)), EncodeNumber(nFirstValue++));
  }
  return set.Id(nFeature);
}

std::optional<uint32_t> ReadNumber(const VeskReader& reader, FeatureId id,
                                   const char* szAttribute) {
  const int nKey = reader.GetAttrId(reader.GetFeatType(id), szAttribute);
  const auto* pValue = reader.GetAttribute<Number>(id, nKey);
  return pValue ? std::optional(pValue->Get()) : std::nullopt;
}

}  // namespace test
