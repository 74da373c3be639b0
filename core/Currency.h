#pragma once
// A list price summed exactly: a signed 64-bit count of ten-thousandths of a dollar.

#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>

namespace veldrin {

class Currency final {
public:
    constexpr Currency() = default;

    /// The value in ten-thousandths, as stored.
    static constexpr Currency FromRaw(std::int64_t tenThousandths) {
        Currency c;
        c.m_raw = tenThousandths;
        return c;
    }

    /// Converts a number the way a currency assignment does: to four decimals, a half going
    /// to the even neighbour. A number beyond the range (only a damaged catalogue gives one)
    /// stops at the range's end, as does one that is not a number, so that such a price is the
    /// highest there is rather than one of any sign.
    static Currency FromDouble(double value) {
        const double raw = std::nearbyint(value * 10000.0);
        if (raw <= static_cast<double>(Lowest)) return FromRaw(Lowest);
        if (!(raw < static_cast<double>(Highest))) return FromRaw(Highest);
        return FromRaw(static_cast<std::int64_t>(raw));
    }

    constexpr std::int64_t Raw() const { return m_raw; }
    constexpr double ToDouble() const { return static_cast<double>(m_raw) / 10000.0; }

    /// Sums and differences stop at the range's ends, as FromDouble does.
    constexpr Currency operator+(Currency other) const {
        std::int64_t sum = 0;
        if (__builtin_add_overflow(m_raw, other.m_raw, &sum)) {
            sum = other.m_raw > 0 ? Highest : Lowest;
        }
        return FromRaw(sum);
    }
    constexpr Currency operator-(Currency other) const {
        std::int64_t difference = 0;
        if (__builtin_sub_overflow(m_raw, other.m_raw, &difference)) {
            difference = other.m_raw < 0 ? Highest : Lowest;
        }
        return FromRaw(difference);
    }
    Currency& operator+=(Currency other) { return *this = *this + other; }
    /// Adds a single-precision price: the price becomes currency first, as in the program's
    /// sums of part prices.
    Currency& operator+=(float price) { return *this += FromDouble(price); }

    constexpr auto operator<=>(const Currency&) const = default;

private:
    static constexpr std::int64_t Lowest = std::numeric_limits<std::int64_t>::min();
    static constexpr std::int64_t Highest = std::numeric_limits<std::int64_t>::max();

    std::int64_t m_raw = 0;
};

}  // namespace veldrin
