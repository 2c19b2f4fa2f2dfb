#pragma once

#include <cstdint>

/// The one random generator that the engine and the app share.
namespace sonarin::rng {

void seed(std::uint32_t value);

/// Uniform from `min` to `max`, both included.
int integer(int min, int max);

/// Uniform from `min` up to, but not including, `max`.
double real(double min, double max);

} // namespace sonarin::rng
