#include "utility/codec/group_table.h"

#include <algorithm>
#include <cmath>

#include "common/bits/bit_fields.h"

namespace {

// Whether the extra bits of a group of this span have no unused combination.
bool IsPowerSpan(uint32_t nSpan) { return (nSpan & (nSpan + 1)) == 0; }

}  // namespace

float GroupTable::GroupTuple::AverageFrequency() const {
  return static_cast<float>(nFrequency) / static_cast<float>(uint64_t{Span()} + 1);
}

bool GroupTable::BuildTable(const std::map<int32_t, uint64_t>& counts,
                            const Parameters& parameters) {
  Reset();
  m_parameters = parameters;
  m_vInput.reserve(counts.size());
  for (const auto& [nValue, nCount] : counts) m_vInput.push_back({nValue, nCount});
  if (m_vInput.empty()) m_vInput.push_back({0, 0});
  BuildLoop();
  if (BuildHuffmanCodes()) return true;
  Reset();
  return false;
}

void GroupTable::Reset() {
  m_parameters = {};
  m_vInput.clear();
  m_vGroups.clear();
  m_rowCoder.Reset();
}

const CodeInfo* GroupTable::FindCodeInfo(int32_t nValue) const {
  const auto itValue = std::partition_point(m_vInput.begin(), m_vInput.end(),
                                            [&](const DataTuple& t) { return t.nValue < nValue; });
  if (itValue == m_vInput.end() || itValue->nValue != nValue) return nullptr;
  return &*std::partition_point(m_vGroups.begin(), m_vGroups.end(),
                                [&](const CodeInfo& group) { return group.nLast < nValue; });
}

void GroupTable::BuildLoop() {
  for (size_t nStart = 0; nStart < m_vInput.size();) {
    const GroupTuple group = FindGroup(nStart);
    writeGroup(group);
    nStart = group.nEnd;
  }
}

GroupTable::GroupTuple GroupTable::FindGroup(size_t nStart) const {
  const DataTuple& first = m_vInput[nStart];
  GroupTuple group = {first.nValue, first.nValue, first.nCount, nStart + 1};
  while (group.nFrequency < m_parameters.nMaxFrequency &&
         MayTakeNext(group, Quotient::kByReciprocal)) {
    group = WithNext(group);
  }
  return BestAverageFreq(PowTwoGroup(group));
}

GroupTable::GroupTuple GroupTable::PowTwoGroup(GroupTuple group) const {
  while (!IsPowerSpan(group.Span()) && MayTakeNext(group, Quotient::kDivided)) {
    group = WithNext(group);
  }
  return group;
}

GroupTable::GroupTuple GroupTable::NextPossiblePowTwoGroup(const GroupTuple& group) const {
  return PowTwoGroup(WithNext(group));
}

GroupTable::GroupTuple GroupTable::BestAverageFreq(const GroupTuple& reference) const {
  GroupTuple group = reference;
  while (reference.nFrequency != 0 && MayTakeNext(group, Quotient::kDivided)) {
    const GroupTuple candidate = NextPossiblePowTwoGroup(group);
    const float fChange = candidate.AverageFrequency() / reference.AverageFrequency();
    if (fChange <= 1 - m_parameters.dTolerance || fChange >= 1 + m_parameters.dTolerance) break;
    group = candidate;
  }
  return group;
}

// The two quotients round differently right at the ratio, and so decide where groups end.
bool GroupTable::MayTakeNext(const GroupTuple& group, Quotient eQuotient) const {
  if (group.nEnd == m_vInput.size()) return false;
  const int32_t nNext = m_vInput[group.nEnd].nValue;
  if (group.nFirst == 0 || (group.nFirst < 0 && nNext > 0)) return false;
  const double dFirst = std::fabs(group.nFirst);
  const double dNext = std::fabs(nNext);
  const double dQuotient = eQuotient == Quotient::kDivided ? dNext / dFirst : dNext * (1 / dFirst);
  return dQuotient <= m_parameters.dRatio && 1 / m_parameters.dRatio <= dQuotient;
}

GroupTable::GroupTuple GroupTable::WithNext(const GroupTuple& group) const {
  const DataTuple& next = m_vInput[group.nEnd];
  return {group.nFirst, next.nValue, group.nFrequency + next.nCount, group.nEnd + 1};
}

void GroupTable::writeGroup(const GroupTuple& group) {
  m_vGroups.push_back({GetGroupCount(), group.nFirst, group.nLast, SignificantBits(group.Span()),
                       group.nFrequency});
}

bool GroupTable::BuildHuffmanCodes() {
  for (const CodeInfo& group : m_vGroups) m_rowCoder.AddWeight(group.Row(), group.nFrequency);
  return m_rowCoder.BuildCode(kCatchAllGroupRow);
}
