// Linked into the sanitized programs that draw.

/// Never unloads a library. The GL driver keeps memory in its globals until the process ends, and once it is unloaded
/// that would look like a leak from nowhere.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/) { return 0; }
