// Table-coded sign relationships. The lengths of a relationship's five lists are an entry of the
// feature set's table of masks.
#pragma once

#include <string>
#include <vector>

#include "common/attr/road/attr_signs.h"
#include "plugin/base/blank_value.h"
#include "plugin/base/hand_out.h"
#include "plugin/connectivity_attr/sign_text_encoding.h"

// The lengths of the five lists, and two bits that decoding does not use. Ordered field by field.
class SRMaskItem {
 public:
  enum Field {
    kOfficialNames,
    kPlaceNames,
    kOtherDestinations,
    kExitNumbers,
    kRouteNumbers,
    kSpare
  };

  SRMaskItem() = default;
  explicit SRMaskItem(uint32_t nStored) : m_nStored(nStored) {}

  uint32_t Get(Field eField) const {
    return m_nStored >> (eField * kFieldBits) & LowBitsMask(kFieldBits);
  }
  void Clear() { m_nStored = 0; }

  bool operator==(SRMaskItem other) const { return m_nStored == other.m_nStored; }
  bool operator<(SRMaskItem other) const;

 private:
  static constexpr uint32_t kFieldBits = 6;

  uint32_t m_nStored = 0;
};
static_assert(sizeof(SRMaskItem) == 4);

// Only a route number may have a direction.
enum class SRNumberType { kRoute = 0, kExit = 1 };

class SignpostRelaV1Impl;

class SignpostRelaV1 final : public BlankValue<AttrSR> {
 public:
  SignpostRelaV1(VeskReader* pReader, const SignpostRelaV1Impl& plugin)
      : BlankValue(pReader), m_plugin(plugin) {}

  uint32_t GetSRInfo(const SRInfo** ppRecords) const override {
    return HandOut(m_vRecords, ppRecords);
  }

 private:
  int Decode(RecordCursor& in) override;

  const SignpostRelaV1Impl& m_plugin;
  std::vector<SRInfo> m_vRecords;
};

class SignpostRelaV1Impl final
    : public Encoding<SignpostRelaV1Impl, SignpostRelaV1, SignTextEncoding> {
 public:
  static constexpr EncodingId kId{"SR", 0x03010000};

  struct SRV1CommonHeader {
    uint32_t m_nMaskBytes;
    uint32_t m_nMaskIndexBits;
    TableSizes m_tables;
  };
  static_assert(sizeof(SRV1CommonHeader) == 28);

  // These read one field at a bit position, and give the bits consumed or -1.
  int GetMask(const BYTE* pBuf, uint32_t nBitOffset, SRMaskItem& mask) const;
  int GetNumber(const BYTE* pBuf, uint32_t nBitOffset, std::string& strText,
                SRNumberType eType) const;

  int Parse(BitCursor& in, std::vector<SRInfo>& vRecords) const;

 private:
  int Load(CommonDataReader& in) override;

  void ReadRelationship(BitCursor& in, SRInfo& record) const;
  SRMaskItem ReadMask(BitCursor& in) const;
  void ReadEntry(BitCursor& in, SRMaskItem::Field eList, std::string& strEntry) const;

  uint32_t m_nMaskIndexBits = 0;
  std::vector<SRMaskItem> m_vMasks;
};
