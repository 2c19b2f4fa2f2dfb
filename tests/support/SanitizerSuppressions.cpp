/// Fontconfig holds its blocks by offsets instead of pointers, so the leak checker takes them for lost.
/// D-Bus, which SDL opens with a real window, is never shut down.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

/// The leak checker keeps its own record of each thread's dynamically loaded TLS, and under load that record now and
/// then holds a bogus range for a library loaded at run time, on which the checker crashes at exit. glibc keeps those
/// blocks on the heap, where the checker reaches them from each thread's static TLS without any record.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

/// The GL driver keeps blocks in its globals, which would count as lost once it is unloaded. So nothing is unloaded.
extern "C" int dlclose(void* /*library*/) noexcept
{
    return 0;
}

/// The thread sanitizer sees what these two allocate and copy, but not the atomics that guard it: those of
/// cpp-httplib's local statics, and of the pixel formats that SDL shares. Only a report that passes through one of
/// them is dropped. (`called_from_lib` would also hide their mutexes, and so make new reports.)
extern "C" const char* __tsan_default_suppressions()
{
    return "race:libcpp-httplib.so\nrace:libSDL2-2.0.so\n";
}
