/*
 * Keeps admin info as the stored text and as a parsed list, and can join the list into one text
 * again.
 */
#include "plugin/geocode_attr/admin_info_text.h"

int AdminInfoText::Decode(RecordCursor& in) {
  m_strValue = in.TerminatedText();
  ParseValueString();
  return in.BitsRead();
}

bool AdminInfoText::GetParsedString(std::string& strText) const {
  strText.clear();
  for (const Admin& admin : m_vAdmins) {
    // Puts the separator between entries, so none stands at the start or the end.
    if (!strText.empty()) strText += ';';
    strText += admin.ToString();
  }
  return !strText.empty();
}
