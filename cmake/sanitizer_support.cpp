// Sanitizer builds keep every shared library loaded: the GL driver is opened with
// dlopen, and a leak report needs its symbols after the tests end.
#ifdef SIMMER_SANITIZE
extern "C" int dlclose(void*) { return 0; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }
#endif
