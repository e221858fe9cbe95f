// Downloaded data files. A large one arrives in pieces: "roads.bin", "roads.bin_1" and so on.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quilo {

// Nothing when the file cannot be read whole.
std::optional<std::string> ReadWholeFile(const std::string& strPath);

// Whether both files can be read and hold the same bytes.
bool IsFileSame(const std::string& strFirstPath, const std::string& strSecondPath);

// Whether a name from a download stays inside whatever folder it is appended to.
bool IsSafeFileName(std::string_view name);

// Whether `candidate` names a numbered piece of the file `base`.
bool IsPartialOfOrigFile(std::string_view base, std::string_view candidate);

// The name of a file's piece. Piece 0 bears the file's own name.
std::string PieceName(const std::string& strName, int nPiece);

// Sorts the names, and adds each file to those in pieces, with the number of its pieces, or to
// those that come whole. Pieces count only while they follow their file directly in that order.
void CollectSerialPartialFiles(std::vector<std::string>& vNames,
                               std::map<std::string, int>& mapPieceCounts,
                               std::vector<std::string>& vWholeFiles);

}  // namespace quilo
