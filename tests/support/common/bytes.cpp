/*
 * Reads and writes whole files in binary mode and turns stream failures into exceptions that name
 * the path.
 */
#include "support/common/bytes.h"

#include <fstream>
#include <stdexcept>

namespace test {

Bytes ReadFile(const std::string& strPath) {
  // Opening at the end makes tellg return the file's size.
  std::ifstream file(strPath, std::ios::binary | std::ios::ate);
  if (!file) throw std::runtime_error("cannot open " + strPath);
  Bytes bytes(static_cast<size_t>(file.tellg()));
  file.seekg(0).read(reinterpret_cast<char*>(bytes.data()), bytes.size());
  if (!file) throw std::runtime_error("cannot read " + strPath);
  return bytes;
}

void WriteFile(const std::string& strPath, const Bytes& bytes) {
  std::ofstream file(strPath, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // Closing flushes the buffer, so the check after it also catches a late write error.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + strPath);
}

}  // namespace test
