#pragma once

#include <sys/types.h>

namespace textfile {
// The calls through which the text files are read and written, each as the system has it: a
// result, or -1 with errno set. Tests replace one or another to answer as a file system that
// lacks a feature, is full, or will not let a file be read.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t read(int fd, void* buffer, size_t size);
    virtual ssize_t write(int fd, const void* bytes, size_t size);
    virtual int fsync(int fd);
    virtual int rename(const char* from, const char* to);
    // renameat2 with RENAME_NOREPLACE: never over a file that is there.
    virtual int renameNoReplace(const char* from, const char* to);
    virtual int link(const char* from, const char* to);

    // The system's own calls.
    static FileSystem& real();
};
}  // namespace textfile
