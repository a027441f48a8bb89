// The options every program of a sanitizer build starts with; ASAN_OPTIONS and UBSAN_OPTIONS, read
// after them, still override each. Compiled into every program rather than into a library: the
// sanitizer runtime is part of the program and takes the program's own definition only.
//
// intercept_tls_get_addr=0: the runtime of clang 14 watches __tls_get_addr to learn where each
// thread's dynamic thread-local blocks lie (those of libraries loaded after the start, such as
// Mesa's driver), for the leak checker to scan them. It takes a block whose address lies 16 bytes
// past a page boundary for one of a glibc older than 2.25, which put its size and start in the 16
// bytes in front of it. Our glibc puts no such header there: a block that lands at that offset
// (a small one does about one time in 64) gets the allocator's own chunk header for its range,
// and the leak checker's tracer faults scanning it at the program's exit ("Tracer caught signal
// 11 ... LeakSanitizer has encountered a fatal error"), whichever threads run or end then. Every
// other block is recorded with the size 0 and never scanned, so the interception finds nothing on
// this glibc; without it the blocks are still reached as heap blocks, through the thread's
// vector of them.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// The undefined-behaviour checks left out, each with its reason, are listed in
// cmake/ubsan-suppressions.txt (its path given by the build).
extern "C" const char* __ubsan_default_options() { return "suppressions=\"" QUILLON_UBSAN_SUPPRESSIONS "\""; }
