// Folders as the service framework keeps them: ready to have a file name appended.
#pragma once

#include <string>

namespace quilo {

inline std::string WithSeparator(std::string strFolder) {
  if (strFolder.empty() || (strFolder.back() != '/' && strFolder.back() != '\\')) strFolder += '/';
  return strFolder;
}

}  // namespace quilo
