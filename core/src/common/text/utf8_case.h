// Case change of UTF-8 text. Only the ASCII letters and the Latin-1 letters U+00C0 to U+00FE
// change, so the text keeps its length. Malformed text is accepted, and may be used from any
// thread.
#pragma once

#include "common/text/characters.h"

// Both work in place on NUL-terminated text, return their argument and accept null.
char* ToUpperUTF8(char* szText);
char* ToLowerUTF8(char* szText);

// Changes the case of text that comes one byte at a time, such as the strings of a trie: fed the
// bytes of a text in order, each call gives its byte as the functions above leave it in the whole
// text. A NUL, which ends a text for them, starts a new one here. A plain value: a copy goes on
// from the same place.
class Utf8CaseWalk {
 public:
  unsigned char ToUpper(unsigned char nByte) { return Next(nByte, kLowerCase); }
  unsigned char ToLower(unsigned char nByte) { return Next(nByte, kUpperCase); }

 private:
  // The two cases of a letter differ in this bit, in ASCII and in the second byte of a Latin-1
  // one.
  static constexpr unsigned char kCaseBit = 0x20;
  static constexpr unsigned char kLatin1Lead = 0xC3;

  // The letters of one case: a range of ASCII and a range of second bytes with one sign in it.
  struct Letters {
    unsigned char nFirstAscii, nLastAscii;
    unsigned char nFirstLatin1, nLastLatin1, nLatin1Sign;
  };
  static constexpr Letters kLowerCase = {'a', 'z', 0xA0, 0xBE, 0xB7};  // à to þ without ÷
  static constexpr Letters kUpperCase = {'A', 'Z', 0x80, 0x9E, 0x97};  // À to Þ without ×

  unsigned char Next(unsigned char nByte, const Letters& letters) {
    bool bLetter = false;
    if (m_nBytesLeft > 0 && nByte != 0) {
      --m_nBytesLeft;
      bLetter = m_nLead == kLatin1Lead && nByte >= letters.nFirstLatin1 &&
                nByte <= letters.nLastLatin1 && nByte != letters.nLatin1Sign;
    } else {
      m_nLead = nByte;
      m_nBytesLeft = static_cast<unsigned char>(Utf8CharLength(nByte) - 1);
      bLetter = nByte >= letters.nFirstAscii && nByte <= letters.nLastAscii;
    }
    return bLetter ? nByte ^ kCaseBit : nByte;
  }

  unsigned char m_nLead = 0;
  unsigned char m_nBytesLeft = 0;  // of the character that the last lead byte began
};
