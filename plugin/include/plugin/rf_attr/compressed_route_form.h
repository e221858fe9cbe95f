// The compressed form of route attributes, as far as roads and shortcuts share it. A record starts
// on a byte boundary with a Huffman-coded combined word, which announces the bit fields that
// follow. The common data holds the tables of their codes and the common time information. There
// is no writer.
#pragma once

#include <array>
#include <utility>

#include "plugin/base/code_table.h"
#include "plugin/base/encoding.h"
#include "plugin/rf_attr/edge_route_attrs.h"
#include "utility/route/coder_helper.h"
#include "utility/route/common_time_info_rdr.h"

// All of it but the restrictions. What a record lacks is zero or invalid. The arrays are by end.
template <class Word>
struct CompressedRouteFields {
  using WordType = Word;

  bool HasEdge(bool bEnd) const { return bEnd ? m_word.m_bHasToEdge : m_word.m_bHasFromEdge; }
  bool HasRestrictions() const {
    return m_word.m_bHasFromRestrictions || m_word.m_bHasToRestrictions;
  }

  // Takes all but the word and the through traffic from another encoding's value.
  void Gather(const RouteAttrsValue& source, EdgeRestrictions& restrictions) {
    m_bUnpaved = source.IsUnpavedRoad();
    m_nDriveSide = static_cast<uint8_t>(source.GetDriveSideFlag());
    m_nLength = source.GetLength();
    m_upLink.m_nStatus = static_cast<uint8_t>(source.GetUpLink(m_upLink.m_id));
    for (const bool bEnd : {false, true}) {
      if (source.GetConnectedDirEdge(m_aEdges[bEnd], bEnd)) {
        m_anAngles[bEnd] = static_cast<uint16_t>(source.GetTurnCost(bEnd));
      }
      m_anGradeLevels[bEnd] = static_cast<uint16_t>(source.GetGradeLevel(bEnd));
      const Restriction* pFirst = nullptr;
      const uint32_t nCount = source.GetRestrictions(&pFirst, bEnd, 0);
      restrictions.m_aLists[bEnd].assign(pFirst, pFirst + nCount);
    }
    if (HasRestrictions()) restrictions.m_timeInfo = *source.GetTimeRelatedInfo();
  }

  Word m_word = {};
  bool m_bThroughTraffic = false;
  bool m_bUnpaved = false;
  uint8_t m_nDriveSide = 0;
  uint32_t m_nLength = 0;
  std::array<DirectedEdgeId, 2> m_aEdges = {};
  std::array<uint16_t, 2> m_anAngles = {};
  std::array<uint16_t, 2> m_anGradeLevels = {};
  UpLink m_upLink;
};

// `Kind` is a RoadRouteAttrs or a ShortcutRouteAttrs whose record has CompressedRouteFields.
template <class Kind>
class CompressedRouteValue : public Kind {
 public:
  using Record = typename Kind::RecordType;
  using Kind::Kind;

  bool GetConnectedDirEdge(DirectedEdgeId& edge, bool bEnd) const final {
    if (m_record.HasEdge(bEnd)) edge = m_record.m_aEdges[bEnd];
    return m_record.HasEdge(bEnd);
  }
  int GetGradeLevel(bool bEnd) const final { return m_record.m_anGradeLevels[bEnd]; }
  int GetTurnCost(bool bEnd) const final { return m_record.m_anAngles[bEnd]; }
  uint32_t GetLength() const final { return m_record.m_nLength; }
  bool IsThroughTraffic() const final { return m_record.m_bThroughTraffic; }
  bool IsUnpavedRoad() const final { return m_record.m_bUnpaved; }
  int GetDriveSideFlag() const final { return m_record.m_nDriveSide; }

 protected:
  using Kind::m_id;
  using Kind::m_record;

  // Decoding the same feature again reads nothing.
  template <class Plugin>
  int DecodeWith(const Plugin& plugin, RecordCursor& in) {
    if (m_nStoredBits >= 0 && m_id.IsValid() && m_id == in.Feature()) return m_nStoredBits;
    this->Clear();
    in.Align();
    m_nStoredBits = plugin.ReadFromBitstream(in, in.Feature(), m_record, &m_record.m_restrictions);
    if (m_nStoredBits >= 0) m_id = in.Feature();
    return m_nStoredBits;
  }

  void Assign(FeatureId id, Record record) {
    m_id = id;
    m_record = std::move(record);
    m_nStoredBits = -1;
  }

 private:
  int m_nStoredBits = -1;  // of the record of m_id; -1 when the content was not decoded
};

// The base of the plugin of such a value. `Fields` are those of its record.
template <class Fields>
class CompressedRouteEncoding : public EncodingBase {
 public:
  using Word = typename Fields::WordType;

  int CopyValue(OutputStream*, const BYTE*, uint32_t) final { return -1; }

  // A decoder without a table is unbound, and fails the records that need it.
  const HuffmanDecoder<Word>& GetCombinedAttrDecoder() const { return *m_words; }
  const FeatIdDecoder& GetConnFeatIdDecoder() const { return *m_connectedIds; }
  const FeatIdDecoder& GetUplinkFeatIdDecoder() const { return *m_upLinkIds; }
  const GroupDecoder& GetLengthDecoder() const { return *m_lengths; }

  // Gives `in.BitsRead()`. What it fills must be clear; null restrictions are passed over.
  virtual int ReadFromBitstream(BitCursor& in, FeatureId id, Fields& fields,
                                EdgeRestrictions* pRestrictions) const = 0;

  // The length of a record that starts at a bit of a buffer that the caller vouches for, or -1.
  int GetBitsize(const BYTE* pRecord, uint32_t nBit) const {
    Fields fields;
    BitCursor in = BitCursor::Unbounded(pRecord, nBit);
    return ReadFromBitstream(in, FeatureId(), fields, nullptr);
  }

 protected:
  // Reads from the word to the length.
  void ReadUpToLength(BitCursor& in, FeatureId id, Fields& fields) const {
    if (!m_words->ReadOrCatchAll(in, fields.m_word)) {
      fields.m_word = WordFromNumber<Word>(in.U32());
    }
    fields.m_bThroughTraffic = in.Flag();
    fields.m_nDriveSide = static_cast<uint8_t>(in.Bits(kDriveSideBits));
    fields.m_bUnpaved = in.Flag();
    for (const bool bEnd : {false, true}) {
      if (!fields.HasEdge(bEnd)) continue;
      fields.m_aEdges[bEnd] = CoderHelper::ReadDirectedEdge(in, *m_connectedIds, id);
    }
    fields.m_nLength = ReadLength(in);
  }

  uint32_t ReadLength(BitCursor& in) const { return static_cast<uint32_t>(m_lengths->Read(in)); }

  // Reads from the grade levels to the up link.
  void ReadAfterRestrictions(BitCursor& in, FeatureId id, Fields& fields) const {
    const Word& word = fields.m_word;
    if (word.m_bHasFromGradeLevel) fields.m_anGradeLevels[false] = in.U16();
    if (word.m_bHasToGradeLevel) fields.m_anGradeLevels[true] = in.U16();
    for (const bool bEnd : {false, true}) {
      if (!fields.HasEdge(bEnd)) continue;
      fields.m_anAngles[bEnd] = static_cast<uint16_t>(CoderHelper::ReadTurnCost(in));
    }
    if (word.m_bHasUpLink) fields.m_upLink = CoderHelper::ReadUpLink(in, *m_upLinkIds, id);
  }

  CodeTable<HuffmanDecoder<Word>> m_words;
  CodeTable<FeatIdDecoder> m_connectedIds;
  CodeTable<FeatIdDecoder> m_upLinkIds;
  CodeTable<GroupDecoder> m_lengths;
  CodeTable<CommonTimeInfoRdr> m_timeInfo;

 private:
  static constexpr uint32_t kDriveSideBits = 2;

  int Measure(RecordCursor& in) const final {
    Fields fields;
    in.Align();
    return ReadFromBitstream(in, in.Feature(), fields, nullptr);
  }
};
