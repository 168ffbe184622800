/*
 * Forwards each virtual call unchanged to the POSIX function of the same purpose, so a test
 * subclass can override single calls; real() hands out one shared instance.
 */
#include "platform/core/FileSystem.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace textfile {

int FileSystem::open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

ssize_t FileSystem::read(int fd, void* buffer, size_t size) {
    return ::read(fd, buffer, size);
}

ssize_t FileSystem::write(int fd, const void* bytes, size_t size) {
    return ::write(fd, bytes, size);
}

int FileSystem::fsync(int fd) {
    return ::fsync(fd);
}

int FileSystem::rename(const char* from, const char* to) {
    return ::rename(from, to);
}

int FileSystem::renameNoReplace(const char* from, const char* to) {
    // AT_FDCWD resolves relative paths against the current directory, as rename does.
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

int FileSystem::link(const char* from, const char* to) {
    return ::link(from, to);
}

FileSystem& FileSystem::real() {
    // A function-local static, built on first use.
    static FileSystem system;
    return system;
}

}  // namespace textfile
