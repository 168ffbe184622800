/*
 * Gives every Google Test the fixed process surroundings and a QCoreApplication before running all
 * tests.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "support/TestProcess.h"

int main(int argc, char** argv) {
    const TestProcess testProcess;
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
