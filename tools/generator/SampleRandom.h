#pragma once
// The generator's own random numbers (xoshiro256** seeded through splitmix64), so that the
// same seed gives the same bytes on every machine and library version.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

class SampleRandom {
 public:
  explicit SampleRandom(std::uint64_t seed);
  // A stream of its own for one thing of the sample (a facility, a facility in a year ...),
  // independent of how many numbers other things drew.
  static SampleRandom For(std::uint64_t seed, std::initializer_list<std::uint64_t> keys);

  std::uint64_t Next();
  // Uniform in [0, count); 0 when count is 0.
  std::uint64_t Below(std::uint64_t count);
  // Uniform in [low, high].
  int Between(int low, int high);
  // True with probability perMille / 1000.
  bool Chance(int perMille);
  // Index drawn with the given non-negative weights (not all zero).
  std::size_t Weighted(const std::vector<int>& weights);

  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Below(items.size()))];
  }
  template <typename T>
  void Shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      std::swap(items[i - 1], items[static_cast<std::size_t>(Below(i))]);
    }
  }

 private:
  std::uint64_t state_[4];
};
