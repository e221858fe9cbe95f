// The administrative names of one place.
#pragma once

#include <string>
#include <tuple>
#include <utility>

class Admin {
 public:
  Admin() = default;
  Admin(std::string strCountry, std::string strState, std::string strCity, std::string strSubCity)
      : m_strCountry(std::move(strCountry)),
        m_strState(std::move(strState)),
        m_strCity(std::move(strCity)),
        m_strSubCity(std::move(strSubCity)) {}

  void Init(std::string strCountry, std::string strState, std::string strCity,
            std::string strSubCity) {
    *this = Admin(std::move(strCountry), std::move(strState), std::move(strCity),
                  std::move(strSubCity));
  }

  const std::string& GetCountry() const { return m_strCountry; }
  const std::string& GetState() const { return m_strState; }
  const std::string& GetCity() const { return m_strCity; }
  const std::string& GetSubCity() const { return m_strSubCity; }

  bool IsValid() const { return !m_strCountry.empty() && !m_strState.empty(); }

  // "country!city!state!sub-city": the city comes before the state here.
  std::string ToString() const {
    return m_strCountry + '!' + m_strCity + '!' + m_strState + '!' + m_strSubCity;
  }

  bool operator==(const Admin& other) const { return Levels() == other.Levels(); }
  bool operator!=(const Admin& other) const { return !(*this == other); }
  bool operator<(const Admin& other) const { return Levels() < other.Levels(); }

 private:
  using Name = const std::string&;

  std::tuple<Name, Name, Name, Name> Levels() const {
    return {m_strCountry, m_strState, m_strCity, m_strSubCity};
  }

  std::string m_strCountry;
  std::string m_strState;
  std::string m_strCity;
  std::string m_strSubCity;
};
