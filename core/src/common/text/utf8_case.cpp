#include "common/text/utf8_case.h"

#include "common/text/characters.h"

namespace {

// The two cases of a letter differ in this bit, in ASCII and in the second byte of a Latin-1 one.
constexpr unsigned char kCaseBit = 0x20;
constexpr unsigned char kLatin1Lead = 0xC3;

// The letters of one case: a range of ASCII and a range of second bytes with one sign in it.
struct Letters {
  unsigned char nFirstAscii, nLastAscii;
  unsigned char nFirstLatin1, nLastLatin1, nLatin1Sign;
};

constexpr Letters kLowerCase = {'a', 'z', 0xA0, 0xBE, 0xB7};  // à to þ without ÷
constexpr Letters kUpperCase = {'A', 'Z', 0x80, 0x9E, 0x97};  // À to Þ without ×

char* FlipCase(char* szText, const Letters& letters) {
  if (!szText) return nullptr;
  for (auto* pByte = reinterpret_cast<unsigned char*>(szText); *pByte;) {
    const unsigned char nLead = *pByte;
    if (nLead >= letters.nFirstAscii && nLead <= letters.nLastAscii) *pByte ^= kCaseBit;
    ++pByte;
    if (nLead == kLatin1Lead && *pByte >= letters.nFirstLatin1 && *pByte <= letters.nLastLatin1 &&
        *pByte != letters.nLatin1Sign) {
      *pByte ^= kCaseBit;
    }
    for (int nLeft = Utf8CharLength(nLead) - 1; nLeft > 0 && *pByte; --nLeft) ++pByte;
  }
  return szText;
}

}  // namespace

char* ToUpperUTF8(char* szText) { return FlipCase(szText, kLowerCase); }

char* ToLowerUTF8(char* szText) { return FlipCase(szText, kUpperCase); }
