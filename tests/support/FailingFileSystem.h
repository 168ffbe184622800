#pragma once

#include <fcntl.h>

#include <cerrno>
#include <functional>

#include "platform/core/FileSystem.h"

// The system's own file calls, but for those a test makes fail with the errno it sets there:
// ENOSPC for write is a full disk, EINVAL for renameNoReplace a file system without
// RENAME_NOREPLACE, EPERM for link one without hard links.
class FailingFileSystem : public textfile::FileSystem {
public:
    int openError = 0;  // for files opened to be read
    int readError = 0;
    int writeError = 0;
    int fsyncError = 0;
    int renameError = 0;
    int noReplaceError = 0;
    int linkError = 0;
    // Runs once a temporary file is written, before it is put in place (a file appearing
    // meanwhile).
    std::function<void()> afterWrite;

    int open(const char* path, int flags, mode_t mode) override {
        if ((flags & O_ACCMODE) == O_RDONLY && openError) return fail(openError);
        return FileSystem::open(path, flags, mode);
    }
    ssize_t read(int fd, void* buffer, size_t size) override {
        return readError ? fail(readError) : FileSystem::read(fd, buffer, size);
    }
    ssize_t write(int fd, const void* bytes, size_t size) override {
        return writeError ? fail(writeError) : FileSystem::write(fd, bytes, size);
    }
    int fsync(int fd) override {
        if (fsyncError) return fail(fsyncError);
        if (afterWrite) afterWrite();
        return FileSystem::fsync(fd);
    }
    int rename(const char* from, const char* to) override {
        return renameError ? fail(renameError) : FileSystem::rename(from, to);
    }
    int renameNoReplace(const char* from, const char* to) override {
        return noReplaceError ? fail(noReplaceError) : FileSystem::renameNoReplace(from, to);
    }
    int link(const char* from, const char* to) override {
        return linkError ? fail(linkError) : FileSystem::link(from, to);
    }

private:
    static int fail(int error) {
        errno = error;
        return -1;
    }
};
