#include "FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QObject* parent, std::chrono::milliseconds fixedWait)
        : QObject(parent), FixedWait(fixedWait) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !Seen &&
            static_cast<QWidget*>(watched)->isVisible()) {
            Seen = true;
            // After the paint has been put on screen: the queued call runs
            // once the paint and its flush are done.
            QTimer::singleShot(0, [wait = FixedWait] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch() - wait;
                timespec cpu{};
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
                std::printf("shown %lld cpu %lld\n",
                            static_cast<long long>(std::chrono::nanoseconds(now).count()),
                            static_cast<long long>(cpu.tv_sec) * 1000000000LL + cpu.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::chrono::milliseconds FixedWait;
    bool Seen = false;
};

} // namespace

void ReportFirstPaintAndQuit(QWidget* window, std::chrono::milliseconds fixedWait) {
    window->installEventFilter(new FirstPaintWatch(window, fixedWait));
}
