// What the two encodings of places as text share. Stored from the next byte boundary, and ended by
// a NUL: "USA!SAN JOSE!CA!;USA!CAMPBELL!CA!".
#pragma once

#include "plugin/base/plain_text.h"
#include "plugin/geocode_attr/admin_list.h"

class AdminInfoText : public AdminList<AttrAdminAreaInfo> {
 public:
  using AdminList::AdminList;

  // The text of the places that were understood; false when there are none.
  bool GetParsedString(std::string& strText) const;

 private:
  int Decode(RecordCursor& in) override;
};
