// Leaks LeakSanitizer is told to leave out in the test tools, as in the test programs: fontconfig's
// cache lives as long as the process and is never freed, by design.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
