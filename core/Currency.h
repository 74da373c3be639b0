#pragma once
// A list price summed exactly: a signed 64-bit count of ten-thousandths of a dollar.

#include <cmath>
#include <compare>
#include <cstdint>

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
    /// to the even neighbour.
    static Currency FromDouble(double value) {
        return FromRaw(static_cast<std::int64_t>(std::nearbyint(value * 10000.0)));
    }

    constexpr std::int64_t Raw() const { return m_raw; }
    constexpr double ToDouble() const { return static_cast<double>(m_raw) / 10000.0; }

    constexpr Currency operator+(Currency other) const { return FromRaw(m_raw + other.m_raw); }
    constexpr Currency operator-(Currency other) const { return FromRaw(m_raw - other.m_raw); }
    Currency& operator+=(Currency other) {
        m_raw += other.m_raw;
        return *this;
    }
    /// Adds a single-precision price: the price becomes currency first, as in the program's
    /// sums of part prices.
    Currency& operator+=(float price) { return *this += FromDouble(price); }

    constexpr auto operator<=>(const Currency&) const = default;

private:
    std::int64_t m_raw = 0;
};

}  // namespace veldrin
