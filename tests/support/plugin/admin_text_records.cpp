/*
 * Packs places as terminated text: areas one after another behind their total size, admins joined
 * by semicolons into a single text.
 */
#include "support/plugin/admin_text_records.h"

namespace test {

BitWriter AdminAreaRecord(const std::vector<AdminArea>& vAreas) {
  BitWriter texts;
  for (const AdminArea& area : vAreas) texts.TerminatedText(area.ToString());
  // The size counts bytes including terminators.
  return BitWriter().Align().U16(static_cast<uint32_t>(texts.Data().size())).Append(texts);
}

BitWriter AdminInfoRecord(const std::vector<Admin>& vAdmins) {
  std::string strText;
  for (const Admin& admin : vAdmins) strText += (strText.empty() ? "" : ";") + admin.ToString();
  return BitWriter().TerminatedText(strText);
}

}  // namespace test
