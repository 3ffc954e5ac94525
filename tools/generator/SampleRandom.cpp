/*
 * Implements the generator's xoshiro256** stream. The seed is expanded by splitmix64 into the four
 * state words, and Next steps the state. The bounded draws are built on Below, which turns raw
 * 64-bit values into a uniform index.
 */
#include "tools/generator/SampleRandom.h"

namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t value, int bits) {
  return (value << bits) | (value >> (64 - bits));
}

}  // namespace

SampleRandom::SampleRandom(std::uint64_t seed) {
  std::uint64_t state = seed;
  for (std::uint64_t& word : state_) {
    word = SplitMix64(state);
  }
}

// Each key is mixed into the running value by one splitmix64 step, and the final value seeds a
// fresh generator.
SampleRandom SampleRandom::For(std::uint64_t seed, std::initializer_list<std::uint64_t> keys) {
  std::uint64_t mixed = seed;
  for (std::uint64_t key : keys) {
    std::uint64_t state = mixed ^ (key * 0xD6E8FEB86659FD93ULL);
    mixed = SplitMix64(state);
  }
  return SampleRandom(mixed);
}

std::uint64_t SampleRandom::Next() {
  const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const std::uint64_t shifted = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= shifted;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

std::uint64_t SampleRandom::Below(std::uint64_t count) {
  if (count == 0) {
    return 0;
  }
  // Rejection keeps the draw uniform for any count.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % count;
  // Example: for count 1000, UINT64_MAX % 1000 is 615, so values from 18446744073709551000 up are
  // redrawn and the rest fall evenly on 0..999.
  std::uint64_t value;
  do {
    value = Next();
  } while (value >= limit);
  return value % count;
}

int SampleRandom::Between(int low, int high) {
  if (high <= low) {
    return low;
  }
  return low + static_cast<int>(Below(static_cast<std::uint64_t>(high - low) + 1));
}

bool SampleRandom::Chance(int perMille) { return static_cast<int>(Below(1000)) < perMille; }

// Subtracts the weights in turn from a draw in [0, total); weights {3, 1} with draw 3 give index
// 1.
std::size_t SampleRandom::Weighted(const std::vector<int>& weights) {
  long long total = 0;
  for (int weight : weights) {
    total += weight;
  }
  long long draw = static_cast<long long>(Below(static_cast<std::uint64_t>(total)));
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (draw < weights[i]) {
      return i;
    }
    draw -= weights[i];
  }
  return weights.empty() ? 0 : weights.size() - 1;
}
