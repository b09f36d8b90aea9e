/*
 * Adapts a Qt paged device, either a QPrinter or a QPdfWriter, to the page engine's printer
 * interface. QtPagedPrinter owns the painter and the surface drawn through it. BeginDoc starts the
 * painter and creates the surface, NewPage moves the device to a new sheet, and EndDoc or AbortDoc
 * drops the surface before ending the painter. Subclasses supply the title, copies, colour and
 * abort behaviour.
 */
#include "pages/qt/QtPrinter.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPrinter>

namespace {

// Only A3, A4 and A5 have engine codes, so Letter, for example, yields 0.
int PaperCode(QPageSize::PageSizeId id) {
    switch (id) {
    case QPageSize::A3:
        return PaperCodeA3;
    case QPageSize::A4:
        return PaperCodeA4;
    case QPageSize::A5:
        return PaperCodeA5;
    default:
        return 0; // another paper: the settings fall back to A4
    }
}

// Any code other than A3 or A5, including 0, selects A4, so a Letter page read and written back
// becomes A4.
QPageSize::PageSizeId PageSizeId(int paperCode) {
    switch (paperCode) {
    case PaperCodeA3:
        return QPageSize::A3;
    case PaperCodeA5:
        return QPageSize::A5;
    default:
        return QPageSize::A4;
    }
}

} // namespace

QtPagedPrinter::QtPagedPrinter(QPagedPaintDevice& device) : device_(device) {}

QtPagedPrinter::~QtPagedPrinter() {
    // The surface refers to the painter, so it goes first; a job left without EndDoc or AbortDoc
    // is ended here.
    surface_.reset();
    if (painter_.isActive())
        painter_.end();
}

std::optional<PrinterJobSettings> QtPagedPrinter::JobSettings() const {
    const QPageLayout layout = device_.pageLayout();
    PrinterJobSettings job;
    job.Copies = Copies();
    // Colour mode 2 means colour and 1 grey, matching SetJobSettings, which treats only 2 as
    // colour; orientation 1 is portrait and 2 is landscape.
    job.ColorMode = Colour() ? 2 : 1;
    job.Orientation = layout.orientation() == QPageLayout::Portrait ? 1 : 2;
    job.PaperCode = PaperCode(layout.pageSize().id());
    job.Scale = 100;
    return job;
}

void QtPagedPrinter::SetJobSettings(const PrinterJobSettings& settings) {
    // Only fields flagged in Fields change the device; the rest keep their current values.
    if (settings.Fields & jfCopies)
        SetCopies(settings.Copies);
    if (settings.Fields & jfColor)
        SetColour(settings.ColorMode == 2);
    if (settings.Fields & jfPaperSize)
        device_.setPageSize(QPageSize(PageSizeId(settings.PaperCode)));
    if (settings.Fields & jfOrientation)
        device_.setPageOrientation(settings.Orientation == 1 ? QPageLayout::Portrait
                                                             : QPageLayout::Landscape);
}

int QtPagedPrinter::ResolutionX() const {
    return device_.logicalDpiX();
}
int QtPagedPrinter::ResolutionY() const {
    return device_.logicalDpiY();
}

// Without full-page mode the painter's origin is the printable area's corner.
int QtPagedPrinter::PhysicalOffsetX() const {
    const QPageLayout layout = device_.pageLayout();
    if (layout.mode() == QPageLayout::FullPageMode)
        return 0;
    // The printable area's corner in device pixels; for example, a 10 mm left margin at 300 dpi
    // gives about 118.
    return layout.paintRectPixels(ResolutionX()).left();
}
int QtPagedPrinter::PhysicalOffsetY() const {
    const QPageLayout layout = device_.pageLayout();
    if (layout.mode() == QPageLayout::FullPageMode)
        return 0;
    return layout.paintRectPixels(ResolutionY()).top();
}

bool QtPagedPrinter::BeginDoc(const std::string& title, std::string& error) {
    SetTitle(QString::fromStdString(title));
    if (!painter_.begin(&device_)) {
        error = "The printer could not start the job.";
        return false;
    }
    // Surface() dereferences this, so it may be called only between BeginDoc and EndDoc or
    // AbortDoc.
    surface_.emplace(painter_);
    return true;
}

void QtPagedPrinter::NewPage() {
    device_.newPage();
}

bool QtPagedPrinter::EndDoc(std::string& error) {
    surface_.reset();
    // A painter that is no longer active counts as success.
    if (painter_.isActive() && !painter_.end()) {
        error = "The printer could not finish the job.";
        return false;
    }
    return true;
}

void QtPagedPrinter::AbortDoc() {
    surface_.reset();
    // The abort is tried before the painter ends, because ending the painter hands the job over.
    const bool aborted = AbortJob();
    if (painter_.isActive())
        painter_.end();
    if (!aborted)
        DiscardEndedJob();
}

QtPrinter::QtPrinter(QPrinter& printer) : QtPagedPrinter(printer), printer_(printer) {}

std::string QtPrinter::DeviceName() const {
    return printer_.printerName().toStdString();
}
int QtPrinter::Copies() const {
    return printer_.copyCount();
}
bool QtPrinter::Colour() const {
    return printer_.colorMode() == QPrinter::Color;
}
void QtPrinter::SetCopies(int copies) {
    // A copy count below 1 becomes 1.
    printer_.setCopyCount(std::max(1, copies));
}
void QtPrinter::SetColour(bool colour) {
    printer_.setColorMode(colour ? QPrinter::Color : QPrinter::GrayScale);
}
void QtPrinter::SetTitle(const QString& title) {
    printer_.setDocName(title);
}

// Qt's print engines write the job as a PDF document and hand it over when
// the painter ends; the PDF and CUPS engines of Qt 6.4 cannot abort it. A
// job written to a file is then ended and its file removed: a part of a
// report must not pass for the whole.
bool QtPrinter::AbortJob() {
    return printer_.abort();
}

void QtPrinter::DiscardEndedJob() {
    const QString file = printer_.outputFileName();
    if (!file.isEmpty())
        QFile::remove(file);
}

QtPdfPrinter::QtPdfPrinter(QPdfWriter& writer) : QtPagedPrinter(writer), writer_(writer) {
    // Zero margins make the whole sheet drawable, so both physical offsets come out as 0.
    writer_.setPageMargins(QMarginsF(0, 0, 0, 0));
}

void QtPdfPrinter::SetTitle(const QString& title) {
    writer_.setTitle(title);
    writer_.setCreator(QStringLiteral("Ardelven Quistra"));
}
