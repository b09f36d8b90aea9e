/*
 * Puts the recorded pages onto a Qt painter, an image, a PDF or a QPrinter. PDF output and
 * printing both go through PrintThrough, which writes the settings to the printer before reading
 * the geometry back and printing. The PDF is built in a memory buffer and is saved to the file
 * only after the job succeeded.
 */
#include "pages/qt/PageOutput.h"

#include "base/FileIo.h"
#include "pages/qt/QtPrinter.h"
#include "pages/qt/QtSurface.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace {

PrintResult PrintThrough(TVrPages& pages, QtPagedPrinter& printer,
                             const std::vector<int>& indices, const ProgressFn& progress) {
    // Write the orientation first, so the geometry read back matches the
    // paper the job prints on.
    pages.PrintSettings.Orientation = pages.Orientation();
    pages.PrintSettings.WriteToPrinter(printer);
    pages.PrintSettings.ReadFromPrinter(printer);
    return pages.Print(printer, indices.data(), static_cast<int>(indices.size()), false, progress);
}

} // namespace

// Each side is truncated: at zoom 2.5 a 210 x 297 page range gives 525 x 742, because 742.5 is cut
// to 742.
QSize PageSizeAtZoom(const TVrPages& pages, double zoomPxPerMm) {
    return QSize(TruncPx((pages.Range.X2 - pages.Range.X1) * zoomPxPerMm),
                 TruncPx((pages.Range.Y2 - pages.Range.Y1) * zoomPxPerMm));
}

void RenderPageOnPainter(TVrPages& pages, int index, QPainter& painter, double zoomPxPerMm) {
    const QSize size = PageSizeAtZoom(pages, zoomPxPerMm);
    QtSurface surface(painter);
    pages.RenderPageOnto(index, surface, TRange{0, 0, double(size.width()), double(size.height())});
}

QImage RenderPageToImage(TVrPages& pages, int index, double zoomPxPerMm) {
    const QSize size = PageSizeAtZoom(pages, zoomPxPerMm);
    // A zero-sized page still gets a 1 x 1 image, because expandedTo raises each side to at least
    // 1.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    const ColorRef bg = pages.BackgroundColor;
    // The image is filled first, so anything the page leaves undrawn shows the background.
    image.fill(QColor(VrRed(bg), VrGreen(bg), VrBlue(bg)));
    QPainter painter(&image);
    RenderPageOnPainter(pages, index, painter, zoomPxPerMm);
    return image;
}

PrintResult WritePagesToPdf(TVrPages& pages, const QString& path, FileSync sync,
                            const ProgressFn& progress) {
    QByteArray bytes;
    PrintResult result;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        QtPdfPrinter printer(writer);
        result = PrintThrough(pages, printer, AllPageIndices(pages), progress);
    }
    // A job that did not succeed returns here and leaves the file untouched.
    if (!result.ok)
        return result;
    const Result saved = WriteFileAtomically(
        path.toStdString(), std::string_view(bytes.constData(), size_t(bytes.size())), sync);
    // A save failure turns the result into an error but keeps its sheet count.
    if (!saved.ok) {
        result.ok = false;
        result.error = saved.error;
    }
    return result;
}

PrintResult PrintPages(TVrPages& pages, QPrinter& printer, const std::vector<int>& indices,
                       const ProgressFn& progress) {
    QtPrinter qtPrinter(printer);
    return PrintThrough(pages, qtPrinter, indices, progress);
}

std::vector<int> AllPageIndices(const TVrPages& pages) {
    // An empty page set gives an empty list.
    std::vector<int> indices(static_cast<size_t>(pages.Count()));
    for (int i = 0; i < pages.Count(); ++i)
        indices[size_t(i)] = i;
    return indices;
}
