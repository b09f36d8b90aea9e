#include "ui/widgets/OnDemand.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

class FirstShowWatch : public QObject {
public:
    FirstShowWatch(QWidget* page, std::function<void()> build)
        : QObject(page), Page(page), Build(std::move(build)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == Page && event->type() == QEvent::Show) {
            Page->removeEventFilter(this);
            const std::function<void()> build = std::move(Build);
            deleteLater();
            build();
            ShowNewChildren();
        }
        return false;
    }

private:
    // Children created inside a page that is already on screen would be shown
    // by their layout only on the next turn of the event loop, after the
    // first paint; show them now, as a page shown later would.
    void ShowNewChildren() {
        for (QWidget* child : Page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide) && !child->isWindow())
                child->setVisible(true);
    }

    QWidget* Page;
    std::function<void()> Build;
};

} // namespace

void BuildOnFirstShow(QWidget* page, std::function<void()> build) {
    page->installEventFilter(new FirstShowWatch(page, std::move(build)));
}
