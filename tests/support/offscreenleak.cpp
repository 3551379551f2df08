// Qt's offscreen platform plugin never frees its screen, so every program that shows a widget on
// it would end in a leak report. Its allocations are recognised by the plugin's frames, which the
// fast unwinder cannot reach through Qt's libraries; the full unwinder can. Settings given in
// ASAN_OPTIONS still win. Linked into the widget tests' main and the driver.
// The widget tests' main leaves the plugin's allocations out of the check where they are made,
// while Qt starts (tests/support/testmain.cpp): the full unwinder, which costs each test more
// than a second in all its allocations, is left to the programs that start Qt themselves.
#ifndef PANDELLO_TEST_GUI
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}
#endif
// A window shown on xcb makes Qt try the session bus from a thread of its own, which is never
// joined, so the read buffer libdbus keeps for it is still held at exit (tests have no bus).
// Fontconfig keeps the caches Qt's font database fills until FcFini, which Qt never calls: a
// program that ends by exit() before its application object goes holds them then.
// And the pooled threads' private data (testmain.cpp says why).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libqoffscreen.so\n"
           "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n"
           "leak:QThread::QThread\n";
}
