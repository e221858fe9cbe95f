#include "common/text/utf8_case.h"

namespace {

template <unsigned char (Utf8CaseWalk::*kChange)(unsigned char)>
char* ChangeCase(char* szText) {
  if (!szText) return nullptr;
  Utf8CaseWalk walk;
  for (char* pByte = szText; *pByte; ++pByte) {
    *pByte = static_cast<char>((walk.*kChange)(static_cast<unsigned char>(*pByte)));
  }
  return szText;
}

}  // namespace

char* ToUpperUTF8(char* szText) { return ChangeCase<&Utf8CaseWalk::ToUpper>(szText); }

char* ToLowerUTF8(char* szText) { return ChangeCase<&Utf8CaseWalk::ToLower>(szText); }
