#include "FirstPaint.h"

#include "ui/widgets/AfterFirstPaint.h"

#include <QCoreApplication>

#include <cstdio>
#include <ctime>

void ReportFirstPaintAndQuit(QWidget* window, std::chrono::milliseconds fixedWait) {
    AfterFirstPaint(*window, [fixedWait] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch() - fixedWait;
        timespec cpu{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        std::printf("shown %lld cpu %lld\n",
                    static_cast<long long>(std::chrono::nanoseconds(now).count()),
                    static_cast<long long>(cpu.tv_sec) * 1000000000LL + cpu.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}
