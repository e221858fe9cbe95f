/*
 * Reads and writes references to parts of a shape as fields split by semicolons. The polyline form
 * has a reference and a pair of begin and end indexes, and the polygon form adds a cell type, a
 * box, hole indexes and entry and exit pairs. Each of the two polygon lists has its own parser,
 * which replaces the old list and returns the new count.
 */
#include "utility/kiv/kiv_partial_shapes.h"

#include "common/kiv/kiv_symbol.h"
#include "kiv_fields.h"

namespace {

constexpr char kComma = KivSymbol::CHAR_DELIM_COMMA;
constexpr char kSemicolon = KivSymbol::CHAR_DELIM_SEMICOLON;

// FromString picks fields by these indexes, so their order has to match the one ToString writes.
enum PolygonField : size_t { kReference, kCellType, kBox, kHoles, kPairs, kPolygonFieldCount };

bool ReadIndexPair(const KivString& text, uint32_t& nFirst, uint32_t& nSecond) {
  const std::vector<KivString> vFields = SplitFields(text, kComma);
  if (vFields.size() != 2) return false;
  // ToInt gives a signed number, and storing it as unsigned restores large indexes: 4294967295
  // reads as -1 and is stored as 4294967295 again.
  nFirst = vFields[0].ToInt();
  nSecond = vFields[1].ToInt();
  return true;
}

std::string IndexText(uint32_t nIndex) { return std::to_string(nIndex); }

std::string PairText(EntryExitPair pair) {
  return IndexText(pair.m_nEntry) + kComma + IndexText(pair.m_nExit);
}

}  // namespace

bool KivPartialPolyline::FromString(const char* pText, uint32_t nLength) {
  const std::vector<KivString> vFields = SplitFields({pText, nLength}, kSemicolon);
  if (vFields.size() != 2) return false;
  // The reference is stored before the pair is checked, so it may have changed even when the
  // result is false.
  m_nReference = vFields[0].ToInt();
  return ReadIndexPair(vFields[1], m_nBegin, m_nEnd);
}

std::string KivPartialPolyline::ToString() const {
  return IndexText(m_nReference) + kSemicolon + IndexText(m_nBegin) + kComma + IndexText(m_nEnd);
}

bool KivPartialPolygon::FromString(const char* pText, uint32_t nLength) {
  if (!pText || nLength == 0) return false;
  m_vHoles.clear();
  m_vPairs.clear();
  const std::vector<KivString> vFields = SplitFields({pText, nLength}, kSemicolon);
  // Empty lists still need their separators. A polygon without holes and pairs ends in two
  // semicolons.
  if (vFields.size() != kPolygonFieldCount) return false;

  m_nReference = vFields[kReference].ToInt();
  m_nCellType = static_cast<uint8_t>(vFields[kCellType].ToInt());
  const KivString& holes = vFields[kHoles];
  const KivString& pairs = vFields[kPairs];
  // An empty list is valid, but a field with text must yield at least one item, since the parsers
  // report failure as 0.
  return ReadRecord(vFields[kBox], m_box) &&
         (holes.IsEmpty() || HoleIndexeParser(holes.GetString(), holes.GetLength()) > 0) &&
         (pairs.IsEmpty() || EntryExitPairParser(pairs.GetString(), pairs.GetLength()) > 0);
}

std::string KivPartialPolygon::ToString() const {
  return IndexText(m_nReference) + kSemicolon + std::to_string(m_nCellType) + kSemicolon +
         m_box.ToString() + kSemicolon + JoinFields(m_vHoles, kComma, IndexText) + kSemicolon +
         JoinFields(m_vPairs, KivSymbol::CHAR_DELIM_VERTICAL, PairText);
}

uint32_t KivPartialPolygon::HoleIndexeParser(const char* pText, uint32_t nLength) {
  m_vHoles.clear();
  for (const KivString& field : SplitFields({pText, nLength}, kComma)) AddHoleIndex(field.ToInt());
  return GetHoleIndexCount();
}

uint32_t KivPartialPolygon::EntryExitPairParser(const char* pText, uint32_t nLength) {
  m_vPairs.clear();
  for (const KivString& field : SplitFields({pText, nLength}, KivSymbol::CHAR_DELIM_VERTICAL)) {
    EntryExitPair pair;
    // One malformed pair makes the result 0, even if pairs before it were already added.
    if (!ReadIndexPair(field, pair.m_nEntry, pair.m_nExit)) return 0;
    AddEntryExitPair(pair);
  }
  return GetEntryExitPairCount();
}
