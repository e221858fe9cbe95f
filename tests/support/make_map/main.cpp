// make-map: builds a map database from a folder of text files.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "support/map_builder/map_builder.h"

namespace {

constexpr int kFailure = 1;
constexpr int kMisuse = 2;

int Usage() {
  std::cerr << "usage: make-map SOURCE_DIR OUT_DIR [--plain]\n";
  return kMisuse;
}

}  // namespace

int main(int argc, char** argv) {
  test::MapOptions options;
  std::vector<std::string> vFolders;
  for (int i = 1; i < argc; ++i) {
    const std::string strArgument = argv[i];
    if (strArgument == "--plain") {
      options.m_eForm = test::MapForm::kPlain;
    } else if (strArgument.empty() || strArgument.front() == '-') {
      return Usage();
    } else {
      vFolders.push_back(strArgument);
    }
  }
  if (vFolders.size() != 2) return Usage();

  try {
    const test::MapSource source = test::ReadMapSource(vFolders[0]);
    test::BuildMap(source, vFolders[1], options);
    std::cout << vFolders[1] << ": " << source.m_vCities.size() << " cities, "
              << source.m_vPostalCodes.size() << " postal codes, " << source.m_vRoads.size()
              << " roads\n";
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "make-map: " << error.what() << '\n';
    return kFailure;
  }
}
