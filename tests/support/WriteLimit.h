#pragma once

#include <sys/resource.h>

#include <csignal>

// A file size limit for this process while it lives: a write past it fails with EFBIG ("File
// too large") instead of raising SIGXFSZ, so a save stops part-way as on a full disk.
class WriteLimit {
public:
    explicit WriteLimit(rlim_t bytes) {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit small = m_old;
        small.rlim_cur = bytes;
        m_set = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~WriteLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    WriteLimit(const WriteLimit&) = delete;
    WriteLimit& operator=(const WriteLimit&) = delete;

    // Whether the limit is in force.
    bool isSet() const { return m_set; }

private:
    rlimit m_old = {};
    void (*m_oldHandler)(int) = nullptr;
    bool m_set = false;
};
