// quistra-manual: builds the user manuals at build time, in two steps so
// that a window page that fails to show can cost a picture but never the
// manual:
//
//   quistra-manual screens --lang PL|EN --samples DIR --sample NAME.sdn
//                          --out DIR MANUAL.md
//       takes every "screen:" picture the manual asks for from the window
//       program on the offscreen platform and stores it as PNG in DIR
//       (pictures of an earlier run are removed first, so none can show an
//       older window);
//   quistra-manual pdf --lang PL|EN --screens DIR --title TEXT
//                      [--icon FILE.svg] --out FILE.pdf MANUAL.md
//       lays the Markdown out with the pictures found in DIR and writes the
//       PDF.

#include "ManualDocument.h"
#include "ScreenRecipe.h"
#include "ScreenShooter.h"

#include "i18n/Localization.h"
#include "pages/qt/DocumentPdf.h"
#include "ui/shell/MainWindow.h"
#include "ui/widgets/Captions.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextBlock>

#include <cstdio>
#include <map>

namespace {

struct TArguments {
    QString Mode;
    std::map<QString, QString> Options;
    QString Markdown;
};

bool Parse(const QStringList& args, TArguments& parsed) {
    if (args.size() < 2)
        return false;
    parsed.Mode = args[1];
    for (qsizetype i = 2; i < args.size(); ++i) {
        if (args[i].startsWith("--")) {
            if (i + 1 >= args.size())
                return false;
            parsed.Options[args[i].mid(2)] = args[i + 1];
            ++i;
        } else {
            parsed.Markdown = args[i];
        }
    }
    return !parsed.Markdown.isEmpty();
}

// The program's icon for the title page; a null image when there is none.
QImage RenderIcon(const QString& svgPath, int size) {
    if (svgPath.isEmpty())
        return {};
    QSvgRenderer svg(svgPath);
    if (!svg.isValid())
        return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(0, 0, size, size));
    return image;
}

// The offscreen platform says, for every window shown, that it cannot do
// what a window manager would; nothing the manual's build needs to report.
QtMessageHandler StandardMessages = nullptr;

void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains("does not support propagateSizeHints"))
        return;
    if (StandardMessages)
        StandardMessages(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

bool ReadMarkdown(const QString& path, QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    text = QString::fromUtf8(file.readAll());
    return true;
}

int TakeScreens(TArguments& a) {
    QString markdown;
    if (!ReadMarkdown(a.Markdown, markdown))
        return 1;
    QDir out(a.Options["out"]);
    if (!out.mkpath(".")) {
        std::fprintf(stderr, "%s: cannot be made\n", qPrintable(out.path()));
        return 1;
    }
    for (const QString& old : out.entryList({"*.png"}, QDir::Files))
        out.remove(old);
    // The window program's own look: one style, its standard palette.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
    SetLanguageChangedHandler(ApplyAll);
    TScreenShooter shooter(a.Options["samples"], a.Options["sample"],
                           a.Options["lang"].toStdString());
    int taken = 0;
    const QStringList addresses = ScreenAddresses(markdown);
    for (const QString& address : addresses) {
        QString problem;
        const QImage shot = shooter.Take(ParseScreenAddress(address), problem);
        const QString file = out.filePath(ScreenFileName(address));
        if (shot.isNull() || !shot.save(file, "PNG")) {
            std::fprintf(
                stderr, "quistra-manual: %s left out: %s\n", qPrintable(address),
                qPrintable(problem.isEmpty() ? "the picture could not be stored" : problem));
            continue;
        }
        ++taken;
    }
    std::printf("quistra-manual: %d of %d pictures taken for %s\n", taken, int(addresses.size()),
                qPrintable(QFileInfo(a.Markdown).fileName()));
    return 0;
}

int WritePdf(TArguments& a) {
    QString markdown;
    if (!ReadMarkdown(a.Markdown, markdown))
        return 1;
    TManualSettings settings;
    settings.Language = a.Options["lang"];
    settings.ScreensDir = a.Options["screens"];
    settings.Icon = RenderIcon(a.Options["icon"], 256);
    TManualDocument manual(markdown, settings);
    TDocumentPdfOptions options;
    options.Title = a.Options["title"];
    options.Creator = QString(TMainF::ProductName) + ' ' + TMainF::VersionText;
    TDocumentPdf pdf(manual.Document(), options);
    manual.FitFigures(pdf.TextWidthPx());
    const auto pageOf = [&pdf](const QTextBlock& block) { return pdf.PageOf(block); };
    manual.KeepTogether(pageOf);
    manual.NumberContents(pageOf);
    const PrintResult result = pdf.Write(a.Options["out"]);
    if (!result.ok) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(a.Options["out"]), result.error.c_str());
        return 1;
    }
    for (const QString& missing : manual.Missing())
        std::fprintf(stderr, "quistra-manual: no picture for %s\n", qPrintable(missing));
    std::printf("quistra-manual: %s, %d pages, %d figures\n",
                qPrintable(QFileInfo(a.Options["out"]).fileName()), result.sheets,
                manual.Figures());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Built on machines without a display, and never a window on one that
    // has one. The offscreen screen is the 1280 x 800 the window is laid out
    // for, so a maximised window (the report preview) is pictured at that
    // size too.
    QTemporaryDir runtime;
    QFile screen(runtime.filePath("screen.json"));
    if (screen.open(QIODevice::WriteOnly)) {
        screen.write(R"({"screens": [{"name": "manual", "x": 0, "y": 0, "width": 1280,)"
                     R"( "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screen.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid()) {
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    StandardMessages = qInstallMessageHandler(QuietOffscreenNotes);
    QApplication app(argc, argv);
    TArguments arguments;
    if (!Parse(QCoreApplication::arguments(), arguments) ||
        (arguments.Mode != "screens" && arguments.Mode != "pdf")) {
        std::fprintf(stderr,
                     "usage: quistra-manual screens --lang PL|EN --samples DIR --sample NAME "
                     "--out DIR MANUAL.md\n"
                     "       quistra-manual pdf --lang PL|EN --screens DIR --title TEXT "
                     "[--icon FILE.svg] --out FILE.pdf MANUAL.md\n");
        return 2;
    }
    return arguments.Mode == "screens" ? TakeScreens(arguments) : WritePdf(arguments);
}
