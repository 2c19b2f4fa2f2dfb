#pragma once

#include <algorithm>
#include <cstdint>

namespace sonarin {

/// A colour with channels from 0 to 255.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static const Color white;
    static const Color grey;
    static const Color black;

    /// `amount` runs from 0, which gives `from`, to 1, which gives `to`.
    static constexpr Color mix(Color from, Color to, double amount)
    {
        const auto channel = [amount](int p, int q) {
            return static_cast<std::uint8_t>(std::clamp(p + (q - p) * amount + 0.5, 0.0, 255.0));
        };
        return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
    }

    /// With red, green and blue multiplied by alpha.
    constexpr Color premultiplied() const { return *this * Color{a, a, a}; }

    /// Tints one colour with another.
    friend constexpr Color operator*(Color x, Color y)
    {
        const auto times = [](int p, int q) { return static_cast<std::uint8_t>((p * q + 127) / 255); };
        return {times(x.r, y.r), times(x.g, y.g), times(x.b, y.b), times(x.a, y.a)};
    }
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color Color::white{255, 255, 255};
inline constexpr Color Color::grey{166, 166, 166};
inline constexpr Color Color::black{0, 0, 0};

} // namespace sonarin
