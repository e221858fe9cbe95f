/*
 * Finds, reads and changes elements of a TinyXML tree through handles that may be empty. A step
 * that finds nothing gives an empty handle, and reading from one gives null or false, so steps can
 * be chained and checked once at the end. The typed GetSetting overloads convert the text of an
 * attribute and write their result only when they return true.
 */
#include "config/config_handle.h"

#include <strings.h>
#include <tinyxml.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string_view>

#include "io/decimal_text.h"

namespace {

constexpr size_t kMaxElementName = 255;

TiXmlElement* ChildNamed(TiXmlNode* pParent, std::string_view strName) {
  // A view need not end in a null character, so a copy that does is passed. A null parent gives
  // null, which carries a failed step through the rest of a path.
  return pParent != nullptr ? pParent->FirstChildElement(std::string(strName).c_str()) : nullptr;
}

}  // namespace

TiXmlElement* VeskXmlHandle::ToElement() const {
  return IsEmpty() ? nullptr : m_pNode->ToElement();
}

VeskXmlHandle VeskXmlHandle::GetHandle(const char* szPath) const {
  if (szPath == nullptr || IsEmpty()) return {};
  // The search starts at the document whichever node the handle holds, so a path begins with the
  // root element's name.
  TiXmlNode* pNode = m_pNode->GetDocument();
  std::string_view strRest = szPath;
  for (size_t nDot = strRest.find('.'); nDot != std::string_view::npos; nDot = strRest.find('.')) {
    if (nDot > kMaxElementName) return {};
    pNode = ChildNamed(pNode, strRest.substr(0, nDot));
    strRest.remove_prefix(nDot + 1);
  }
  return VeskXmlHandle(ChildNamed(pNode, strRest.substr(0, kMaxElementName)));
}

const char* VeskConfigHandle::GetName() const { return IsEmpty() ? nullptr : m_pElement->Value(); }

VeskXmlHandle VeskConfigHandle::ToXmlHandle() const { return VeskXmlHandle(m_pElement); }

VeskConfigHandle VeskConfigHandle::GetChildHandle() const {
  return VeskConfigHandle(IsEmpty() ? nullptr : m_pElement->FirstChildElement());
}

VeskConfigHandle VeskConfigHandle::GetChildHandle(const std::string& strName) const {
  return VeskConfigHandle(ChildNamed(m_pElement, strName));
}

VeskConfigHandle VeskConfigHandle::GetSiblingHandle() const {
  return VeskConfigHandle(IsEmpty() ? nullptr : m_pElement->NextSiblingElement());
}

VeskConfigHandle VeskConfigHandle::GetSiblingHandle(const std::string& strName) const {
  return VeskConfigHandle(IsEmpty() ? nullptr : m_pElement->NextSiblingElement(strName.c_str()));
}

const char* VeskConfigHandle::GetSetting(const std::string& strName) const {
  return IsEmpty() ? nullptr : m_pElement->Attribute(strName.c_str());
}

bool VeskConfigHandle::GetSetting(const std::string& strName,
                                  std::vector<std::string>& vValues) const {
  const char* szText = GetSetting(strName);
  if (szText == nullptr) return false;
  // Empty text gives no pieces, and the loop then never runs, so back() has a piece to work on
  // whenever it is called. "a,,b" gives three, the middle one empty.
  std::vector<std::string> vPieces(*szText != '\0' ? 1 : 0);
  for (const char cChar : std::string_view(szText)) {
    if (cChar == ',') {
      vPieces.emplace_back();
    } else {
      vPieces.back() += cChar;
    }
  }
  vValues = std::move(vPieces);
  return true;
}

bool VeskConfigHandle::GetSetting(const std::string& strName, double& dValue) const {
  const char* szText = GetNonEmptySetting(strName);
  if (szText == nullptr) return false;
  dValue = LeadingDecimal(szText);
  return true;
}

bool VeskConfigHandle::GetSetting(const std::string& strName, int& nValue) const {
  const char* szText = GetNonEmptySetting(strName);
  if (szText == nullptr) return false;
  // strtol stops where the number ends, so "12px" gives 12, and text without a number gives 0 and
  // still succeeds. 3000000000 is held to INT_MAX.
  nValue = static_cast<int>(std::clamp<long>(std::strtol(szText, nullptr, 10), INT_MIN, INT_MAX));
  return true;
}

bool VeskConfigHandle::GetSetting(const std::string& strName, bool& bValue) const {
  const char* szText = GetNonEmptySetting(strName);
  if (szText == nullptr) return false;
  const bool bTrue = strcasecmp(szText, "true") == 0;
  // Other words, such as "yes" or "1", fail and leave bValue as it was.
  if (!bTrue && strcasecmp(szText, "false") != 0) return false;
  bValue = bTrue;
  return true;
}

bool VeskConfigHandle::UpdateSetting(const std::string& strName, const std::string& strValue) {
  if (IsEmpty() || strName.empty()) return false;
  // Adds the attribute where the element lacks it. Only the tree in memory changes.
  m_pElement->SetAttribute(strName.c_str(), strValue.c_str());
  return true;
}

// Treats an empty value as missing, so that the number and bool overloads leave the caller's value
// alone.
const char* VeskConfigHandle::GetNonEmptySetting(const std::string& strName) const {
  const char* szText = GetSetting(strName);
  return szText != nullptr && *szText != '\0' ? szText : nullptr;
}
