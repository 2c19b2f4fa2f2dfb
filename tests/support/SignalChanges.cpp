#include "support/SignalChanges.h"

#include <dlfcn.h>

#include <atomic>
#include <csignal>

namespace sonarin::test {
namespace {

// Atomics alone, as a signal's handler may call `sigaction` too.
std::atomic<int> watched = 0; ///< No signal is 0.
std::atomic<SignalChanges::Handler> kept = nullptr;
std::atomic<int> changes = 0;

using Call = int(int, const struct sigaction*, struct sigaction*);

/// A sanitizer's own, which keeps its hold on the signals, or else the C library's.
Call* realSigaction()
{
    static Call* const call = [] {
        void* sanitizers = dlsym(RTLD_DEFAULT, "__interceptor_sigaction");
        return reinterpret_cast<Call*>(sanitizers ? sanitizers : dlsym(RTLD_NEXT, "sigaction"));
    }();
    return call;
}

} // namespace

SignalChanges::SignalChanges(int signal, Handler handler)
{
    kept = handler;
    changes = 0;
    watched = signal;
}

SignalChanges::~SignalChanges()
{
    watched = 0;
}

int SignalChanges::count() const
{
    return changes;
}

} // namespace sonarin::test

// It stands in front of the C library's, for the whole test program.
extern "C" int sigaction(int signal, const struct sigaction* action, struct sigaction* old)
{
    using namespace sonarin::test;
    if (action && signal == watched && action->sa_handler != kept)
        ++changes;
    return realSigaction()(signal, action, old);
}
