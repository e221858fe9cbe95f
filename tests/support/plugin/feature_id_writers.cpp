#include "support/plugin/feature_id_writers.h"

namespace test {
namespace {

using List = FeatureIdListV2Writer::List;

uint32_t CountOf(const List& list) { return static_cast<uint32_t>(list.m_vTargets.size()); }

std::vector<uint32_t> CountsOf(const std::vector<List>& vLists) {
  std::vector<uint32_t> vCounts;
  for (const List& list : vLists) vCounts.push_back(CountOf(list));
  return vCounts;
}

std::vector<FeatIdWriter::Link> LinksOf(const std::vector<List>& vLists) {
  std::vector<FeatIdWriter::Link> vLinks;
  for (const List& list : vLists) {
    for (const FeatureId target : list.m_vTargets) vLinks.emplace_back(list.m_owner, target);
  }
  return vLinks;
}

}  // namespace

BitWriter FeatureIdListRecord(const std::vector<FeatureId>& vTargets) {
  BitWriter out;
  out.Align().U32(static_cast<uint32_t>(vTargets.size()));
  for (const FeatureId target : vTargets) out.Id(target);
  return out;
}

Bytes FeatureIdV1Writer::CommonData() const { return BitWriter().Sized(m_ids.Table()).Data(); }

BitWriter FeatureIdV1Writer::Record(FeatureId owner, FeatureId target) const {
  BitWriter out;
  m_ids.Write(out, owner, target);
  return out;
}

FeatureIdListV2Writer::FeatureIdListV2Writer(const std::vector<List>& vLists)
    : m_counts(CountsOf(vLists)), m_ids(LinksOf(vLists)) {}

Bytes FeatureIdListV2Writer::CommonData() const {
  return BitWriter().Sized(m_counts.Table()).Sized(m_ids.Table()).Data();
}

BitWriter FeatureIdListV2Writer::Record(const List& list) const {
  BitWriter out;
  m_counts.Write(out, CountOf(list));
  for (const FeatureId target : list.m_vTargets) m_ids.Write(out, list.m_owner, target);
  return out;
}

}  // namespace test
