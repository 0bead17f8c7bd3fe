#pragma once
// Texts of the game's messages, joined in one buffer.

#include <initializer_list>
#include <string>
#include <string_view>

namespace kelvora {

/// birlestir: the parts one after another, in one allocation at most. A chain of + makes
/// a temporary text, and often an allocation, at every step.
inline std::string birlestir(std::initializer_list<std::string_view> parcalar) {
  size_t boy = 0;
  for (const std::string_view p : parcalar) boy += p.size();
  std::string yazi;
  yazi.reserve(boy);
  for (const std::string_view p : parcalar) yazi += p;
  return yazi;
}

}  // namespace kelvora
