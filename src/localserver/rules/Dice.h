#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace LocalServer {

/// The server's chance. It avoids the standard distributions, whose results differ between libraries.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _engine(seed) {}

    /// Both ends included.
    int Between(int low, int high) {
        return low + static_cast<int>(_engine() % (static_cast<std::uint64_t>(high - low) + 1));
    }

    bool Percent(int chance) { return Between(1, 100) <= chance; }

    /// The list must not be empty.
    template <typename T>
    const T& OneOf(const std::vector<T>& choices) {
        return choices[_engine() % choices.size()];
    }

    /// An index into `choices`, drawn in proportion to `weightOf(choice)`. The weights must add up to 1 or more.
    template <typename T>
    std::size_t Weighted(const std::vector<T>& choices, auto weightOf) {
        int total = 0;
        for (const T& choice : choices)
            total += weightOf(choice);
        std::size_t index = 0;
        for (int ticket = Between(1, total); (ticket -= weightOf(choices[index])) > 0;)
            ++index;
        return index;
    }

private:
    std::mt19937_64 _engine;
};

} // namespace LocalServer
