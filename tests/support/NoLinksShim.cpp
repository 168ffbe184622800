// Preloaded into the real program by the end-to-end tests (LD_PRELOAD): a file system on which
// renameat2 takes no RENAME_NOREPLACE and no hard link can be made, as on some FUSE mounts.
#include <cerrno>

extern "C" {
int renameat2(int, const char*, int, const char*, unsigned int) {
    errno = EINVAL;
    return -1;
}

int link(const char*, const char*) {
    errno = EPERM;
    return -1;
}
}
