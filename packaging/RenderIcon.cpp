// quistra-render-icon: draws an SVG icon as square PNG files of the sizes
// the icon theme asks for, so the PNG icons are made from the one drawing at
// build time instead of being kept as separate pictures.
//
// usage: quistra-render-icon IN.svg OUT_ROOT CONTEXT NAME SIZE...
// writes OUT_ROOT/<SIZE>x<SIZE>/<CONTEXT>/<NAME>.png for every size.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
    // Drawing needs no screen: never open a window on the build machine.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 6) {
        std::fprintf(stderr, "usage: quistra-render-icon IN.svg OUT_ROOT CONTEXT NAME SIZE...\n");
        return 2;
    }
    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "%s: not a drawable SVG file\n", qPrintable(args[1]));
        return 1;
    }
    for (qsizetype i = 5; i < args.size(); ++i) {
        bool ok = false;
        const int size = args[i].toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "%s: not an icon size\n", qPrintable(args[i]));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            svg.render(&painter, QRectF(0, 0, size, size));
        }
        const QString dir = QString("%1/%2x%2/%3").arg(args[2]).arg(size).arg(args[3]);
        const QString file = dir + '/' + args[4] + ".png";
        if (!QDir().mkpath(dir) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "%s: cannot be written\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
