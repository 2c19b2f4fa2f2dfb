// Makes a pipe a sound card of one rate, as faults/Faults.h says.

#include "faults/Faults.h"

#include <dlfcn.h>
#include <linux/soundcard.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

template <typename Function>
Function* real(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

bool isCard(const char* path)
{
    const char* card = std::getenv(sonarin::faults::soundCard);
    return card && std::strcmp(path, card) == 0;
}

bool isCard(int descriptor)
{
    const char* card = std::getenv(sonarin::faults::soundCard);
    struct stat opened {};
    struct stat named {};
    return card && fstat(descriptor, &opened) == 0 && real<int(const char*, struct stat*)>("stat")(card, &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

/// What the card answers to a request of the driver's, and with which value.
int answer(unsigned long request, int* value)
{
    switch (request) {
    case SNDCTL_DSP_GETFMTS:
    case SNDCTL_DSP_SETFMT:
        *value = AFMT_S16_LE;
        return 0;
    case SNDCTL_DSP_SPEED:
        *value = std::atoi(std::getenv(sonarin::faults::soundCardRate));
        return 0;
    case SNDCTL_DSP_CHANNELS:
    case SNDCTL_DSP_SETFRAGMENT:
        return 0;
    default:
        errno = EINVAL;
        return -1;
    }
}

} // namespace

extern "C" {

// The driver lists a device only if it is a character device.
int stat(const char* path, struct stat* status) noexcept
{
    const int result = real<int(const char*, struct stat*)>("stat")(path, status);
    if (result == 0 && isCard(path))
        status->st_mode = (status->st_mode & ~S_IFMT) | S_IFCHR;
    return result;
}

int ioctl(int descriptor, unsigned long request, ...) noexcept
{
    va_list arguments;
    va_start(arguments, request);
    void* const argument = va_arg(arguments, void*);
    va_end(arguments);
    if (isCard(descriptor))
        return answer(request, static_cast<int*>(argument));
    return real<int(int, unsigned long, ...)>("ioctl")(descriptor, request, argument);
}
}
