// Linked into every program of a sanitized build, so that it behaves the same however it is started.

extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
    // These keep their caches until the process ends.
    return "leak:libfontconfig\nleak:libdbus-1\n";
}

extern "C" __attribute__((visibility("default"))) const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

extern "C" __attribute__((visibility("default"))) const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}
