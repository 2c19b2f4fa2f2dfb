/// Fontconfig holds its blocks by offsets instead of pointers, so the leak checker takes them for lost.
/// D-Bus, which SDL opens with a real window, is never shut down.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

/// The GL driver keeps blocks in its globals, which would count as lost once it is unloaded. So nothing is unloaded.
extern "C" int dlclose(void* /*library*/) noexcept
{
    return 0;
}

/// The thread sanitizer sees what these two allocate and copy, but not the atomics that guard it: those of
/// cpp-httplib's local statics, and of the pixel formats that SDL shares. Our own accesses are all still checked.
extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libcpp-httplib.so\ncalled_from_lib:libSDL2-2.0.so\n";
}
