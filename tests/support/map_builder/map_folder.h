// Writes the files of a finished map.
#pragma once

#include <string>
#include <vector>

#include "support/engine/group_writer.h"

namespace test {

// The members, their group file, the data description and the service configuration. None of them
// appears in the folder until all are complete. Another call into the same folder, in this process
// or another, waits until this one has moved in its last file. Other files are left alone.
void WriteMapFolder(const std::string& strFolder, const std::vector<GroupMember>& vMembers);

}  // namespace test
