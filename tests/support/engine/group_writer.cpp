#include "support/engine/group_writer.h"

#include <algorithm>
#include <utility>

namespace test {
namespace {

constexpr uint32_t kHeaderBytes = 16;
constexpr uint32_t kDigestBytes = 16;
constexpr uint32_t kFileNameBytes = 64;
constexpr uint32_t kTagBytes = 64;
constexpr uint32_t kTypeNameBytes = 15;

using NamesByType = std::vector<std::pair<std::string, std::vector<std::string>>>;

void AddNames(NamesByType& types, const SetWriter& set) {
  const std::string& strType = set.Description().m_strType;
  auto itType = std::find_if(types.begin(), types.end(),
                             [&](const auto& type) { return type.first == strType; });
  if (itType == types.end()) itType = types.insert(itType, {strType, {}});
  std::vector<std::string>& vNames = itType->second;
  for (const std::string& strName : set.AttributeNames()) {
    if (std::count(vNames.begin(), vNames.end(), strName) == 0) vNames.push_back(strName);
  }
}

}  // namespace

std::string WriteGroup(const std::string& strFolder, const std::string& strGroupName,
                       const std::vector<GroupMember>& vMembers) {
  NamesByType types;
  BitWriter records;
  records.U16(vMembers.size());
  for (const GroupMember& member : vMembers) {
    const Bytes map = member.m_pMap->Build();
    WriteFile(strFolder + '/' + member.m_strName, map);
    records.Append(PaddedText(member.m_strName, kFileNameBytes));
    records.Append(Bytes(map.end() - kDigestBytes, map.end()));
    records.U16(member.m_pMap->Sets().size()).U16(member.m_bOnDemand);
    records.Append(PaddedText(member.m_strTag, kTagBytes));
    for (const SetWriter& set : member.m_pMap->Sets()) AddNames(types, set);
  }

  Bytes file(kHeaderBytes);
  const FilePosition nRecords = AppendBytes(file, records.Data());
  BitWriter directory;
  directory.U16(types.size());
  for (const auto& [strType, vNames] : types) {
    BitWriter names;
    names.U8(vNames.size());
    for (const std::string& strName : vNames) names.Append(PaddedText(strName, kAttrNameBytes));
    directory.Append(PaddedText(strType, kTypeNameBytes)).U32(AppendBytes(file, names.Data()));
  }
  const FilePosition nDirectory = AppendBytes(file, directory.Data());

  BitWriter header;
  header.TerminatedText("PRG").U32(nRecords).U32(nDirectory).U32(file.size());
  std::copy(header.Data().begin(), header.Data().end(), file.begin());
  AppendDigest(file);
  const std::string strPath = strFolder + '/' + strGroupName;
  WriteFile(strPath, file);
  return strPath;
}

}  // namespace test
