// Writes a group file and its members.
#pragma once

#include <string>
#include <vector>

#include "support/engine/map_writer.h"

namespace test {

struct GroupMember {
  std::string m_strName;
  const MapWriter* m_pMap = nullptr;
  std::string m_strTag = {};
  bool m_bOnDemand = false;  // a tagged member, which opens when a reader needs it
};

// Writes the files into a folder and gives the path of the group file. Attribute keys follow the
// order in which the members first name the attributes.
std::string WriteGroup(const std::string& strFolder, const std::string& strGroupName,
                       const std::vector<GroupMember>& vMembers);

}  // namespace test
