#pragma once

#include <QApplication>
#include <QtTest>

#include "support/TestProcess.h"

// QTEST_MAIN for the widget tests, with the test program's own surroundings (TestProcess).
#define TICKORA_TEST_MAIN(TestObject)            \
    int main(int argc, char* argv[]) {           \
        const TestProcess testProcess;           \
        QApplication app(argc, argv);            \
        app.setAttribute(Qt::AA_Use96Dpi, true); \
        TestObject test;                         \
        QTEST_SET_MAIN_SOURCE_PATH               \
        return QTest::qExec(&test, argc, argv);  \
    }
