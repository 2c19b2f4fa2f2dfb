/// Fontconfig holds its blocks by offsets instead of pointers, so the leak checker takes them for lost.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
