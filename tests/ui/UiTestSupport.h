#pragma once

#include "i18n/Localization.h"
#include "ui/widgets/WorkProgress.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QString>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <ostream>

// Failed comparisons of texts print the text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// Runs action on the first modal window of type T that opens, from inside
// its event loop: a modal exec() blocks the test until someone answers it.
// Waits for a modal window of type T and acts on it. A dialog that never
// comes fails the test after ten seconds and stops waiting, so that its
// handler cannot answer a dialog of a later test.
template <typename T> void WhenModal(std::function<void(T*)> action) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, action] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            delete clock;
            action(w);
        } else if (clock->elapsed() > 10000) {
            timer->stop();
            timer->deleteLater();
            delete clock;
            ADD_FAILURE() << "the expected modal dialog did not open";
        }
    });
    timer->start();
}

// Tests that start the main window: a home folder with its data folder
// "Dane", no settings file left by an earlier test (the working directory is
// the tests' own), and the Polish interface before and after.
class WindowHomeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Home.isValid());
        QDir(Home.path()).mkdir("Dane");
        QFile::remove("Ustawienia.dat");
        SetLanguage("PL");
    }
    void TearDown() override { SetLanguage("PL"); }

    QTemporaryDir Home;
};

// Cancels every progress dialog the moment it shows itself, and keeps
// count: the work then stops at its next report.
class CancelOnShow : public QObject {
public:
    CancelOnShow() { qApp->installEventFilter(this); }
    ~CancelOnShow() override { qApp->removeEventFilter(this); }
    int Cancelled = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QProgressDialog*>(watched)) {
                dialog->cancel();
                ++Cancelled;
            }
        return false;
    }
};

// The dialog appears at once, as if the work took a while.
struct ShowProgressAtOnce {
    ShowProgressAtOnce() { WorkProgress::MomentMs = 0; }
    ~ShowProgressAtOnce() { WorkProgress::MomentMs = Saved; }
    int Saved = WorkProgress::MomentMs;
};
