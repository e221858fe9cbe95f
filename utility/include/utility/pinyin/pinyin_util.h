// The sounds of Chinese characters, by which Chinese names are searched: their pinyin readings,
// whose initials people type as an acronym, and keys that characters of the same sound share.
//
// They come from two files, which are read whole on construction; without them Chinese characters
// have neither readings nor keys. Nothing changes afterwards, so any thread may use an instance.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "utility/pinyin/pointer_word.h"

class PinyinUtil {
 public:
  // The combinations of initials double with every digit in a text, so they have to end somewhere.
  static constexpr size_t kMaxPinyinStrings = 4096;

  // The instance of the process, made on first use.
  static const PinyinUtil* GetInstance();
  // Names the files for GetInstance in place of "hz2py.dict" and "pinyin_one.txt" in the working
  // directory. Null keeps a name. It has no effect once the instance exists.
  static void SetPinyinUtilParam(const char* szHomophoneFile, const char* szPinyinFile);

  // The homophone file is an array of u16 keys for U+4E00 to U+9FA5. The pinyin file has one line
  // for each character: "行 xing|hang".
  PinyinUtil(const std::string& strHomophoneFile, const std::string& strPinyinFile);

  // Both are null for a character without readings.
  const std::vector<std::string>* get_pinyin(uint16_t nCodePoint) const;
  const std::string* getFirstPinyin(uint16_t nCodePoint) const;

  uint16_t getHomophone(uint16_t nCodePoint) const;
  uint16_t getHomophone(const PointerWord& character) const;

  // Replaces vInitials by the distinct first letters of the character's readings.
  void getFirstChars(uint16_t nCodePoint, std::vector<char>& vInitials) const;
  // The same for a UTF-8 character. But an ASCII letter, digit or blank is appended to what
  // vInitials holds, a digit followed by the initial of its Chinese reading.
  void getFirstChars(std::string_view strCharacter, std::vector<char>& vInitials) const;
  // Likewise, except that a blank has no initials.
  void getFirstChars(const PointerWord& character, std::vector<char>& vInitials) const;

  // Replaces vStrings by the upper-case combinations of the initials of the text's characters, the
  // first character's changing fastest, and returns their number. Characters without initials are
  // left out; one of two or four bytes gives -1.
  int GetPinyiStrings(std::string_view strText, std::vector<std::string>& vStrings) const;

 private:
  void LoadHomophones(const std::string& strPath);
  void LoadReadings(const std::string& strPath);
  void AddReadings(std::string_view strLine);

  std::map<uint16_t, std::vector<std::string>> m_readings;
  std::vector<uint16_t> m_vHomophones;  // from U+4E00 on
};
