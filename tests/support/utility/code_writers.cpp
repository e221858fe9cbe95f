/*
 * Builds the code tables that the test data needs, and writes values with them. Each writer learns
 * its values in the constructor, has the code built and stores the table as bytes; Write then
 * appends the code of one value. A code or table that cannot be made, or a value without a code,
 * ends in std::invalid_argument. The functions at the end write integers and strings that need no
 * table.
 */
#include "support/utility/code_writers.h"

#include <array>
#include <stdexcept>

#include "utility/codec/feat_id_encoder.h"
#include "utility/codec/huffman_data_object.h"
#include "utility/codec/huffman_encoder.h"

namespace test {
namespace {

// Room for any one code.
using CodeBuffer = std::array<BYTE, 16>;

void Require(bool bCondition, const char* szComplaint) {
  if (!bCondition) throw std::invalid_argument(szComplaint);
}

BitWriter& AppendCode(BitWriter& out, const CodeBuffer& code, size_t nBits) {
  Require(nBits < kUncodableBits, "the table was not made for this value");
  // Goes byte by byte, and the last step takes what is left: 11 bits are 8 from the first byte and
  // 3 from the second.
  for (uint32_t nDone = 0; nDone < nBits; nDone += kBitsPerByte) {
    out.Bits(code[nDone / kBitsPerByte], std::min<size_t>(nBits - nDone, kBitsPerByte));
  }
  return out;
}

// Measures a stream with `write(pStream, nSize)`, then writes it.
template <class Write>
Bytes BuildTable(Write write) {
  // The first call has no buffer and just sets nSize; the second fills a buffer of that size.
  size_t nSize = 0;
  Require(write(nullptr, nSize), "the table cannot be stored");
  Bytes table(nSize);
  Require(write(table.data(), nSize), "the table cannot be stored");
  return table;
}

// Replaces the values of a stream of value numbers by the values themselves.
Bytes WithValues(const Bytes& numbered, const std::vector<Bytes>& vValues, size_t nValueBytes) {
  // The coder works on 32-bit numbers, so its stream holds an index into vValues where the value
  // should be. The part before the values is kept, and its pointers are set anew because the
  // values differ in width.
  auto header = LoadLittleEndian<HuffmanStreamHeader>(numbered.data());
  Bytes table(numbered.begin(), numbered.begin() + header.nValuePos);
  for (uint32_t i = 0; i < header.nValuePointerCount; ++i) {
    // The pointer is set before its value is appended, so it names the start: values of 2 bytes
    // from position 100 on give 100, 102, 104. A pointer after the last value marks the end.
    StoreLittleEndian(&table[header.nValuePointerPos + i * kHuffmanPointerBytes],
                      static_cast<uint32_t>(table.size()));
    if (i == vValues.size()) break;
    Bytes value = vValues[LoadLittleEndian<uint32_t>(&numbered[header.nValuePos + i * 4])];
    value.resize(nValueBytes);
    table.insert(table.end(), value.begin(), value.end());
  }
  // Adds one to four zero bytes up to a multiple of four: 10 becomes 12, and 12 becomes 16.
  table.resize(table.size() / 4 * 4 + 4);
  header.nDataSize = static_cast<uint32_t>(table.size());
  // The header goes in last, since the final size is known just now.
  StoreLittleEndian(table.data(), header);
  return table;
}

}  // namespace

RawHuffmanWriter::RawHuffmanWriter(const std::map<Bytes, uint64_t>& counts, size_t nValueBytes,
                                   bool bCatchAll) {
  HuffmanCoder<uint32_t> coder;
  std::vector<Bytes> vValues;
  const auto add = [&](const Bytes& value, uint64_t nCount) {
    coder.AddWeight(static_cast<uint32_t>(vValues.size()), nCount);
    vValues.push_back(value);
  };
  for (const auto& [value, nCount] : counts) add(value, nCount);
  // The one value of a table takes no bits, and so cannot serve as an escape.
  if (bCatchAll && counts.empty()) add(Bytes(nValueBytes), 1);
  // This is the number after the last real value. It belongs to the escape if one is added below,
  // and otherwise to no value.
  const auto nCatchAll = static_cast<uint32_t>(vValues.size());
  // The escape is kept under the empty value, so Write codes it when given empty Bytes.
  if (bCatchAll || counts.empty()) add({}, 1);
  Require(coder.BuildCode(nCatchAll), "the weights need too long a code");

  const HuffmanEncoder<uint32_t> encoder(&coder.GetTree());
  for (uint32_t nNumber = 0; nNumber < vValues.size(); ++nNumber) {
    CodeBuffer code = {};
    size_t nLength = 0;
    encoder.ToBits(nNumber, code.data(), nLength, 0);
    m_codes[vValues[nNumber]] = {LoadLittleEndian<uint32_t>(code.data()),
                                 static_cast<uint32_t>(nLength)};
  }
  const Bytes numbered = BuildTable([&](BYTE* pStream, size_t& nSize) {
    return HuffmanDataObject<uint32_t>::BuildStream(coder.GetTree().GetDecodeMap(), nCatchAll,
                                                    pStream, nSize);
  });
  m_table = WithValues(numbered, vValues, nValueBytes);
}

BitWriter& RawHuffmanWriter::Write(BitWriter& out, const Bytes& value) const {
  const auto it = m_codes.find(value);
  Require(it != m_codes.end(), "the table was not made for this value");
  return out.Bits(it->second.nBits, it->second.nLength);
}

GroupWriter::GroupWriter(const std::vector<int32_t>& vValues)
    : m_pCoder(std::make_shared<GroupCoder>()) {
  for (const int32_t nValue : vValues) m_pCoder->AddData(nValue, 1);
  // Gives the coder one value to build a code from when the list is empty.
  if (vValues.empty()) m_pCoder->AddData(0, 1);
  Require(m_pCoder->BuildCode(GroupCoder::kUsualMaxFrequency, GroupCoder::kUsualRatio,
                              GroupCoder::kUsualTolerance),
          "the values cannot be grouped");
  m_table = BuildTable([&](BYTE* pStream, size_t& nSize) {
    return GroupDataObject::BuildStream(pStream, nSize, m_pCoder->GetTree());
  });
}

BitWriter& GroupWriter::Write(BitWriter& out, int32_t nValue) const {
  CodeBuffer code = {};
  // The code buffer is passed by reference, so AppendCode sees the bits that ToBits puts there
  // while the arguments are evaluated.
  return AppendCode(out, code, m_pCoder->ToBits(nValue, code.data(), 0));
}

FeatIdWriter::FeatIdWriter(const std::vector<Link>& vLinks)
    : m_pEncoder(std::make_shared<FeatIdEncoder>()) {
  for (const auto& [reference, target] : vLinks) m_pEncoder->AddFeatureID(reference, target);
  Require(m_pEncoder->BuildCode(), "the links cannot be coded");
  m_table =
      BuildTable([&](BYTE* pStream, size_t& nSize) { return m_pEncoder->Output(pStream, nSize); });
}

BitWriter& FeatIdWriter::Write(BitWriter& out, FeatureId reference, FeatureId target) const {
  CodeBuffer code = {};
  return AppendCode(out, code, m_pEncoder->ToBits(reference, target, code.data(), 0));
}

// Writes groups of 7 bits, highest first, each followed by a flag that tells whether more follow.
// 300 becomes 2 with true, then 44 with false; 0 is a single group.
BitWriter& WriteVarUInt32(BitWriter& out, uint32_t nValue) {
  for (uint32_t nShift = 28; nShift > 0; nShift -= 7) {
    // Leading zero groups are skipped, but not those further down, as the shifted value still
    // holds the higher bits: 16384 is written as 1, 0, 0.
    if (nValue >> nShift) out.Bits(nValue >> nShift, 7).Flag(true);
  }
  return out.Bits(nValue, 7).Flag(false);
}

BitWriter& WriteVInt32(BitWriter& out, int32_t nValue) {
  // Folds the sign into the lowest bit, so small negative numbers stay short: 0, -1, 1, -2 become
  // 0, 1, 2, 3. Doubling in 64 bits keeps INT32_MIN from overflowing; it becomes 4294967295.
  const int64_t nDoubled = int64_t{nValue} * 2;
  return WriteVarUInt32(out, static_cast<uint32_t>(nValue < 0 ? -nDoubled - 1 : nDoubled));
}

// The length is in bytes and comes first, so the text needs no terminator.
BitWriter& WriteVString(BitWriter& out, std::string_view text) {
  return WriteVarUInt32(out, static_cast<uint32_t>(text.size())).Text(text);
}

}  // namespace test
