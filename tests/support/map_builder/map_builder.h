// Builds a whole map database, a folder that the library takes both as its configuration folder and
// as its data folder:
//
//   TempDir folder;
//   BuildMap(ReadMapSource(SampleTownFolder()), folder.Path());
//
// It holds the feature types "AD" (one area for each city), "CC" (city centres), "ZipCenter", "ST"
// (streets) and "RF" (roads). Address search and reverse geocoding may each hold four readers.
#pragma once

#include <string>

#include "support/map_builder/map_source.h"

namespace test {

// The two forms give the same answers.
enum class MapForm {
  // Compressed encodings and two-level indexes. The streets and roads of each state are in a tagged
  // file of their own, which a "Province" feature names.
  kCompact,
  // Plain encodings, one-level indexes and a single file.
  kPlain
};

struct MapOptions {
  MapForm m_eForm = MapForm::kCompact;
};

constexpr char kGroupFileName[] = "map.grp";

// Creates the folder if need be, and replaces files of the same names in it; another call into the
// same folder waits until this one is done. Throws a std::exception for a source that cannot be
// stored, and then leaves the folder as it was.
void BuildMap(const MapSource& source, const std::string& strFolder,
              const MapOptions& options = {});

}  // namespace test
