// make-map: builds a map database from a folder of text files.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "support/map_builder/map_builder.h"

namespace {

// Exit codes: 1 when reading or building throws, 2 for a wrong command line; success gives 0.
constexpr int kFailure = 1;
constexpr int kMisuse = 2;

// "1 city", "2 cities".
std::string Counted(size_t nCount, const char* szOne, const char* szMany) {
  // Zero takes the plural as well: "0 cities".
  return std::to_string(nCount) + ' ' + (nCount == 1 ? szOne : szMany);
}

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
    // The option may stand before, between or after the folders.
    if (strArgument == "--plain") {
      options.m_eForm = test::MapForm::kPlain;
    } else if (strArgument.empty() || strArgument.front() == '-') {
      // An unknown option is refused instead of being taken for a folder, so a folder "-x" has to
      // be given as "./-x".
      return Usage();
    } else {
      vFolders.push_back(strArgument);
    }
  }
  if (vFolders.size() != 2) return Usage();

  try {
    const test::MapSource source = test::ReadMapSource(vFolders[0]);
    test::BuildMap(source, vFolders[1], options);
    // Reached only after BuildMap has returned, so the summary never announces a map that failed.
    std::cout << vFolders[1] << ": " << Counted(source.m_vCities.size(), "city", "cities") << ", "
              << Counted(source.m_vPostalCodes.size(), "postal code", "postal codes") << ", "
              << Counted(source.m_vRoads.size(), "road", "roads") << '\n';
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "make-map: " << error.what() << '\n';
    return kFailure;
  }
}
