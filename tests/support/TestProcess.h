#pragma once

#include <QTemporaryDir>

// The surroundings every test program makes for itself, so that it gives the same result under
// ctest and started straight from build/bin: Europe/Berlin time, the C locale, Qt's offscreen
// platform with nothing from the caller's desktop that changes fonts, styles or scaling, and a
// configuration and a runtime folder of its own (no test touches the user's files, and nothing
// that Qt or the sound system makes there is left in /tmp). Made first thing in main(), before
// any Qt object; the folders go when it does.
class TestProcess {
public:
    TestProcess();
    TestProcess(const TestProcess&) = delete;
    TestProcess& operator=(const TestProcess&) = delete;

private:
    QTemporaryDir m_config;
    QTemporaryDir m_runtime;
};
