// Records of the encodings that write places out as text.
#pragma once

#include <vector>

#include "common/admin/admin_area.h"
#include "support/common/bit_writer.h"

namespace test {

// For AdminAreaStdImpl.
BitWriter AdminAreaRecord(const std::vector<AdminArea>& vAreas);

// For AdminAreaInfoStdImpl and AdminAreaInfoParsedImpl.
BitWriter AdminInfoRecord(const std::vector<Admin>& vAdmins);

}  // namespace test
