// Now and then Mesa's software renderer leaves one block of its own behind as the process ends, and the leak check
// would fail a journey or a test that drew for it. Here, in the tools' common code, it reaches the tools and every
// test program. The check cannot tell that block from memory the renderer holds for a GL object of ours, so no leak
// under the renderer is reported by them.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:swrast_dri.so\n";
}
