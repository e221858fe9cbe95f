// Which level of a raw administrative string holds the state, the city and so on. That differs
// from country to country. The rules are built on first use and only read afterwards, so any
// thread may use them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

// One country's level tokens ("%L2") by field name ("State").
class AdminRule {
 public:
  void SetAdminKey(const std::string& strField, const std::string& strToken) {
    m_tokens[strField] = strToken;
  }
  // Empty when the country has no such level, null when there is no such field.
  const char* GetAdminKey(std::string_view strField) const;

 private:
  std::map<std::string, std::string, std::less<>> m_tokens;
};

class AdminRulesMgr {
 public:
  static const AdminRulesMgr* GetInstance();

  // The rule for an upper-case ISO 3166-1 alpha-3 code, or null. The manager owns it.
  const AdminRule* GetAdminRule(std::string_view strCountry) const;

 private:
  AdminRulesMgr();

  std::map<std::string_view, AdminRule> m_rules;
  std::map<std::string_view, std::string_view> m_equivalences;  // to the country with the rule
};
