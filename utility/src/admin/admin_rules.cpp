#include "utility/admin/admin_rules.h"

#include "utility/admin/admin_rule_define.h"

const char* AdminRule::GetAdminKey(std::string_view strField) const {
  const auto itToken = m_tokens.find(strField);
  return itToken == m_tokens.end() ? nullptr : itToken->second.c_str();
}

const AdminRulesMgr* AdminRulesMgr::GetInstance() {
  static const AdminRulesMgr instance;
  return &instance;
}

AdminRulesMgr::AdminRulesMgr() {
  for (const AdminRuleDefine::Country& country : AdminRuleDefine::kCountries) {
    for (const char* szOther : country.equivalents) m_equivalences.emplace(szOther, country.szCode);
    AdminRule& rule = m_rules[country.szCode];
    for (size_t i = 0; i < country.tokens.size(); ++i) {
      rule.SetAdminKey(AdminRuleDefine::RULE_TABLE_FIELD_STRING[i], country.tokens[i]);
    }
  }
}

const AdminRule* AdminRulesMgr::GetAdminRule(std::string_view strCountry) const {
  const auto itRule = m_rules.find(strCountry);
  if (itRule != m_rules.end()) return &itRule->second;
  const auto itOther = m_equivalences.find(strCountry);
  return itOther == m_equivalences.end() ? nullptr : &m_rules.at(itOther->second);
}
