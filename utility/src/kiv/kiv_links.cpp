/*
 * Reads and writes link records as text: a feature id and a number joined by a colon, where the
 * number is a status for one type and a direction flag for the other. Both types go through the
 * same two helpers, which keeps reading and writing in one format. The list type leaves the
 * splitting and joining of its edges to shared record helpers and gives them its separator.
 */
#include "utility/kiv/kiv_links.h"

#include <optional>

#include "common/kiv/kiv_symbol.h"
#include "kiv_fields.h"

namespace {

// Reads "12,3456:2" into `id` and returns the number after the colon.
std::optional<int32_t> ReadIdAndNumber(const KivString& text, KivFeatureId& id) {
  const std::vector<KivString> vFields = SplitFields(text, KivSymbol::CHAR_DELIM_COLON);
  // Exactly two fields are needed, and with any other count `id` is left untouched.
  if (vFields.size() != 2 || !ReadRecord(vFields[0], id)) return std::nullopt;
  return vFields[1].ToInt();
}

std::string IdAndNumberText(const KivFeatureId& id, int nNumber) {
  return id.ToString() + KivSymbol::CHAR_DELIM_COLON + std::to_string(nNumber);
}

}  // namespace

bool KivUplinkRef::FromString(const char* pText, uint32_t nLength) {
  const std::optional<int32_t> status = ReadIdAndNumber({pText, nLength}, m_id);
  // Only the low eight bits are kept, so 258 is stored as 2.
  if (status) m_nStatus = static_cast<uint8_t>(*status);
  return status.has_value();
}

std::string KivUplinkRef::ToString() const { return IdAndNumberText(m_id, m_nStatus); }

bool KivDirectedEdge::FromString(const char* pText, uint32_t nLength) {
  const std::optional<int32_t> direction = ReadIdAndNumber({pText, nLength}, m_id);
  // Any nonzero number means along the shape, and ToString writes it back as 1.
  if (direction) m_bAlongShape = *direction != 0;
  return direction.has_value();
}

std::string KivDirectedEdge::ToString() const { return IdAndNumberText(m_id, m_bAlongShape); }

bool KivDownLinks::FromString(const char* pText, uint32_t nLength) {
  return ReadRecords({pText, nLength}, KivSymbol::CHAR_DELIM_ATTR_VALUE, m_vEdges);
}

std::string KivDownLinks::ToString() const {
  return JoinRecords(m_vEdges, KivSymbol::CHAR_DELIM_ATTR_VALUE);
}

const KivDirectedEdge* KivDownLinks::GetItem(uint32_t nIndex) const {
  return ItemOrNull(m_vEdges, nIndex);
}
