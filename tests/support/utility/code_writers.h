// Writers for coded values. Each is made from all the values that will be written, repeats
// included, and gives the table for the common data and the codes for the records:
//
//   const HuffmanWriter<uint16_t> words({7, 7, 9});
//   common.U32(words.Table().size()).Append(words.Table());
//   words.Write(record, 9);
//
// They throw std::invalid_argument for what they cannot code.
#pragma once

#include <cstring>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "support/common/bit_writer.h"

class FeatIdEncoder;
class GroupCoder;

namespace test {

// A HuffmanWriter for values given as their stored bytes, all of one size.
class RawHuffmanWriter {
 public:
  RawHuffmanWriter(const std::map<Bytes, uint64_t>& counts, size_t nValueBytes, bool bCatchAll);

  const Bytes& Table() const { return m_table; }
  bool HasCode(const Bytes& value) const { return m_codes.count(value) != 0; }
  BitWriter& Write(BitWriter& out, const Bytes& value) const;
  BitWriter& WriteCatchAll(BitWriter& out) const { return Write(out, {}); }

 private:
  struct Code {
    uint32_t nBits;  // in record order
    uint32_t nLength;
  };

  Bytes m_table;
  std::map<Bytes, Code> m_codes;  // the catch-all code is that of no bytes
};

enum class CatchAll { kNo, kYes };

// T is told apart and stored by its bytes, so it needs no operators and must have no padding.
template <class T>
class HuffmanWriter {
 public:
  explicit HuffmanWriter(const std::vector<T>& vValues, CatchAll eCatchAll = CatchAll::kNo)
      : m_raw(CountValues(vValues), sizeof(T), eCatchAll == CatchAll::kYes) {}

  const Bytes& Table() const { return m_raw.Table(); }
  bool HasCode(const T& value) const { return m_raw.HasCode(BytesOf(value)); }
  BitWriter& Write(BitWriter& out, const T& value) const {
    return m_raw.Write(out, BytesOf(value));
  }
  BitWriter& WriteCatchAll(BitWriter& out) const { return m_raw.WriteCatchAll(out); }

 private:
  static Bytes BytesOf(const T& value) {
    Bytes bytes(sizeof value);
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
  }

  static std::map<Bytes, uint64_t> CountValues(const std::vector<T>& vValues) {
    std::map<Bytes, uint64_t> counts;
    for (const T& value : vValues) ++counts[BytesOf(value)];
    return counts;
  }

  RawHuffmanWriter m_raw;
};

class GroupWriter {
 public:
  explicit GroupWriter(const std::vector<int32_t>& vValues);

  const Bytes& Table() const { return m_table; }
  BitWriter& Write(BitWriter& out, int32_t nValue) const;

 private:
  std::shared_ptr<GroupCoder> m_pCoder;
  Bytes m_table;
};

class FeatIdWriter {
 public:
  // A reference and its target. All references belong to one feature set.
  using Link = std::pair<FeatureId, FeatureId>;

  explicit FeatIdWriter(const std::vector<Link>& vLinks);

  const Bytes& Table() const { return m_table; }
  BitWriter& Write(BitWriter& out, FeatureId reference, FeatureId target) const;

 private:
  std::shared_ptr<FeatIdEncoder> m_pEncoder;
  Bytes m_table;
};

BitWriter& WriteVarUInt32(BitWriter& out, uint32_t nValue);
BitWriter& WriteVInt32(BitWriter& out, int32_t nValue);
BitWriter& WriteVString(BitWriter& out, std::string_view text);

}  // namespace test
