/*
 * A lookup tries the cache first; on a miss it reads through the bound reader and copies the value
 * into an item. The attribute key is kept for a run of edges from one set, so switching sets costs
 * a new key lookup. Edges without attributes are not cached and are read again on each request.
 */
#include "network/route_attrs_access.h"

#include <string_view>

#include "common/kiv/kiv_symbol.h"
#include "engine/reader/vesk_reader.h"

int GetRouteAttrsKey(const VeskReader& reader, FeatureId id) {
  constexpr std::string_view kShortcutPrefix = "SC";
  const FeatType type = reader.GetFeatType(id);
  const bool bShortcut =
      std::string_view(type.GetName()).substr(0, kShortcutPrefix.size()) == kShortcutPrefix;
  return reader.GetAttrKey(id, bShortcut ? KivSymbol::ATTRNAME_SC_RA : KivSymbol::ATTRNAME_RA);
}

bool RouteAttrsAccess::Initialize(VeskReader* pReader) {
  if (!pReader) return false;
  m_pReader = pReader;
  m_nSetId = FeatureId::kInvalidSetId;
  // The key belongs to the former reader, so it goes along with the items.
  m_nAttrKey = kNoAttribute;
  m_items.clear();
  return true;
}

const RouteAttrsItem* RouteAttrsAccess::GetRouteAttrs(FeatureId id) {
  const uint64_t nKey = GenerateKEY(id);
  if (const RouteAttrsItem* pItem = Find(nKey)) return pItem;
  const RouteAttrsValue* pValue = GetRouteAttrsDirectly(id);
  return pValue ? Insert(nKey, *pValue) : nullptr;
}

const RouteAttrsValue* RouteAttrsAccess::GetRouteAttrsDirectly(FeatureId id) {
  if (!id.IsValid() || !m_pReader) return nullptr;
  // A set without the key may be one whose file has yet to come.
  if (id.SetId() != m_nSetId || m_nAttrKey == kNoAttribute) {
    m_nSetId = id.SetId();
    m_nAttrKey = GetRouteAttrsKey(*m_pReader, id);
  }
  return m_pReader->GetAttribute<RouteAttrsValue>(id, m_nAttrKey);
}

const RouteAttrsItem* RouteAttrsAccess::Insert(uint64_t nKey, const RouteAttrsValue& value) {
  // From 256 items on, one is recycled; it holds another edge's data until Fill replaces it.
  RouteAttrsItem* pItem =
      m_items.size() < kCapacity ? m_items.insert(nKey, {}) : m_items.reuse_back(nKey);
  pItem->Fill(value);
  return pItem;
}
