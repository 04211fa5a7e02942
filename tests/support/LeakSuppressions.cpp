#include <dlfcn.h>

// Linked into the Qt test programs of the sanitizer build only. GLib and PulseAudio, which Qt
// loads for its event loop and sound, keep allocations until the process ends, and without
// frame pointers LeakSanitizer cannot see past their allocators. Only their allocators are
// named, so memory our code allocates and loses still fails the test.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:g_malloc\n"
           "leak:libpulse.so\n"
           "leak:_dl_resize_dtv\n"
           "leak:_dl_map_object_deps\n"
           "leak:libsrt-gnutls.so\n"
           "leak:_cupsGlobals\n";
}

// gcc 12's LeakSanitizer crashes ("Tracer caught signal 11") reading the thread-local storage
// of a thread that glibc is resizing for a library loaded at run time, as the sound module
// and GStreamer's threads are at the end of a test that played a sound. Without scanning
// thread-local storage the check is sound again; only what the loader, FFmpeg's network
// library and CUPS (asked for the printers when a page is printed) keep there for good is then
// named above.
extern "C" const char* __lsan_default_options() {
    return "use_tls=0";
}

namespace {

// GStreamer's streaming threads outlive the tests that played a sound, and with them the data
// Qt keeps for each of those threads, reachable only from their thread-local storage. Ending
// GStreamer, as its own test suites do, joins those threads before the leak check runs (the
// check runs after every static object of the program is gone).
struct EndGStreamerBeforeTheLeakCheck {
    ~EndGStreamerBeforeTheLeakCheck() {
        void* gstreamer = dlopen("libgstreamer-1.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
        if (!gstreamer)
            return;
        if (auto* deinit = reinterpret_cast<void (*)()>(dlsym(gstreamer, "gst_deinit")))
            deinit();
        dlclose(gstreamer);
    }
} endGStreamer;

} // namespace
