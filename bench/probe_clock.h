#pragma once

// Shared by the two start-up probes: how long since the benchmark started this process
// (it passes its monotonic clock in PROBE_SPAWN_NS), and the resident memory now.
#include <QByteArray>
#include <QFile>
#include <cstdio>
#include <ctime>

inline void printProbeFigures() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long nowNs = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    const long long spawnNs = qgetenv("PROBE_SPAWN_NS").toLongLong();
    QByteArray rssKb = "0";
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:")) rssKb = line.mid(6).trimmed().split(' ').first();
    std::printf("%lld %s\n", nowNs - spawnNs, rssKb.constData());
    std::fflush(stdout);
}
