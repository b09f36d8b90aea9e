#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

// Runs the work once the widget has painted on screen for the first time and
// the picture has been flushed (the queued call runs after the paint and its
// flush); a paint while it is hidden (drawn off screen) does not count.
//
// All in this header: the start-up benchmark's minimal Qt window waits for
// its first paint the same way, without the program's libraries.
inline void AfterFirstPaint(QWidget& widget, std::function<void()> work) {
    class Watch final : public QObject {
    public:
        Watch(QWidget& widget, std::function<void()> work)
            : QObject(&widget), Work(std::move(work)) {
            widget.installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint && static_cast<QWidget*>(watched)->isVisible()) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, parent(), std::move(Work));
                deleteLater();
            }
            return QObject::eventFilter(watched, event);
        }

    private:
        std::function<void()> Work;
    };
    new Watch(widget, std::move(work));
}
