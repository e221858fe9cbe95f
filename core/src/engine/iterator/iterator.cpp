/*
 * Binds a query to a feature set and turns the searcher's feature indexes into feature ids. Bind
 * must come first: it creates the searcher, sets the query boxes and lets the subclass look up its
 * attributes. The walks then draw from that one searcher until it reports its end.
 */
#include "engine/iterator/iterator.h"

#include "engine/file/feat_set_base.h"
#include "engine/reader/vesk_reader_impl.h"
#include "engine/search/searcher_generator.h"

IIterator::IIterator(unsigned nGeometryType) : m_nGeometryType(nGeometryType) {}

IIterator::~IIterator() = default;

bool IIterator::Bind(VeskReader* pReader, const FeatSetBase* pFeatSet, const QueryParam& query) {
  if (!pReader || !pFeatSet || query.m_eKind == QueryKind::kUnbound) return false;
  m_pReader = pReader;
  m_pFeatSet = pFeatSet;
  m_nSetId = pFeatSet->GetFeatSetId();
  m_pSearcher.reset();
  m_pSearcher = SearcherGenerator::CreateSearcher(&pReader->Impl(), *pFeatSet, query);
  // Without a searcher Bind still succeeds, and the walks simply find nothing.
  m_bSearching = m_pSearcher && m_nSetId != FeatureId::kInvalidSetId;
  SetQueryFilter(query);
  // The lookup goes through m_pFeatSet, so it has to follow the assignments above.
  Initialize();
  return true;
}

void IIterator::SetQueryFilter(const QueryParam& query) {
  m_eKind = query.m_eKind;
  m_bScanAll = query.m_bScanAll;
  m_bSkipPartial = query.m_bSkipPartial;
  // Boxes of an earlier query must not survive, since an unset box means that there is nothing to
  // clip to.
  m_queryBox = BinRectangle();
  m_firstQueryBox = BinRectangle();
  m_otherQueryBox = BinRectangle();
  if (m_bScanAll) return;

  switch (m_eKind) {
    case QueryKind::kRectangle:
    case QueryKind::kNearPoint:
      m_firstQueryBox = query.m_box;
      break;
    case QueryKind::kBandHull:
      m_bandHull = query.m_bandHull;
      m_bandHull.GetBoundingBox(m_firstQueryBox);
      if (const MeridianBoxes vReach = m_bandHull.GetReach(); vReach.size() > 1) {
        m_otherQueryBox = vReach[1];
      }
      break;
    case QueryKind::kTwinBox:
      m_firstQueryBox = query.m_secondBox;
      m_firstQueryBox.Union(query.m_thirdBox);
      break;
    default:
      break;
  }
  m_queryBox = m_firstQueryBox;
}

bool IIterator::NextScanAll(FeatureId& id) {
  return m_bSearching && TakeIndex(m_pSearcher->NextScanAll(), id);
}

bool IIterator::NextCandidate(FeatureId& id) {
  // The previous candidate may have left the box across the meridian here.
  m_queryBox = m_firstQueryBox;
  return m_bSearching && TakeIndex(m_pSearcher->Next(), id);
}

bool IIterator::NextScanAllUnsplit(FeatureId& id, int nPartialKey) {
  // The qualified name bypasses virtual dispatch; an override of NextScanAll that calls this
  // method would otherwise recurse without end.
  while (IIterator::NextScanAll(id)) {
    if (!m_bSkipPartial || !HasAttribute(id, nPartialKey)) return true;
  }
  return false;
}

bool IIterator::TakeIndex(uint32_t nIndex, FeatureId& id) {
  // Once the end is seen, the callers' && no longer asks the searcher, until the next Bind.
  m_bSearching = nIndex != SpatialSearcher::kEnd;
  if (m_bSearching) id = FeatureId(m_nSetId, nIndex);
  return m_bSearching;
}

int IIterator::FindAttribute(const char* szName) const {
  return m_pFeatSet->GetGlobalKey(m_pFeatSet->GetAttrId(szName));
}

bool IIterator::HasAttribute(const FeatureId& id, int nKey) const {
  return nKey != kNoAttribute && m_pReader->Impl().IsAttrExist(id, nKey);
}
