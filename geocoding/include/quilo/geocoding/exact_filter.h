// Lets a search gather approximate results only until it meets an exact one, which drops them.
#pragma once

class ExactFilter {
 public:
  // Whether a result is to be added to `results`, which the first exact one empties.
  template <class Results>
  bool Admits(bool bExact, Results& results) {
    if (!bExact) return !m_bSawExact;
    if (!m_bSawExact) results.clear();
    m_bSawExact = true;
    return true;
  }

  bool SawExact() const { return m_bSawExact; }

 private:
  bool m_bSawExact = false;
};
