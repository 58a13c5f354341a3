// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QTest>

// The tests draw on the offscreen platform, whatever display the machine
// has, so they run the same on a desktop, in CI and without any X server.
#define TINTWRIGHT_QT_TEST_MAIN(TestClass)   \
  int main(int argc, char* argv[]) {         \
    qputenv("QT_QPA_PLATFORM", "offscreen"); \
    QApplication application(argc, argv);    \
    TestClass test;                          \
    return QTest::qExec(&test, argc, argv);  \
  }
