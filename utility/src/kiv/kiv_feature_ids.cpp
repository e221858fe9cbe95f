/*
 * Converts feature ids between objects and text, where an id is written as its set id, a comma and
 * its index. A list joins such pairs with kKivItemSeparator, and a double record writes the set id
 * once unless two valid ids differ in it.
 */
#include "utility/kiv/kiv_feature_ids.h"

#include "common/kiv/kiv_symbol.h"
#include "kiv_fields.h"

namespace {

constexpr char kComma = KivSymbol::CHAR_DELIM_COMMA;
constexpr size_t kSharedSetFields = 3;

FeatureId ReadId(const KivString& setId, const KivString& index) {
  return {static_cast<uint16_t>(setId.ToInt()), static_cast<uint32_t>(index.ToInt())};
}

FeatureId ReadOptionalId(const KivString& setId, const KivString& index) {
  return setId.IsEmpty() || index.IsEmpty() ? FeatureId() : ReadId(setId, index);
}

// The cast undoes the one in ReadId, so 4294967295 is written as -1, the form it was read from.
std::string IndexText(FeatureId id) { return std::to_string(static_cast<int32_t>(id.Index())); }

std::string OptionalIndexText(FeatureId id) { return id.IsValid() ? IndexText(id) : std::string(); }

std::string IdText(FeatureId id) { return std::to_string(id.SetId()) + kComma + IndexText(id); }

}  // namespace

bool KivFeatureId::FromString(const char* pText, uint32_t nLength) {
  const std::vector<KivString> vFields = SplitFields({pText, nLength}, kComma);
  if (vFields.size() != 2) return false;
  m_id = ReadId(vFields[0], vFields[1]);
  return true;
}

std::string KivFeatureId::ToString() const { return IdText(m_id); }

bool KivMultiFeatureIds::FromString(const char* pText, uint32_t nLength) {
  // Ids are added to those already held, and the ones before a bad item stay. An empty text fails,
  // as its single field is not a pair.
  for (const KivString& field : SplitFields({pText, nLength}, kKivItemSeparator)) {
    KivFeatureId id;
    if (!ReadRecord(field, id)) return false;
    m_vIds.push_back(id.ToFeatureId());
  }
  return true;
}

std::string KivMultiFeatureIds::ToString() const {
  return JoinFields(m_vIds, kKivItemSeparator, IdText);
}

const FeatureId* KivMultiFeatureIds::GetFeatureId(uint32_t nIndex) const {
  return ItemOrNull(m_vIds, nIndex);
}

bool KivDoubleFeatureIds::FromString(const char* pText, uint32_t nLength) {
  const std::vector<KivString> vFields = SplitFields({pText, nLength}, kComma);
  if (vFields.size() < kSharedSetFields) return false;
  m_first = ReadOptionalId(vFields[0], vFields[1]);
  // Three fields are a set id and two indexes; with four the second id has its own set id, and
  // further fields are ignored.
  m_second = vFields.size() == kSharedSetFields ? ReadOptionalId(vFields[0], vFields[2])
                                                : ReadOptionalId(vFields[2], vFields[3]);
  return true;
}

std::string KivDoubleFeatureIds::ToString() const {
  if (m_first.IsValid() && m_second.IsValid() && m_first.SetId() != m_second.SetId()) {
    return IdText(m_first) + kComma + IdText(m_second);
  }
  // The set id comes from whichever id is valid: with no first id and a second one of set 5 and
  // index 7, the text is "5,,7".
  const uint16_t nSetId = m_first.IsValid() ? m_first.SetId() : m_second.SetId();
  return std::to_string(nSetId) + kComma + OptionalIndexText(m_first) + kComma +
         OptionalIndexText(m_second);
}
