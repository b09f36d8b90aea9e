#pragma once

#include <QPointer>

#include <functional>
#include <utility>

class QWidget;

// Start-up pays only for what the first screen shows. Dialogs, secondary
// windows and pages are made the first time they are needed:
//
//   TOnDemand<QFileDialog> OpenD{[this] { return MakeOpenDialog(); }};
//   OpenD->exec();                       // made here, the first time
//   if (auto* d = OpenD.IfMade()) ...    // only an existing one needs updating
//
// make returns the object with its owner set (a window's child), so it dies
// with the window; made again should its owner delete it.
template <typename T> class TOnDemand {
public:
    explicit TOnDemand(std::function<T*()> make) : Make(std::move(make)) {}

    T* Get() {
        if (!Object)
            Object = Make();
        return Object;
    }
    T* operator->() { return Get(); }
    T& operator*() { return *Get(); }
    // Null until made: for updates that matter only to an existing object
    // (a new one is made up to date).
    T* IfMade() const { return Object.data(); }

private:
    std::function<T*()> Make;
    QPointer<T> Object;
};

// Runs build the first time page is shown (a tab page when its tab is first
// chosen), before it is painted; the controls build creates on the page are
// on screen in that same paint. Code that needs the controls earlier calls
// build itself; it must then do nothing the second time.
void BuildOnFirstShow(QWidget* page, std::function<void()> build);
