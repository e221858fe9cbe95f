/*
 * Looks up pinyin readings and homophones of Chinese characters, and turns a text into the strings
 * of initials it can be read as. GetInstance builds one shared object from two files, so other
 * file names must be set before its first call. Lookups by text convert a three-byte character to
 * its code point, which is the key to both tables. A file that can't be opened leaves its table
 * empty, and its lookups then find nothing.
 */
#include "utility/pinyin/pinyin_util.h"

#include <algorithm>
#include <fstream>
#include <mutex>

#include "common/text/characters.h"
#include "common/text/utf8_case.h"
#include "utility/text/geocode_string_utils.h"

namespace {

constexpr uint16_t kFirstHanzi = 0x4E00;
constexpr uint16_t kLastHanzi = 0x9FA5;
constexpr size_t kHanziBytes = 3;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The length is given because the padding begins with a zero byte, which would otherwise end the
// string.
constexpr std::string_view kLinePadding("\0 \t\n", 4);
// ling, yi, er, san, si, wu, liu, qi, ba, jiu
constexpr char kDigitInitials[] = "lyesswlqbj";

struct FileNames {
  // Guards both names, as they can be set on one thread while another builds the instance.
  std::mutex mutex;
  std::string strHomophones = "hz2py.dict";
  std::string strReadings = "pinyin_one.txt";
};

FileNames& GetFileNames() {
  static FileNames names;
  return names;
}

bool IsThreeByteCharacter(std::string_view strCharacter) {
  // Only the lead byte is tested, whose form 1110xxxx starts a three-byte UTF-8 character.
  return strCharacter.size() == kHanziBytes && (strCharacter[0] & 0xF0) == 0xE0;
}

// Joins 4, 6 and 6 payload bits, so the bytes E4 B8 80 give 4E00. The text must have at least
// three bytes.
uint16_t CodePointOf(std::string_view strThreeBytes) {
  return static_cast<uint16_t>((strThreeBytes[0] & 0x0F) << 12 | (strThreeBytes[1] & 0x3F) << 6 |
                               (strThreeBytes[2] & 0x3F));
}

// Extends every string by each of the initials. The extensions by the first come first.
void ExtendByInitials(std::vector<std::string>& vStrings, const std::vector<char>& vInitials) {
  const size_t nOldCount = vStrings.size();
  // Strings a and b with the initials x and y become ax, bx, ay, by. The cap drops extensions by
  // later initials, while those by the first are always made.
  const size_t nNewCount = std::min(nOldCount * vInitials.size(), PinyinUtil::kMaxPinyinStrings);
  for (size_t i = nOldCount; i < nNewCount; ++i) {
    vStrings.push_back(vStrings[i % nOldCount] + vInitials[i / nOldCount]);
  }
  // Comes last because the loop above builds on the old strings. vInitials must not be empty.
  for (size_t i = 0; i < nOldCount; ++i) vStrings[i] += vInitials.front();
}

}  // namespace

const PinyinUtil* PinyinUtil::GetInstance() {
  // A function static is built once, even if several threads arrive together. Names set after that
  // have no effect on it.
  static const PinyinUtil instance = [] {
    FileNames& names = GetFileNames();
    const std::lock_guard lock(names.mutex);
    return PinyinUtil(names.strHomophones, names.strReadings);
  }();
  return &instance;
}

void PinyinUtil::SetPinyinUtilParam(const char* szHomophoneFile, const char* szPinyinFile) {
  FileNames& names = GetFileNames();
  const std::lock_guard lock(names.mutex);
  // A null argument keeps the current name.
  if (szHomophoneFile) names.strHomophones = szHomophoneFile;
  if (szPinyinFile) names.strReadings = szPinyinFile;
}

PinyinUtil::PinyinUtil(const std::string& strHomophoneFile, const std::string& strPinyinFile) {
  LoadHomophones(strHomophoneFile);
  LoadReadings(strPinyinFile);
}

void PinyinUtil::LoadHomophones(const std::string& strPath) {
  std::ifstream file(strPath, std::ios::binary);
  if (!file) return;
  // Makes room for one 16-bit entry per character from 4E00 to 9FA5, which is 20902 entries, and
  // later shrinks to the whole entries read. A shorter file covers fewer characters, and
  // getHomophone tests the size.
  m_vHomophones.resize(kLastHanzi - kFirstHanzi + 1);
  file.read(reinterpret_cast<char*>(m_vHomophones.data()),
            static_cast<std::streamsize>(m_vHomophones.size() * sizeof(uint16_t)));
  m_vHomophones.resize(static_cast<size_t>(file.gcount()) / sizeof(uint16_t));
}

void PinyinUtil::LoadReadings(const std::string& strPath) {
  std::ifstream file(strPath);
  std::string strLine;
  for (bool bFirst = true; std::getline(file, strLine); bFirst = false) {
    // The mark is three bytes long, so if it stayed it would be taken for the character of the
    // first line.
    if (bFirst && GeocodeStringUtils::StartsWith(strLine, kByteOrderMark)) {
      strLine.erase(0, kByteOrderMark.size());
    }
    // For a line of nothing but padding the search gives npos, and adding 1 wraps to 0, which
    // empties the line.
    strLine.resize(strLine.find_last_not_of(kLinePadding) + 1);
    AddReadings(strLine);
  }
}

// A line holds a three-byte character, one byte that is skipped, and readings split by bars, as in
// "chang|zhang". A later line for the same character replaces the earlier one.
void PinyinUtil::AddReadings(std::string_view strLine) {
  constexpr size_t kReadingsStart = kHanziBytes + 1;
  if (strLine.size() < kReadingsStart) return;
  std::vector<std::string> vReadings;
  GeocodeStringUtils::Split(strLine.substr(kReadingsStart), "|", vReadings);
  // Drops an empty last reading. This can leave an entry without readings, which get_pinyin treats
  // as unknown.
  if (vReadings.back().empty()) vReadings.pop_back();
  m_readings[CodePointOf(strLine)] = std::move(vReadings);
}

// Gives null instead of an empty list, so getFirstPinyin can take the front without a test.
const std::vector<std::string>* PinyinUtil::get_pinyin(uint16_t nCodePoint) const {
  const auto itReadings = m_readings.find(nCodePoint);
  if (itReadings == m_readings.end() || itReadings->second.empty()) return nullptr;
  return &itReadings->second;
}

const std::string* PinyinUtil::getFirstPinyin(uint16_t nCodePoint) const {
  const std::vector<std::string>* pReadings = get_pinyin(nCodePoint);
  return pReadings ? &pReadings->front() : nullptr;
}

uint16_t PinyinUtil::getHomophone(uint16_t nCodePoint) const {
  if (nCodePoint < kFirstHanzi) return kNoHomophone;
  const size_t nIndex = nCodePoint - kFirstHanzi;
  return nIndex < m_vHomophones.size() ? m_vHomophones[nIndex] : kNoHomophone;
}

uint16_t PinyinUtil::getHomophone(const PointerWord& character) const {
  if (!IsThreeByteCharacter(character.View())) return kNoHomophone;
  return getHomophone(CodePointOf(character.View()));
}

void PinyinUtil::getFirstChars(uint16_t nCodePoint, std::vector<char>& vInitials) const {
  vInitials.clear();
  const std::vector<std::string>* pReadings = get_pinyin(nCodePoint);
  if (!pReadings) return;
  for (const std::string& strReading : *pReadings) {
    if (strReading.empty()) continue;
    // Readings with the same first letter count once: "zhong" and "zha" both give z. The initials
    // keep the order of the readings.
    if (std::find(vInitials.begin(), vInitials.end(), strReading.front()) == vInitials.end()) {
      vInitials.push_back(strReading.front());
    }
  }
}

void PinyinUtil::getFirstChars(std::string_view strCharacter, std::vector<char>& vInitials) const {
  // Text that isn't one byte long becomes a zero byte, which passes none of the tests in the next
  // condition.
  const char cAscii = strCharacter.size() == 1 ? strCharacter.front() : '\0';
  if (IsAsciiUpper(cAscii) || IsAsciiLower(cAscii) || IsAsciiDigit(cAscii) || cAscii == ' ') {
    // This branch appends, while the others replace the content, so GetPinyiStrings clears the
    // vector before the call.
    vInitials.push_back(cAscii);
    // A digit gives itself and the initial of its spoken name, so 8 gives 8 and b.
    if (IsAsciiDigit(cAscii)) vInitials.push_back(kDigitInitials[cAscii - '0']);
  } else if (IsThreeByteCharacter(strCharacter)) {
    getFirstChars(CodePointOf(strCharacter), vInitials);
  } else {
    vInitials.clear();
  }
}

void PinyinUtil::getFirstChars(const PointerWord& character, std::vector<char>& vInitials) const {
  // A space gives no initial here, although the overload for plain text keeps it.
  if (character.View() == " ") {
    vInitials.clear();
  } else {
    getFirstChars(character.View(), vInitials);
  }
}

// Returns the number of strings in vStrings, or -1. The text "A8" gives 2 strings, "A8" and "AB".
int PinyinUtil::GetPinyiStrings(std::string_view strText,
                                std::vector<std::string>& vStrings) const {
  vStrings.clear();
  std::vector<char> vInitials;
  while (const size_t nSize = GeocodeStringUtils::NextCharSize(strText, 0)) {
    // A character of any other size ends the work, and the strings built so far are dropped.
    if (nSize != 1 && nSize != kHanziBytes) {
      vStrings.clear();
      return -1;
    }
    const std::string_view strCharacter = strText.substr(0, nSize);
    // Uses the size of the slice, which substr has limited to what is left, so a character cut off
    // at the end can't move past it.
    strText.remove_prefix(strCharacter.size());

    vInitials.clear();
    getFirstChars(strCharacter, vInitials);
    // Characters without initials are passed over and leave the strings as they are.
    if (vInitials.empty()) continue;
    // The first initials need an empty string to extend. It is added only here, so a text without
    // initials gives no strings and 0.
    if (vStrings.empty()) vStrings.emplace_back();
    ExtendByInitials(vStrings, vInitials);
  }
  for (std::string& strInitials : vStrings) ToUpperUTF8(strInitials.data());
  return static_cast<int>(vStrings.size());
}
