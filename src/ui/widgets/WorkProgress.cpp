#include "ui/widgets/WorkProgress.h"

#include "ui/widgets/Captions.h"

#include <QCoreApplication>
#include <QEvent>
#include <QProgressDialog>

#include <algorithm>

namespace {
constexpr int GaugeSteps = 1000;  // the gauge's range: tenths of a per cent
constexpr int RepaintEveryMs = 40; // the gauge need not move more often than this

// Holds back the activity of network sockets (new connections, data,
// closes) while work runs: left unhandled, a notifier reports again once
// the work is over, and nothing is lost.
class SocketHold final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::SockAct || event->type() == QEvent::SockClose)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

int RunningWork = 0;
SocketHold* Hold = nullptr;

void WorkStarted() {
    if (RunningWork++ == 0 && QCoreApplication::instance() != nullptr) {
        Hold = new SocketHold;
        QCoreApplication::instance()->installEventFilter(Hold);
    }
}

void WorkEnded() {
    if (--RunningWork == 0 && Hold != nullptr) {
        delete Hold; // removes the filter
        Hold = nullptr;
    }
}
} // namespace

WorkProgress::WorkProgress(QWidget* parent, const QString& label)
    : DialogP(std::make_unique<QProgressDialog>(label, TrQ("Anuluj"), 0, GaugeSteps, parent)) {
    WorkStarted();
    DialogP->setObjectName("WorkProgress");
    DialogP->setWindowTitle(QStringLiteral("Ardelven Quistra"));
    // Window-modal: the window cannot be edited under the work, and the
    // dialog's own events (the cancel button) are served as the gauge moves.
    DialogP->setWindowModality(Qt::WindowModal);
    DialogP->setMinimumDuration(MomentMs);
    DialogP->setAutoReset(false);
    DialogP->setAutoClose(false);
    // The first value starts the clock of the moment.
    DialogP->setValue(0);
    Shown = 0;
    SinceRepaint.start();
}

WorkProgress::~WorkProgress() {
    DialogP.reset();
    WorkEnded();
}

bool WorkProgress::Running() {
    return RunningWork > 0;
}

ProgressFn WorkProgress::Function() {
    return [this](int64_t done, int64_t total) { return Report(done, total); };
}

bool WorkProgress::Report(int64_t done, int64_t total) {
    const int value =
        total > 0 ? static_cast<int>(std::clamp<int64_t>(done, 0, total) * GaugeSteps / total) : 0;
    // A step of the gauge: the dialog decides whether the work is long
    // enough to show itself, and once shown serves its events.
    if (value != Shown) {
        Shown = value;
        SinceRepaint.restart();
        DialogP->setValue(value);
    } else if (SinceRepaint.elapsed() >= RepaintEveryMs && DialogP->isVisible()) {
        // The same value again sets nothing: the cancel button is served here.
        SinceRepaint.restart();
        QCoreApplication::processEvents();
    }
    return !Cancelled();
}

// Esc and the window's close button still cancel the dialog: they are not
// heard either.
void WorkProgress::ForbidCancel() {
    DialogP->setCancelButton(nullptr);
    MayCancel = false;
}

bool WorkProgress::Cancelled() const {
    return MayCancel && DialogP->wasCanceled();
}
