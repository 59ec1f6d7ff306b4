// Linked into the sanitized programs that draw.

/// Never unloads a library. The GL driver keeps memory in its globals until the process ends, and once it is unloaded
/// that would look like a leak from nowhere.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/) { return 0; }

/// The leak checker keeps its own list of the blocks that libraries loaded at run time hold for each thread, and at the
/// exit it may find an entry of the GL driver's there pointing nowhere, and fall over. The game's own code holds no
/// such blocks, so the checker leaves them alone.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
