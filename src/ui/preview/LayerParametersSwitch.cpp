#include "ui/preview/LayerParametersSwitch.h"

#include "model/Engine.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/LayerParameterSettings.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>

namespace {

// Follows the engine's option each time the preview shows, and the interface
// language when it changes.
class SwitchSync : public QObject {
public:
    SwitchSync(QCheckBox* box, TEngine& engine) : QObject(box), Box(box), Engine(engine) {}

    void Show() {
        const QSignalBlocker quiet(Box);
        Box->setChecked(Engine.Settings.LayerParameters.PrintLayerParameters);
        Box->setText(TrQ("Parametry warstw"));
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::LanguageChange)
            Show();
        return false;
    }

private:
    QCheckBox* Box;
    TEngine& Engine;
};

} // namespace

QCheckBox* AddLayerParametersSwitch(QWidget* optionTab, TEngine& engine,
                                    std::function<void()> rebuild) {
    auto* box = new QCheckBox(optionTab);
    box->setObjectName("UParametryWarstw");
    // Into the first free column, before the stretch that keeps the boxes
    // to the left.
    if (auto* grid = qobject_cast<QGridLayout*>(optionTab->layout())) {
        int column = 0;
        while (column < grid->columnCount() && grid->columnStretch(column) == 0)
            ++column;
        grid->setColumnStretch(column, 0);
        grid->addWidget(box, 0, column);
        grid->setColumnStretch(column + 1, 1);
    }
    auto* sync = new SwitchSync(box, engine);
    sync->Show();
    optionTab->window()->installEventFilter(sync);
    optionTab->installEventFilter(sync);
    QObject::connect(box, &QCheckBox::toggled, box, [box, &engine, rebuild](bool on) {
        engine.Settings.LayerParameters.PrintLayerParameters = on;
        // A store that cannot be written keeps the choice for this session;
        // the box says why it will not outlast it.
        box->setToolTip(SaveLayerParameterOptions(engine));
        rebuild();
    });
    return box;
}
