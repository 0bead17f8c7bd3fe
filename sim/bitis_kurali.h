#pragma once
// The rule of a finished hand, written apart from the computer seats and from the human's
// finish check, so that --check and the tests judge every finish by one independent rule.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvora::sim {

/// The tiles a finish keeps on the table, besides the one laid down.
constexpr int BITIS_TASI = 14;

/// True when the fourteen codes `kalan` make a finished hand with the okey `okeytas`:
/// they split into runs (three or more consecutive numbers of one colour, 12 13 1 allowed,
/// 13 1 2 not) and sets (one number in three or four different colours). Every tile
/// whose code is the okey's is wild; a false joker "S" is the okey's own tile. With
/// `ciftOlur` seven pairs (equal codes, an okey pairs with anything) finish too.
/// Anything but fourteen valid codes is no finished hand.
bool bitmisMi(std::span<const std::string_view> kalan, std::string_view okeytas, bool ciftOlur);
bool bitmisMi(const std::vector<std::string>& kalan, const std::string& okeytas, bool ciftOlur);

}  // namespace kelvora::sim
