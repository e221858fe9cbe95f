// The check of the texts that a lookup cannot do without.
#pragma once

namespace quilo {

template <class... Texts>
bool AnyEmpty(const Texts&... texts) {
  return (texts.empty() || ...);
}

}  // namespace quilo
