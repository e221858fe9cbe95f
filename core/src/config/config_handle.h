// Handles on the elements of a configuration file. They are cheap values; they, and the texts they
// return, are good until the VeskConfigFile is loaded again or destroyed. Any number of threads may
// read through them while none updates.
#pragma once

#include <string>
#include <vector>

class TiXmlElement;
class TiXmlNode;

class VeskXmlHandle {
 public:
  VeskXmlHandle() = default;
  explicit VeskXmlHandle(TiXmlNode* pNode) : m_pNode(pNode) {}

  bool IsEmpty() const { return m_pNode == nullptr; }
  TiXmlElement* ToElement() const;

  // The element at a dotted path such as "VeskEnv.AttrMgr", counted from the top of this node's
  // document and taking the first child of each name.
  VeskXmlHandle GetHandle(const char* szPath) const;

 private:
  TiXmlNode* m_pNode = nullptr;
};

// One element, whose attributes are the settings. An empty handle finds nothing, so look-ups can be
// chained.
class VeskConfigHandle {
 public:
  VeskConfigHandle() = default;
  explicit VeskConfigHandle(TiXmlElement* pElement) : m_pElement(pElement) {}

  bool IsEmpty() const { return m_pElement == nullptr; }
  bool operator==(const VeskConfigHandle& other) const { return m_pElement == other.m_pElement; }
  // Null for an empty handle.
  const char* GetName() const;
  VeskXmlHandle ToXmlHandle() const;

  // The first child element and the next sibling element, of any name or of the one given.
  VeskConfigHandle GetChildHandle() const;
  VeskConfigHandle GetChildHandle(const std::string& strName) const;
  VeskConfigHandle GetSiblingHandle() const;
  VeskConfigHandle GetSiblingHandle(const std::string& strName) const;

  // Null when the setting is missing.
  const char* GetSetting(const std::string& strName) const;
  // Splits at commas, keeping empty pieces. An empty setting is an empty list.
  bool GetSetting(const std::string& strName, std::vector<std::string>& vValues) const;
  // These leave the value alone when the setting is missing or empty, so set the default first. A
  // number is the one the text starts with, else 0; a flag is "true" or "false" in any letter case.
  bool GetSetting(const std::string& strName, double& dValue) const;
  bool GetSetting(const std::string& strName, int& nValue) const;
  bool GetSetting(const std::string& strName, bool& bValue) const;

  // Sets or adds a setting, in memory only.
  bool UpdateSetting(const std::string& strName, const std::string& strValue);

 private:
  const char* GetNonEmptySetting(const std::string& strName) const;

  TiXmlElement* m_pElement = nullptr;
};
