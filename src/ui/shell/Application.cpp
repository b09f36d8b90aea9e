#include "ui/shell/Application.h"

#include "i18n/Localization.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/QtSkinPlatform.h"
#include "ui/shell/SplashWindow.h"
#include "ui/widgets/AfterFirstPaint.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/DeferredIcon.h"
#include "ui/widgets/Gauge.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QImageReader>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

namespace {

// Fusion's group box frame, drawn from its picture as Fusion draws it, with
// the picture read as the PNG it is: read by file name, Qt would first load
// every picture-format plugin to ask whether one of them reads it better.
QPixmap GroupBoxFramePicture() {
    static const QPixmap picture = [] {
        QImageReader reader(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"),
            "png");
        reader.setAutoDetectImageFormat(false);
        return QPixmap::fromImage(reader.read());
    }();
    return picture;
}

class ApplicationStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const QPixmap frame = element == PE_FrameGroupBox ? GroupBoxFramePicture() : QPixmap();
        if (frame.isNull()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // As Fusion: the frame starts below the title (a check box's height
        // at least), or near the top when the box has neither.
        constexpr int GroupBoxTopMargin = 3;
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const int top =
            box != nullptr && !box->isCheckable() && box->title().isEmpty()
                ? GroupBoxTopMargin
                : std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) +
                      GroupBoxTopMargin;
        qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6),
                          frame);
    }
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton ||
            which == SP_ToolBarVerticalExtensionButton) {
            const Qt::LayoutDirection direction =
                option != nullptr ? option->direction : QGuiApplication::layoutDirection();
            return DeferredIcon([style = QPointer<QStyle>(baseStyle()), which, direction] {
                if (!style)
                    return QIcon();
                QStyleOption styleOption;
                styleOption.direction = direction;
                return style->standardIcon(which, &styleOption);
            });
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

// The splash stays at 100 for the given time, a fixed wait for the eye;
// the work that readies the main window's first paint is done within it, so
// the window is on screen sooner once the splash goes. Without a wait to
// hide in, that work would only add to the start, and is left out.
void Linger(int milliseconds, const std::function<void()>& meanwhile) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    QApplication::processEvents();
    if (milliseconds > 0) {
        meanwhile();
        QApplication::processEvents();
    }
    std::this_thread::sleep_until(until);
    QApplication::processEvents();
}

} // namespace

QStyle* MakeApplicationStyle() {
    // Over the schemes' own Fusion (readable indicators on the dark ones).
    return new ApplicationStyle(QtSkinPlatform::MakeStyle());
}

int RunApplication(int argc, char** argv, const StartupOptions& options) {
    QApplication app(argc, argv);
    // The desktop matches the windows with the menu entry and its icon.
    QGuiApplication::setDesktopFileName("ardelven-quistra");
    // One style on every desktop: the colour schemes are palettes, and
    // Fusion follows a palette faithfully.
    QApplication::setStyle(MakeApplicationStyle());
    QApplication::setPalette(QApplication::style()->standardPalette());
    // The window's words are Polish and English, Latin script that needs no
    // shaping: Qt then maps characters to glyphs directly, kerning from the
    // font's kern table, instead of running HarfBuzz over every label (half
    // of the text work of the first screen). Scripts that cannot do without
    // shaping (Arabic, the Indic scripts) are shaped still.
    QFont font = QApplication::font();
    font.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(font);
    try {
        // The language from the executable's name or the desktop's.
        DetectLanguage(QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString(),
                       LanguageIdFromLocaleName(QLocale::system().name().toStdString()));
        SetLanguageChangedHandler(ApplyAll);
        // Qt's own dialogs in the detected language from the first one.
        UseQtTranslations();
        // The report's Tahoma is registered by the drawing back-end when a
        // report first draws text, not here: the window does not use it.
        // The splash, shown and painted, its gauge at 10.
        auto splash = std::make_unique<TStarterF>(LanguageMode() != 1);
        splash->show();
        QApplication::processEvents();
        splash->Bar->SetProgress(10);
        QApplication::processEvents();
        // The main window. The other windows (preview, layer editor,
        // About box) and the dialogs are made when first used, so the
        // start pays only for what the first screen shows.
        QStringList arguments = QCoreApplication::arguments();
        arguments.removeFirst();
        TMainF main(QCoreApplication::applicationDirPath(), arguments);
        // The windows' icon once the main window is on screen: the icon
        // theme reads its index and looks through its folders, and decoding
        // the picture loads every picture-format plugin; together a sixth
        // of the start-up's work, for a picture the first paint does not
        // need.
        AfterFirstPaint(main,
                        [] { QApplication::setWindowIcon(QIcon::fromTheme("ardelven-quistra")); });
        if (options.MainWindowCreated)
            options.MainWindowCreated(main);
        // Everything is made: the gauge full, a moment to read it, and away.
        splash->Bar->SetProgress(100);
        Linger(options.SplashPauseMs, [&main] { main.PrepareFirstPaint(); });
        splash.reset();
        // Every window made so far wears the current language already;
        // those made later put it on when they are made.
        main.show();
        return QApplication::exec();
    } catch (const std::exception& e) {
        // Whatever escaped the start-up.
        QMessageBox::critical(nullptr, "Ardelven Quistra", QString::fromUtf8(e.what()));
        return 1;
    }
}
