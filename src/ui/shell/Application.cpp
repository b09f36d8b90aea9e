#include "ui/shell/Application.h"

#include "i18n/Localization.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/SplashWindow.h"
#include "ui/widgets/Captions.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QStyle>
#include <QStyleFactory>
#include <QThread>

#include <exception>
#include <memory>

namespace {

// Lets the splash paint, waits, lets it paint again.
void Linger(int milliseconds) {
    QApplication::processEvents();
    QThread::msleep(static_cast<unsigned long>(milliseconds));
    QApplication::processEvents();
}

} // namespace

int RunApplication(int argc, char** argv, const StartupOptions& options) {
    QApplication app(argc, argv);
    // The desktop matches the windows with the menu entry and its icon.
    QGuiApplication::setDesktopFileName("ardelven-quistra");
    QApplication::setWindowIcon(QIcon::fromTheme("ardelven-quistra"));
    // One style on every desktop: the colour schemes are palettes, and
    // Fusion follows a palette faithfully.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
    try {
        // The language from the executable's name or the desktop's.
        DetectLanguage(QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString(),
                       LanguageIdFromLocaleName(QLocale::system().name().toStdString()));
        SetLanguageChangedHandler(ApplyAll);
        // Qt's own dialogs in the detected language from the first one.
        UseQtTranslations();
        // The report's Tahoma is registered by the drawing back-end when a
        // report first draws text, not here: the window does not use it.
        // 2.-3. The splash, shown and painted, at 10.
        auto splash = std::make_unique<TStarterF>(LanguageMode() != 1);
        splash->show();
        QApplication::processEvents();
        splash->Bar->setValue(10);
        QApplication::processEvents();
        // The main window. The other windows (preview, layer editor,
        // About box) and the dialogs are made when first used, so the
        // start pays only for what the first screen shows.
        QStringList arguments = QCoreApplication::arguments();
        arguments.removeFirst();
        TMainF main(QCoreApplication::applicationDirPath(), arguments);
        if (options.MainWindowCreated)
            options.MainWindowCreated(main);
        // 5.
        splash->Bar->setValue(100);
        Linger(options.SplashPauseMs);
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
