#pragma once

#include <memory>

namespace sonarin {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

/// Owns an object of a C library, as in `Handle<SDL_Surface, SDL_FreeSurface>`.
template <typename T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

} // namespace sonarin
