// The start of a benchmark of the window layer: Qt on the offscreen platform, then the
// benchmarks that the command line picks.
#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

// For main(): runs the registered benchmarks inside a QApplication and returns 0.
inline int runOffscreenBenchmarks(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
