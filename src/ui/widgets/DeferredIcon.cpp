#include "ui/widgets/DeferredIcon.h"

#include <QIconEngine>
#include <QPainter>

#include <memory>
#include <utility>

namespace {

class DeferredIconEngine final : public QIconEngine {
public:
    struct Source {
        std::function<QIcon()> Make; // emptied once the icon is made
        QIcon Icon;
    };

    explicit DeferredIconEngine(std::shared_ptr<Source> source) : Src(std::move(source)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Real().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Real().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Real().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Real().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new DeferredIconEngine(Src); }
    QString key() const override { return QStringLiteral("DeferredIcon"); }

private:
    const QIcon& Real() {
        if (Src->Make) {
            Src->Icon = Src->Make();
            Src->Make = nullptr;
        }
        return Src->Icon;
    }

    std::shared_ptr<Source> Src;
};

} // namespace

QIcon DeferredIcon(std::function<QIcon()> make) {
    auto source = std::make_shared<DeferredIconEngine::Source>();
    source->Make = std::move(make);
    return QIcon(new DeferredIconEngine(std::move(source)));
}
