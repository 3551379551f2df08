// Qt's offscreen platform plugin never frees its screen, so every program that shows a widget on
// it would end in a leak report. Its allocations are recognised by the plugin's frames, which the
// fast unwinder cannot reach through Qt's libraries; the full unwinder can. Settings given in
// ASAN_OPTIONS still win. Linked into the widget tests' main and the driver.
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libqoffscreen.so\n";
}
