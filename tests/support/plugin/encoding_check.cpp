#include "support/plugin/encoding_check.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <vector>

#include "common/stream/text_output_stream.h"
#include "common/stream/vesk_memory_file.h"
#include "engine/reader/vesk_reader_impl.h"
#include "plugin/common_attr/single_name_v3_impl.h"
#include "support/common/fuzz_seeds.h"
#include "support/common/memory_input_stream.h"

namespace test {
namespace {

constexpr uint32_t kLeadBits = 3;
constexpr FilePosition kCommonDataOffset = 5;
// Long data is cut at about this many places, not at all of them.
constexpr size_t kMaxCuts = 300;
constexpr char kNameBehind[] = "Elm";
// Stored behind a value in turn, in place of the padding that ends its record. A value that looks
// beyond its end reads something different behind each.
const Bytes kTails[] = {Bytes(16, 0x00),
                        Bytes(16, 0xFF),
                        {0x94, 0xB5, 0x0C, 0xC0, 0xF0, 0x03, 0x5A, 0x21, 0xE7, 0x68, 0x3D, 0xB2,
                         0x0F, 0x96, 0x4C, 0xA1}};

// Stands before the value under test, to give it an odd offset.
class Lead : public EncodedValue<AttrValue> {
 public:
  static constexpr char kTypeName[] = "Lead";
  using EncodedValue::EncodedValue;
  const char* TypeName() const override { return kTypeName; }

 private:
  int Decode(RecordCursor& in) override { return in.Skip(kLeadBits) ? in.BitsRead() : -1; }
};

class LeadImpl : public Encoding<LeadImpl, Lead, FixedWidth<kLeadBits>> {
 public:
  static constexpr EncodingId kId{"Lead", 0x03000000};
};

BitWriter LeadBits() { return BitWriter().Bits(0b101, kLeadBits); }

Bytes ClosedBytes(VeskMemoryFile& file) {
  file.ByteAlign();
  return {file.GetData(), file.GetData() + file.GetDataLength()};
}

// Calls `cut` with lengths below `nEnd`, down to `nFirst`.
template <class Cut>
void ForEachCut(size_t nFirst, size_t nEnd, Cut cut) {
  const size_t nStep = (nEnd - nFirst) / kMaxCuts + 1;
  for (size_t nMissing = 1; nMissing <= nEnd - nFirst; nMissing += nStep) cut(nEnd - nMissing);
}

// What the reader makes of a feature's value: its size as measured and as decoded, from the buffer
// and from the file, and its other forms.
std::string ReadingOf(VeskReader& reader, FeatureId id, std::string_view attribute) {
  const int nKey = reader.GetAttrKey(id, attribute);
  const RecordPin record = reader.Impl().PinRecord(id);
  const AttrPosition at = reader.Impl().GetAttrPosition(id, nKey);
  if (!at.IsValid()) return "not reached";
  AttrImplBase& plugin = *record->m_pSet->GetAttrImpl(record->m_pSet->GetLocalIndex(nKey));
  const std::unique_ptr<AttrValue> pValue(plugin.CreateAttribute(&reader));
  std::ostringstream reading;
  reading << "measured " << plugin.BitSize(&reader, id, at.m_pData, at.m_nAddress, at.m_nBitOffset)
          << " and " << plugin.BitSize(&reader, id, nullptr, at.m_nAddress, at.m_nBitOffset)
          << ", decoded " << pValue->FromVesk(id, at.m_pData, at.m_nAddress, at.m_nBitOffset);
  const int nDecoded = pValue->FromVesk(id, nullptr, at.m_nAddress, at.m_nBitOffset);
  reading << " and " << nDecoded;
  if (nDecoded < 0) return reading.str();

  TextOutputStream text;
  reading << ", text " << (pValue->ToKiv(&text) ? "\"" + text.GetText() + '"' : "none");
  VeskMemoryFile out;
  if (pValue->ToVesk(&out) < 0) return reading.str();
  reading << ", stored";
  for (const BYTE nByte : ClosedBytes(out)) reading << ' ' << int{nByte};
  return reading.str();
}

}  // namespace

AttrImplBase* NewLeadEncoding() { return LeadImpl::_instance(); }

int CheckStoredValue(VeskReader& reader, FeatureId id, std::string_view attribute) {
  SCOPED_TRACE(attribute);
  const int nKey = reader.GetAttrKey(id, attribute);
  const RecordPin record = reader.Impl().PinRecord(id);
  const AttrPosition at = reader.Impl().GetAttrPosition(id, nKey);
  if (!at.IsValid()) throw std::runtime_error("the feature lacks the attribute");

  AttrImplBase& plugin = *record->m_pSet->GetAttrImpl(record->m_pSet->GetLocalIndex(nKey));
  const auto measure = [&](const BYTE* pBuf) {
    return plugin.BitSize(&reader, id, pBuf, at.m_nAddress, at.m_nBitOffset);
  };
  const auto decode = [&](const BYTE* pBuf) {
    const std::unique_ptr<AttrValue> pValue(plugin.CreateAttribute(&reader));
    return pValue->FromVesk(id, pBuf, at.m_nAddress, at.m_nBitOffset);
  };

  const int nBits = decode(at.m_pData);
  EXPECT_GE(nBits, 0) << "the value does not decode";
  EXPECT_EQ(decode(nullptr), nBits);
  EXPECT_EQ(measure(at.m_pData), nBits);
  EXPECT_EQ(measure(nullptr), nBits);
  if (nBits <= 0) return nBits;

  const uint32_t nWholeSize = record->m_nValuesSize;
  const size_t nEndByte = BytesForBits(at.m_nBitOffset + nBits);
  ForEachCut(at.m_nBitOffset / kBitsPerByte, nEndByte, [&](size_t nSize) {
    record->m_nValuesSize = static_cast<uint32_t>(nSize);
    EXPECT_EQ(decode(at.m_pData), -1) << "cut to " << nSize << " bytes";
    // A fixed width is given without a look at the record.
    const int nMeasured = measure(at.m_pData);
    EXPECT_TRUE(nMeasured == -1 || nMeasured == nBits) << "cut to " << nSize << " bytes";
  });
  record->m_nValuesSize = nWholeSize;
  return nBits;
}

int LoadCommonData(AttrImplBase& plugin, const Bytes& commonData) {
  MemoryInputStream file(BitWriter().Append(Bytes(kCommonDataOffset)).Append(commonData).Data());
  return plugin.ReadCommonData(&file, kCommonDataOffset);
}

void CheckCommonData(AttrImplBase& plugin, const Bytes& commonData) {
  if (!commonData.empty()) {
    MemoryInputStream file(commonData);
    EXPECT_EQ(plugin.ReadCommonData(&file, 0), -1) << "common data at the offset 0";
  }
  ForEachCut(0, commonData.size(), [&](size_t nSize) {
    EXPECT_EQ(LoadCommonData(plugin, Bytes(commonData.data(), commonData.data() + nSize)), -1)
        << "common data cut to " << nSize << " bytes";
  });
  EXPECT_EQ(LoadCommonData(plugin, commonData), static_cast<int>(commonData.size()));
}

std::string ToKivText(const AttrValue& value) {
  TextOutputStream out;
  EXPECT_TRUE(value.ToKiv(&out));
  KeepSeed("kiv", ToBytes(out.GetText()));
  return out.GetText();
}

Bytes ToVeskBytes(const AttrValue& value) {
  VeskMemoryFile out;
  const int nBits = value.ToVesk(&out);
  EXPECT_EQ(nBits, static_cast<int>(out.GetCursorPos() * kBitsPerByte + out.GetCursorBitPos()));
  return ClosedBytes(out);
}

uint32_t BitsOfRefusedWrite(const AttrValue& value) {
  VeskMemoryFile out;
  const Bytes lead = LeadBits().Data();
  out.WriteBits(lead.data(), kLeadBits);
  EXPECT_EQ(value.ToVesk(&out), -1);
  return out.GetCursorPos() * kBitsPerByte + out.GetCursorBitPos() - kLeadBits;
}

bool FromKivText(AttrValue& value, std::string_view text) {
  KeepSeed("kiv", ToBytes(text));
  const std::string strText(text);
  return value.FromKiv(reinterpret_cast<const BYTE*>(strText.c_str()),
                       static_cast<uint32_t>(strText.size()));
}

EncodingCheckBase::EncodingCheckBase(AttrImplBase* (*create)(), AttributeSpec attribute)
    : m_pPlugin(create()), m_create(create), m_attribute(std::move(attribute)) {
  EXPECT_EQ(m_pPlugin->Initialize(), VESK_OK);
  CheckCommonData(*m_pPlugin, m_attribute.m_commonData);
}

void EncodingCheckBase::Store(const BitWriter& record, bool bNameBehind) {
  MapWriter map;
  SetWriter& set = map.AddSet({"Checked"});
  const int nLead = set.AddAttribute(AttributeOf<LeadImpl>("Lead"));
  const int nValue = set.AddAttribute(m_attribute);
  const uint32_t nFeature = set.AddFeature(BinPoint(0, 0));
  const uint32_t nNext = set.AddFeature(BinPoint(0, 0));
  set.Put(nFeature, nLead, LeadBits());
  set.Put(nFeature, nValue, record);
  set.Put(nNext, nLead, LeadBits());
  if (bNameBehind) {
    const int nName = set.AddAttribute(AttributeOf<SingleNameV3Impl>("Name"));
    set.Put(nFeature, nName, BitWriter().TerminatedText(kNameBehind).TerminatedText(""));
  }
  m_id = set.Id(nFeature);

  m_pData = std::make_unique<TestDataset>();
  m_pData->Register(&NewLeadEncoding);
  m_pData->Register(m_create);
  if (bNameBehind) m_pData->Register<SingleNameV3Impl>();
  if (m_pData->Open(map) != VESK_OK) throw std::runtime_error("the map does not open");
}

void EncodingCheckBase::StoreWithTails(const BitWriter& record, bool bNameBehind) {
  std::vector<std::string> vReadings;
  for (const Bytes& tail : kTails) {
    Store(BitWriter(record).Append(tail));
    vReadings.push_back(ReadingOf(Reader(), m_id, m_attribute.m_strName));
  }
  Store(record, bNameBehind);
  const std::string strReading = ReadingOf(Reader(), m_id, m_attribute.m_strName);
  for (size_t i = 0; i < vReadings.size(); ++i) {
    EXPECT_EQ(vReadings[i], strReading) << "with tail " << i << " behind the value";
  }
}

AttrValue& EncodingCheckBase::DecodeValue(const BitWriter& record) {
  StoreWithTails(record);
  const auto nStoredBits = static_cast<int>(LeadBits().Append(record).BitCount() - kLeadBits);
  EXPECT_EQ(CheckStoredValue(Reader(), m_id, m_attribute.m_strName), nStoredBits);
  auto* pValue = Reader().GetAttribute<AttrValue>(m_id, m_attribute.m_strName);
  if (!pValue) throw std::runtime_error("the record does not decode");
  return *pValue;
}

bool EncodingCheckBase::Rejects(const BitWriter& record) {
  Store(record);
  return !Reader().GetAttribute<AttrValue>(m_id, m_attribute.m_strName);
}

bool EncodingCheckBase::RejectsAlone(const BitWriter& record) {
  StoreWithTails(record, true);
  const Bytes stored = LeadBits().Append(record).Data();
  const auto nStoredBits = static_cast<int>(LeadBits().Append(record).BitCount() - kLeadBits);
  EXPECT_EQ(m_pPlugin->BitSize(nullptr, {}, stored.data(), 0, kLeadBits), nStoredBits);
  const auto* pName = Reader().GetAttribute<AttrSingleName>(m_id, "Name");
  const bool bNameRead = pName && pName->GetName() && pName->GetName() == std::string(kNameBehind);
  EXPECT_TRUE(bNameRead) << "the name behind the record";
  return bNameRead && !Reader().GetAttribute<AttrValue>(m_id, m_attribute.m_strName);
}

Bytes EncodingCheckBase::Copy(const BitWriter& record) {
  // A buffer of exactly the record's size, so that the sanitizer sees any look beyond it.
  const Bytes stored = LeadBits().Append(record).Data();
  VeskMemoryFile out;
  EXPECT_EQ(m_pPlugin->CopyValue(&out, stored.data(), kLeadBits),
            static_cast<int>(record.BitCount()));
  return ClosedBytes(out);
}

AttrValue& EncodingCheckBase::MakeValue() {
  m_pNewValue.reset(m_pPlugin->CreateAttribute(nullptr));
  return *m_pNewValue;
}

}  // namespace test
