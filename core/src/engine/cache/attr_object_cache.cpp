/*
 * Hands out one item per feature from a slot of fixed capacity, and opens such slots by set id or
 * by feature type and attribute name. The slot does not decode: a caller that gets an item that is
 * not valid has to fill it and set its status.
 */
#include "engine/cache/attr_object_cache.h"

#include <cstring>
#include <utility>

#include "engine/file/vesk_file_manager.h"
#include "engine/reader/vesk_reader.h"
#include "engine/reader/vesk_reader_impl.h"

AttrObjectItem* AttrObjectCacheSlot::GetAttrObjectItem(uint32_t nIndex) {
  if (const auto* ppCached = m_items.find(nIndex, true)) return ppCached->get();
  // Must come before the cast below, which would turn a negative capacity into a huge one. It also
  // ensures that a full list has an item to pop.
  if (m_nCapacity <= 0) return nullptr;

  std::unique_ptr<AttrObjectItem> pItem;
  if (m_items.size() < static_cast<size_t>(m_nCapacity)) {
    const FeatSetBase* pSet = m_pReader->Impl().GetFileManager().GetFeatSet(m_nSetId);
    AttrImplBase* pPlugin = pSet ? pSet->GetAttrImpl(m_nLocal) : nullptr;
    if (!pPlugin) return nullptr;
    pItem = std::make_unique<AttrObjectItem>(*pPlugin, m_pReader);
  } else {
    // The oldest item moves to the new feature with its value object. Clearing both flags keeps
    // the former feature's value or absence from being taken for this one's.
    pItem = m_items.pop_back();
    pItem->SetStatus(false);
    pItem->SetNullAttr(false);
  }
  return m_items.insert(nIndex, std::move(pItem))->get();
}

bool AttrObjectCache::AddCacheByFeatType(const FeatType& type, const char* szAttrName,
                                         int nCapacity) {
  if (!m_pReader || !szAttrName || !m_pReader->Impl().GetDataset()) return false;
  const VeskFileManager& files = m_pReader->Impl().GetFileManager();
  for (uint16_t nSetId = 0; nSetId < files.GetFeatSetNumber(); ++nSetId) {
    const FeatSetItem* pItem = files.GetFeatSetItem(nSetId);
    if (!pItem || pItem->m_type != type) continue;
    for (int nLocal = 0; nLocal < pItem->m_pSet->GetAttrCount(); ++nLocal) {
      if (std::strcmp(pItem->m_pSet->GetAttrName(nLocal), szAttrName) != 0) continue;
      AddCacheByFeatSetId(nSetId, nLocal, nCapacity);
    }
  }
  // True even when no set or attribute matched.
  return true;
}

// The set and the attribute are not checked here; a wrong one shows as a null item at the first
// request.
bool AttrObjectCache::AddCacheByFeatSetId(uint16_t nSetId, int nLocal, int nCapacity) {
  m_slots.try_emplace(GenHashKey(nSetId, nLocal), m_pReader, nSetId, nLocal, nCapacity);
  return true;
}
