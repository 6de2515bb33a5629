#pragma once

#include <QApplication>
#include <QTest>

// Every Qt test class of the desktop program is linked into one executable,
// `ui_tests`, which runs the class named by its first argument in a process
// of its own and passes the rest to Qt Test:
//   ui_tests CLASS [Qt Test options and test functions]
// A test file ends with TESSARIM_UI_TEST(CLASS) where a single-class test
// would have QTEST_MAIN(CLASS); the class then runs exactly as under
// QTEST_MAIN, in a QApplication of its own.

// The function that runs one test class: argc and argv as Qt Test takes them.
using TUiTestRun = int (*)(int argc, char* argv[]);

// Registers a test class under its name; returns true. Called by
// TESSARIM_UI_TEST before main runs.
bool RegisterUiTest(const char* name, TUiTestRun run);

#define TESSARIM_UI_TEST(TestObject)                                                          \
  static const bool TestObject##Registered = RegisterUiTest(#TestObject, [](int argc, char* argv[]) { \
    QTest::Internal::callInitMain<TestObject>();                                            \
    QApplication app(argc, argv);                                                            \
    app.setAttribute(Qt::AA_Use96Dpi, true);                                                 \
    TestObject tc;                                                                           \
    QTEST_SET_MAIN_SOURCE_PATH                                                               \
    return QTest::qExec(&tc, argc, argv);                                                    \
  });
