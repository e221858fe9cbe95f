/*
 * Encode builds a new string in one pass, so the backslashes it adds are not escaped again;
 * Restore works within the given string. Both match against the two tables by index.
 */
#include "common/kiv/kiv_pre_coder.h"

#include <string_view>
#include <utility>

#include "common/kiv/kiv_symbol.h"

namespace {

constexpr size_t kEscapeLength = 2;

// Null for a character that is not reserved.
const char* EscapeOf(char cPlain) {
  for (uint32_t i = 0; i < KivPreCoder::OldTableSize(); ++i) {
    if (*KivPreCoder::OLD_ESC_TABLE[i] == cPlain) return KivPreCoder::NEW_ESC_TABLE[i];
  }
  return nullptr;
}

// Null for a text that is not an escape.
const char* CharacterOf(std::string_view strEscape) {
  for (uint32_t i = 0; i < KivPreCoder::NewTableSize(); ++i) {
    if (strEscape == KivPreCoder::NEW_ESC_TABLE[i]) return KivPreCoder::OLD_ESC_TABLE[i];
  }
  return nullptr;
}

}  // namespace

void KivPreCoder::Encode(std::string& strText) {
  std::string strEscaped;
  strEscaped.reserve(strText.size());
  for (const char cPlain : strText) {
    if (const char* szEscape = EscapeOf(cPlain)) {
      strEscaped += szEscape;
    } else {
      strEscaped += cPlain;
    }
  }
  strText = std::move(strEscaped);
}

bool KivPreCoder::Restore(std::string& strText) {
  size_t nRead = 0;
  size_t nWritten = 0;
  while (nRead < strText.size()) {
    if (strText[nRead] != KivSymbol::CHAR_NEW_ESCAPE_CHAR) {
      strText[nWritten++] = strText[nRead++];
      continue;
    }
    // A lone backslash at the end yields a view of one character, which matches no escape.
    const char* szPlain = CharacterOf(std::string_view(strText).substr(nRead, kEscapeLength));
    if (!szPlain) break;
    // Two characters read become one written, so nWritten never passes nRead.
    strText[nWritten++] = *szPlain;
    nRead += kEscapeLength;
  }
  const bool bComplete = nRead == strText.size();
  // Closes the gap only: after a bad escape the tail from its backslash on stays, unrestored.
  strText.erase(nWritten, nRead - nWritten);
  return bComplete;
}
