#pragma once
// Kod: a tile code as a small value. Codes are short texts ("b5", "r13", "S", "YOK", "" for
// no tile) that the game copies and compares on every turn; holding them in eight bytes
// makes a copy a single move and a comparison a single compare, while they still read,
// compare and join like the texts they are.

#include <array>
#include <bit>
#include <cassert>
#include <compare>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace kelvora {

class Kod {
 public:
  static constexpr size_t KAPASITE = 7;  ///< longest text a code holds; tile codes need three

  constexpr Kod() = default;
  constexpr Kod(std::string_view s) { ata(s); }
  constexpr Kod(const char* s) : Kod(std::string_view(s)) {}
  Kod(const std::string& s) : Kod(std::string_view(s)) {}

  constexpr size_t size() const { return n_; }
  constexpr bool empty() const { return n_ == 0; }
  /// No tile: the empty code.
  constexpr void clear() { *this = std::bit_cast<Kod>(uint64_t{0}); }
  /// Like a string's: position size() reads as '\0'.
  constexpr char operator[](size_t i) const {
    assert(i <= n_);
    return i < KAPASITE ? c_[i] : '\0';
  }
  constexpr const char* data() const { return c_.data(); }
  constexpr std::string_view view() const { return {c_.data(), n_}; }
  std::string str() const { return std::string(view()); }
  /// The text from position `pos` on, as std::string::substr gives it.
  std::string substr(size_t pos) const { return std::string(view().substr(pos)); }

  operator std::string() const { return str(); }
  constexpr operator std::string_view() const { return view(); }

  // The unused characters are always zero, so equal texts are equal bytes.
  friend bool operator==(const Kod& a, const Kod& b) { return a.bits() == b.bits(); }
  friend constexpr bool operator==(const Kod& a, const char* b) { return a.view() == std::string_view(b); }
  friend bool operator==(const Kod& a, const std::string& b) { return a.view() == std::string_view(b); }
  friend constexpr bool operator==(const Kod& a, std::string_view b) { return a.view() == b; }
  friend constexpr std::strong_ordering operator<=>(const Kod& a, const Kod& b) {
    return a.view() <=> b.view();
  }

  friend std::string operator+(const std::string& a, const Kod& b) { return a + std::string(b.view()); }
  friend std::string operator+(const Kod& a, const std::string& b) { return std::string(a.view()) + b; }
  friend std::string operator+(const char* a, const Kod& b) { return std::string(a) + std::string(b.view()); }
  friend std::string operator+(const Kod& a, const char* b) { return std::string(a.view()) + b; }
  friend std::ostream& operator<<(std::ostream& o, const Kod& k) { return o << k.view(); }

 private:
  std::array<char, KAPASITE> c_{};
  uint8_t n_ = 0;

  constexpr void ata(std::string_view s) {
    assert(s.size() <= KAPASITE && "a tile code is a short text");
    const size_t n = s.size() <= KAPASITE ? s.size() : KAPASITE;
    if constexpr (std::endian::native == std::endian::little) {
      // The characters and the length, in the layout of the members (see bench/README.md).
      uint64_t w = uint64_t{n} << (8 * KAPASITE);
      for (size_t i = 0; i < n; ++i) w |= uint64_t{static_cast<unsigned char>(s[i])} << (8 * i);
      *this = std::bit_cast<Kod>(w);
    } else {
      n_ = static_cast<uint8_t>(n);
      for (size_t i = 0; i < n; ++i) c_[i] = s[i];
    }
  }
  uint64_t bits() const { return std::bit_cast<uint64_t>(*this); }
};

static_assert(sizeof(Kod) == 8);

}  // namespace kelvora
