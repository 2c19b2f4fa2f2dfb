/*
 * Draws numbers from one shared generator, seeded afresh at each start until seed is called; it
 * has no lock.
 */
#include "engine/base/Random.h"

#include <random>

namespace sonarin::rng {
namespace {

std::mt19937 generator{std::random_device{}()};

} // namespace

void seed(std::uint32_t value)
{
    generator.seed(value);
}

int integer(int min, int max)
{
    return std::uniform_int_distribution(min, max)(generator);
}

double real(double min, double max)
{
    return std::uniform_real_distribution(min, max)(generator);
}

} // namespace sonarin::rng
