#pragma once

namespace sonarin::test {

/// Counts the calls of `sigaction`, by any thread of the process, that give a signal another handler than the one that
/// it keeps, while one of these lives. Each is caught in the call itself, so that a change counts however soon it is
/// undone, on one core as on many.
class SignalChanges {
public:
    using Handler = void (*)(int);

    SignalChanges(int signal, Handler kept);
    ~SignalChanges();

    SignalChanges(const SignalChanges&) = delete;
    SignalChanges& operator=(const SignalChanges&) = delete;

    int count() const;
};

} // namespace sonarin::test
