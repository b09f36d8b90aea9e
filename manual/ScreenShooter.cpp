#include "ScreenShooter.h"

#include "i18n/Localization.h"
#include "ui/shell/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

// Lets queued work (deferred layouts, zero-time timers, repaints) run.
void Settle(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    } while (clock.elapsed() < milliseconds);
}

// Grabs and closes the modal window a step opens (a modal exec() would
// block the step for ever), once it has been up long enough to be laid out
// and painted; closes popup menus, which are separate windows a grab of
// their owner would not show.
class TModalCatcher {
public:
    TModalCatcher() {
        Timer.setInterval(40);
        QObject::connect(&Timer, &QTimer::timeout, [this] { Poll(); });
        Timer.start();
    }
    QImage TakeShot() { return std::exchange(Shot, QImage()); }
    // The picture of a modal window with this object name grabbed since the
    // recipe began, or a null image.
    QImage ShotOf(const QString& name) const { return ByName.value(name); }

private:
    void Poll() {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != Seen) {
            Seen = modal;
            Polls = 0;
            return;
        }
        if (!modal || ++Polls < 4)
            return;
        Shot = modal->grab().toImage();
        ByName.insert(modal->objectName(), Shot);
        Seen = nullptr;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    QTimer Timer;
    QPointer<QWidget> Seen;
    int Polls = 0;
    QImage Shot;
    QHash<QString, QImage> ByName;
};

QObject* FindNamed(QWidget& main, const QString& name) {
    if (main.objectName() == name)
        return &main;
    if (QObject* found = main.findChild<QObject*>(name))
        return found;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == name)
            return top;
        if (QObject* found = top->findChild<QObject*>(name))
            return found;
    }
    return nullptr;
}

// The tab control a widget is a page of, or null.
QTabWidget* TabsHolding(QWidget* page) {
    QWidget* stack = page->parentWidget();
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    return tabs && tabs->indexOf(page) >= 0 ? tabs : nullptr;
}

QSet<QWidget*> VisibleWindows() {
    QSet<QWidget*> windows;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->isWindow() && !(top->windowType() == Qt::Popup) &&
            !(top->windowType() == Qt::ToolTip))
            windows.insert(top);
    return windows;
}

} // namespace

TScreenShooter::TScreenShooter(QString samplesDir, QString defaultSample, std::string language,
                               QSize windowSize)
    : SamplesDir(std::move(samplesDir)), DefaultSample(std::move(defaultSample)),
      Language(std::move(language)), WindowSize(windowSize) {}

QImage TScreenShooter::Take(const TScreenRecipe& recipe, QString& problem) {
    // A scratch home: the program's directory with an empty data folder, and
    // the working directory, where the settings file would be read.
    QTemporaryDir home;
    QDir(home.path()).mkdir("Dane");
    const QString previousDir = QDir::currentPath();
    QDir::setCurrent(home.path());
    struct TRestoreDir {
        QString Path;
        ~TRestoreDir() { QDir::setCurrent(Path); }
    } restore{previousDir};

    const QString sample =
        QDir(SamplesDir).filePath(recipe.Sample.isEmpty() ? DefaultSample : recipe.Sample);
    if (!QFileInfo(sample).isFile()) {
        problem = "no sample test " + sample;
        return {};
    }
    SetLanguage(Language);
    TModalCatcher catcher;
    auto window = std::make_unique<TMainF>(home.path(), QStringList{sample});
    window->SwitchLanguage(Language.c_str());
    window->setWindowState(Qt::WindowNoState);
    window->resize(WindowSize);
    window->show();
    Settle(150);
    catcher.TakeShot(); // a message of the start-up is not the picture

    QWidget* target = window.get();
    QImage shot;
    QList<QPointer<QWidget>> opened; // windows the steps showed, hidden again at the end
    for (const QString& step : recipe.Steps) {
        // A window an earlier step opened modally (and that is closed again
        // by now): its picture from then.
        if (const QImage modal = catcher.ShotOf(step); !modal.isNull()) {
            shot = modal;
            continue;
        }
        QObject* named = FindNamed(*window, step);
        if (!named) {
            problem = "the program has no object named " + step;
            return {};
        }
        const QSet<QWidget*> before = VisibleWindows();
        target = window.get();
        if (auto* action = qobject_cast<QAction*>(named)) {
            action->trigger();
        } else if (auto* button = qobject_cast<QAbstractButton*>(named)) {
            button->click();
        } else if (auto* widget = qobject_cast<QWidget*>(named)) {
            if (widget->isWindow()) {
                if (!widget->isVisible()) {
                    widget->show();
                    opened << widget;
                }
                target = widget;
            } else if (QTabWidget* tabs = TabsHolding(widget)) {
                const int index = tabs->indexOf(widget);
                tabs->setTabVisible(index, true);
                tabs->setCurrentIndex(index);
                target = tabs->window();
            } else {
                target = widget; // a part of a window, pictured alone
            }
        }
        Settle(120);
        shot = catcher.TakeShot();
        // A window the step opened without blocking is the picture.
        for (QWidget* w : VisibleWindows() - before) {
            if (w != window.get()) {
                target = w;
                opened << w;
            }
        }
    }
    if (shot.isNull()) {
        Settle(100);
        shot = target->grab().toImage();
    }
    for (const QPointer<QWidget>& w : opened)
        if (w)
            w->hide();
    return shot;
}
