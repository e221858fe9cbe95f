// The plain form of route attributes, as far as roads and shortcuts share it. A record starts on a
// byte boundary with a MandatoryAttr, which names a combined word in the common data. That word
// announces the blocks: restrictions, grade levels and an up link.
#pragma once

#include <utility>

#include "common/route/mandatory_attr.h"
#include "common/route/up_link.h"
#include "plugin/base/encoding.h"
#include "plugin/rf_attr/combined_word_table.h"
#include "plugin/rf_attr/edge_route_attrs.h"
#include "plugin/rf_attr/restriction_block.h"

// All of it but the restrictions. What a record lacks is zero.
template <class Word>
struct PlainRouteFields {
  using WordType = Word;

  bool ReadHeader(BitCursor& in, const CombinedWordTable<Word>& words) {
    const BYTE* pHeader = in.AlignedBytes(sizeof(MandatoryAttr));
    if (!pHeader) return false;
    m_header = LoadLittleEndian<MandatoryAttr>(pHeader);
    const Word* pWord = words.Find(m_header.m_nCombinedIndex);
    if (pWord) m_word = *pWord;
    return pWord != nullptr;
  }

  // What it fills must be clear; null restrictions are passed over.
  void ReadBlocks(BitCursor& in, EdgeRestrictions* pRestrictions) {
    if (m_word.m_bHasRestrictions) ReadRestrictionBlock(in, pRestrictions);
    if (m_word.m_bHasGradeLevels) m_gradeLevels = {in.U16(), in.U16()};
    if (m_word.m_bHasUpLink) m_upLink = {in.U8(), in.Id()};
  }

  void WriteBlocks(RecordWriter& out, const EdgeRestrictions& restrictions) const {
    if (m_word.m_bHasRestrictions) WriteRestrictionBlock(out, restrictions);
    if (m_word.m_bHasGradeLevels) out.AlignedBytes(&m_gradeLevels, sizeof m_gradeLevels);
    if (m_word.m_bHasUpLink) out.U8(m_upLink.m_nStatus).Id(m_upLink.m_id);
  }

  // Takes the header and the blocks from an edge's other attributes.
  void Gather(FeatureId id, const FeatType& type, VeskReader* pReader,
              EdgeRestrictions& restrictions) {
    auto& [vFromEnd, vToEnd] = restrictions.m_aLists;
    TimeRelatedInfo& timeInfo = restrictions.m_timeInfo;
    VeskHelperEx::GetMandatoryAttr(id, type, m_header, pReader);
    VeskHelperEx::GetBaseEdgeRestrictions(id, type, vToEnd, vFromEnd, timeInfo, pReader);
    if (timeInfo.Count() > 0) VeskHelperEx::GetTimeZone(id, type, pReader, timeInfo);
    VeskHelperEx::GetBaseEdgeGradeLevel(id, type, m_gradeLevels, pReader);
    VeskHelperEx::GetBaseEdgeUpLink(id, type, m_upLink.m_nStatus, m_upLink.m_id, pReader);
  }

  Word m_word = {};
  MandatoryAttr m_header = {};
  GRADE_LEVEL m_gradeLevels = {};
  UpLink m_upLink;
};

// `Kind` is a RoadRouteAttrs or a ShortcutRouteAttrs whose record has PlainRouteFields.
template <class Kind>
class PlainRouteValue : public Kind {
 public:
  using Record = typename Kind::RecordType;
  using Word = typename Record::WordType;

  PlainRouteValue(VeskReader* pReader, const CombinedWordTable<Word>& words)
      : Kind(pReader), m_words(words) {}

  bool GetConnectedDirEdge(DirectedEdgeId& edge, bool bEnd) const final {
    return m_record.m_header.GetConnectedDirEdge(m_id, edge, bEnd);
  }
  int GetGradeLevel(bool bEnd) const final { return m_record.m_gradeLevels.At(bEnd); }
  int GetTurnCost(bool bEnd) const final { return m_record.m_header.GetTurnCost(bEnd); }
  uint32_t GetLength() const final { return m_record.m_header.m_nLength; }
  bool IsThroughTraffic() const final { return m_record.m_word.m_bThroughTraffic; }
  bool IsUnpavedRoad() const final { return m_record.m_word.m_bUnpaved; }
  int GetDriveSideFlag() const final { return m_record.m_word.m_nDriveSide; }

  const Word& GetCombinedAttrs() const { return m_record.m_word; }

  // Becomes the record of an edge. The bits of the word that announce blocks are set here.
  void Assign(FeatureId id, Record record) {
    m_id = id;
    m_record = std::move(record);
    m_record.m_word.m_bHasRestrictions = !m_record.m_restrictions.IsEmpty();
    m_record.m_word.m_bHasGradeLevels = !m_record.m_gradeLevels.IsZero();
    m_record.m_word.m_bHasUpLink = m_record.m_upLink.m_nStatus != 0;
  }

  // Fails, with nothing written, without a record, for one beyond the limits of the format, and
  // before AddToCommonData.
  int ToVesk(OutputStream* pOut) const final {
    const int nIndex = m_words.IndexOf(m_record.m_word);
    if (!m_id.IsValid() || nIndex < 0) return -1;
    MandatoryAttr header = m_record.m_header;
    header.m_nCombinedIndex = nIndex;
    return WritePlainRecord(
        pOut, [&](RecordWriter& out) { ToBuffer(out.AlignedBytes(&header, sizeof header)); });
  }

 protected:
  using Kind::m_id;
  using Kind::m_record;

 private:
  int Decode(RecordCursor& in) final {
    this->Clear();
    const int nBits = m_record.Read(in, m_words, &m_record.m_restrictions);
    if (nBits >= 0) m_id = in.Feature();
    return nBits;
  }

  // Writes all that follows the header.
  virtual void ToBuffer(RecordWriter& out) const = 0;

  const CombinedWordTable<Word>& m_words;
};

// The base of the plugin of such a value. `Fields` are those of its record, with their `Read`.
template <class Value, class Fields>
class PlainRouteEncoding : public ByteAligned {
 public:
  using Word = typename Fields::WordType;

  const CombinedWordTable<Word>& Words() const { return m_words; }
  // -1 for a word that was not added.
  int GetBaseEdgeCombinedAttrsIndex(const Word& word) const { return m_words.IndexOf(word); }

  // False for a value of another encoding.
  bool AddToCommonData(VeskReader*, FeatureId, AttrValue* pValue) final {
    const auto* pRoute = dynamic_cast<const Value*>(pValue);
    if (pRoute) m_words.Add(pRoute->GetCombinedAttrs());
    return pRoute != nullptr;
  }
  int WriteCommonData(OutputStream* pOut) final { return m_words.Write(pOut); }

 private:
  int Measure(RecordCursor& in) const final { return Fields().Read(in, m_words, nullptr); }
  int Load(CommonDataReader& in) final { return m_words.Load(in); }

  CombinedWordTable<Word> m_words;
};
