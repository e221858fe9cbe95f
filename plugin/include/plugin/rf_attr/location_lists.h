// The bases of the encodings that store a road's traffic locations for each of its directions: two
// flags that say which lists there are, then the packed entries, of which the last of each list is
// marked.
//
// `Packed` is the layout of one entry. It has `Text`, `kBits`, `m_bLast`, FromString and ToString.
#pragma once

#include <algorithm>
#include <vector>

#include "common/attr/road/attr_traffic_locations.h"
#include "common/kiv/kiv_symbol.h"
#include "common/stream/record_writer.h"
#include "engine/reader/vesk_reader.h"
#include "plugin/base/encoding.h"
#include "plugin/base/hand_out.h"
#include "utility/kiv/kiv_string.h"

template <class Interface, class Packed>
class LocationLists : public EncodedValue<Interface> {
 public:
  using Text = typename Packed::Text;

  using EncodedValue<Interface>::EncodedValue;

  bool ToKiv(OutputStream* pOut) const final { return pOut != nullptr; }
  int GetRelevance(const char*) const final { return 0; }

  // Fails, with nothing written, when there are no locations or one cannot be packed.
  int ToVesk(OutputStream* pOut) const final {
    if (m_vForward.empty() && m_vBackward.empty()) return -1;
    std::vector<Packed> vEntries;
    if (!PackEntries(m_vForward, vEntries) || !PackEntries(m_vBackward, vEntries)) return -1;
    RecordWriter out(pOut);
    out.Flag(!m_vForward.empty()).Flag(!m_vBackward.empty());
    for (const Packed& entry : vEntries) out.CopyBits(&entry, Packed::kBits);
    return out.BitsWritten();
  }

  // Splits the feature's raw text. The locations before a bad one stay.
  VESK_RESULT_CODE FromFeature(FeatureId id) final {
    m_vForward.clear();
    m_vBackward.clear();
    const VeskReader* pReader = this->Reader();
    if (!pReader) return VESK_INTERNAL_ERROR;
    const int nKey = pReader->GetAttrId(pReader->GetFeatType(id), KivSymbol::ATTRNAME_TMC_ID);
    if (nKey == kNoAttribute) return VESK_SOURCE_ATTRIBUTE_MISSING;
    const auto* pRaw = pReader->GetAttribute<AttrTmcIdRaw>(id, nKey);
    return pRaw ? AddAll(pRaw->GetString()) : VESK_NO_ATTRIBUTE;
  }

  const std::vector<Text>& Forward() const { return m_vForward; }
  const std::vector<Text>& Backward() const { return m_vBackward; }

  static constexpr uint32_t BitsFor(uint32_t nEntries) {
    return kFlagBits + nEntries * Packed::kBits;
  }

  // Appends to the lists, or only passes over the value when they are null.
  static int Parse(BitCursor& in, std::vector<Text>* pForward, std::vector<Text>* pBackward) {
    const bool bHasForward = in.Flag();
    const bool bHasBackward = in.Flag();
    if (bHasForward) ReadEntries(in, pForward);
    if (bHasBackward) ReadEntries(in, pBackward);
    return in.BitsRead();
  }

 private:
  static constexpr uint32_t kFlagBits = 2;

  int Decode(RecordCursor& in) final {
    m_vForward.clear();
    m_vBackward.clear();
    return Parse(in, &m_vForward, &m_vBackward);
  }

  static void ReadEntries(BitCursor& in, std::vector<Text>* pTexts) {
    Packed entry = {};
    while (!entry.m_bLast && in.CopyBits(&entry, Packed::kBits)) {
      if (pTexts) entry.ToString(pTexts->emplace_back());
    }
  }

  // Appends the entries of a list; false at the first that cannot be packed.
  static bool PackEntries(const std::vector<Text>& vTexts, std::vector<Packed>& vEntries) {
    for (const Text& text : vTexts) {
      Packed& entry = vEntries.emplace_back();
      if (!entry.FromString(text)) return false;
      entry.m_bLast = &text == &vTexts.back();
    }
    return true;
  }

  VESK_RESULT_CODE AddAll(std::string_view raw) {
    std::vector<KivString> vPieces;
    if (!KivStringSpliter::Split(raw.data(), static_cast<uint32_t>(raw.size()), vPieces,
                                 KivSymbol::CHAR_DELIM_VERTICAL)) {
      return VESK_INTERNAL_ERROR;
    }
    for (const KivString& piece : vPieces) {
      if (!Add(piece.View())) return VESK_BAD_CONTENT;
    }
    return VESK_OK;
  }

  // The sign of a list, then a location.
  bool Add(std::string_view piece) {
    if (piece.size() != 1 + Text::kLength) return false;
    const bool bForward = piece[0] == KivSymbol::CHAR_DELIM_PLUS;
    if (!bForward && piece[0] != KivSymbol::CHAR_DELIM_MINUS) return false;
    Text& text = (bForward ? m_vForward : m_vBackward).emplace_back();
    piece.copy(text.m_szText, Text::kLength, 1);
    return true;
  }

  std::vector<Text> m_vForward;
  std::vector<Text> m_vBackward;
};

// The largest values of a feature set. Only the size in bits is stored; the counts are gathered
// while a set is being built.
struct LocationListMaxima {
  uint32_t m_nForward = 0;
  uint32_t m_nBackward = 0;
  uint32_t m_nTotal = 0;
  uint32_t m_nBits = 0;
};

template <class Value>
class LocationListEncoding : public EncodingBase {
 public:
  bool AddToCommonData(VeskReader*, FeatureId, AttrValue* pValue) final {
    const auto* pLists = dynamic_cast<const Value*>(pValue);
    if (!pLists) return false;
    const auto nForward = static_cast<uint32_t>(pLists->Forward().size());
    const auto nBackward = static_cast<uint32_t>(pLists->Backward().size());
    m_maxima.m_nForward = std::max(m_maxima.m_nForward, nForward);
    m_maxima.m_nBackward = std::max(m_maxima.m_nBackward, nBackward);
    m_maxima.m_nTotal = std::max(m_maxima.m_nTotal, nForward + nBackward);
    m_maxima.m_nBits = std::max(m_maxima.m_nBits, Value::BitsFor(nForward + nBackward));
    return true;
  }

  const LocationListMaxima& Maxima() const { return m_maxima; }

 private:
  int Measure(RecordCursor& in) const final { return Value::Parse(in, nullptr, nullptr); }

  int Load(CommonDataReader& in) final {
    m_maxima.m_nBits = in.U32();
    return in.BytesRead();
  }

  LocationListMaxima m_maxima;
};
