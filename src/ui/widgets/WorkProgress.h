#pragma once

#include "base/Progress.h"

#include <QElapsedTimer>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

// Progress of long work in the window (an import of a large table, an
// export of many pages, a print job): a window-modal progress dialog with
// "Anuluj" that appears only when the work takes more than a moment, so
// short work shows nothing. Function() gives the core work its progress
// function; it answers false once the user has cancelled. The dialog goes
// with this object.
//
// The gauge serves the window's events while the work runs, which nothing
// else did during such work before: the window itself is blocked by the
// modal dialog, and network connections are held back (their data waits)
// until the work ends, so that no received sheet replaces the test that is
// being imported or printed.
class WorkProgress {
public:
    // label is shown as it stands (translated by the caller).
    WorkProgress(QWidget* parent, const QString& label);
    ~WorkProgress();
    WorkProgress(const WorkProgress&) = delete;
    WorkProgress& operator=(const WorkProgress&) = delete;

    // How long work may take before the dialog appears, ms (tests that
    // want to see it set 0).
    inline static int MomentMs = 400;

    ProgressFn Function();
    // One report: done out of total; false once cancelled.
    bool Report(int64_t done, int64_t total);
    bool Cancelled() const;
    // For work that cannot be undone once started: the gauge without the
    // cancel button.
    void ForbidCancel();
    // True while some work shows its progress.
    static bool Running();
    // The dialog, for tests (it is hidden until the work takes a moment).
    QProgressDialog& Dialog() { return *DialogP; }

private:
    std::unique_ptr<QProgressDialog> DialogP;
    QElapsedTimer SinceRepaint;
    int Shown = -1; // the gauge's value last set
    bool MayCancel = true;
};
