// Linked into the Qt test programs of the sanitizer build only. GLib and PulseAudio, which Qt
// loads for its event loop and sound, keep allocations until the process ends, and without
// frame pointers LeakSanitizer cannot see past their allocators. Only their allocators are
// named, so memory our code allocates and loses still fails the test.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:g_malloc\n"
           "leak:libpulse.so\n";
}
