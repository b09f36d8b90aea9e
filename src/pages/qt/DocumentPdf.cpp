#include "pages/qt/DocumentPdf.h"

#include "base/FileIo.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <cmath>

namespace {

// Device pixels per inch of the writer: fine enough for the layout's
// positions, the text stays vector whatever the value.
constexpr int WriterDpi = 600;
constexpr double MmPerInch = 25.4;
constexpr double CssPxPerInch = 96.0;

double MmToCssPx(double mm) {
    return mm / MmPerInch * CssPxPerInch;
}

double MmToDevicePx(double mm) {
    return mm / MmPerInch * WriterDpi;
}

} // namespace

TDocumentPdf::TDocumentPdf(QTextDocument& document, TDocumentPdfOptions options)
    : Document(document), Options(std::move(options)), Buffer(&Bytes) {
    Buffer.open(QIODevice::WriteOnly);
    Writer = std::make_unique<QPdfWriter>(&Buffer);
    Writer->setResolution(WriterDpi);
    // The whole sheet is the page; the margins are the document's own, so
    // the footer can be drawn below the text column.
    Writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    Writer->setTitle(Options.Title);
    Writer->setCreator(Options.Creator);

    // Laid out with the writer's own font metrics, so what is measured is
    // what is drawn.
    Document.documentLayout()->setPaintDevice(Writer.get());
    QTextFrameFormat root = Document.rootFrame()->frameFormat();
    root.setLeftMargin(MmToCssPx(Options.MarginsMm.left()));
    root.setTopMargin(MmToCssPx(Options.MarginsMm.top()));
    root.setRightMargin(MmToCssPx(Options.MarginsMm.right()));
    root.setBottomMargin(MmToCssPx(Options.MarginsMm.bottom()));
    Document.rootFrame()->setFrameFormat(root);
    Document.setPageSize(QSizeF(Writer->width(), Writer->height()));
}

TDocumentPdf::~TDocumentPdf() = default;

double TDocumentPdf::TextWidthPx() const {
    const double pageMm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter).width();
    return MmToCssPx(pageMm - Options.MarginsMm.left() - Options.MarginsMm.right());
}

void TDocumentPdf::LayOut() const {
    // Qt's layout follows an edit only from the edited block on, and after
    // edits that change heights (picture sizes) the pages came out with
    // blocks missing and headings on other pages than measured. Setting the
    // page size lays the whole document out again; once per revision.
    if (LaidOutRevision == Document.revision())
        return;
    Document.setPageSize(Document.pageSize());
    LaidOutRevision = Document.revision();
}

int TDocumentPdf::PageCount() const {
    LayOut();
    return Document.pageCount();
}

int TDocumentPdf::PageOf(const QTextBlock& block) const {
    LayOut();
    // Where the first line is: a line that does not fit a page moves to the
    // next one, while the block's rectangle still starts with its top margin
    // on the page before.
    double top = Document.documentLayout()->blockBoundingRect(block).top();
    if (block.layout() && block.layout()->lineCount() > 0)
        top += block.layout()->lineAt(0).y();
    return static_cast<int>(std::floor(top / Document.pageSize().height())) + 1;
}

void TDocumentPdf::DrawFooter(QPainter& painter, int page, int count) const {
    const double left = MmToDevicePx(Options.MarginsMm.left());
    const double right = Writer->width() - MmToDevicePx(Options.MarginsMm.right());
    // The footer's line sits in the middle of the bottom margin.
    const double baseline = Writer->height() - MmToDevicePx(Options.MarginsMm.bottom()) / 2;
    QFont font = Document.defaultFont();
    font.setPointSizeF(8);
    painter.setFont(font);
    painter.setPen(QColor(0x60, 0x60, 0x60));
    const QRectF box(left, baseline - MmToDevicePx(4), right - left, MmToDevicePx(6));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignBottom, Options.Title);
    painter.drawText(box, Qt::AlignRight | Qt::AlignBottom,
                     QString("%1 / %2").arg(page).arg(count));
    painter.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), MmToDevicePx(0.2)));
    painter.drawLine(QPointF(left, box.top() - MmToDevicePx(1)),
                     QPointF(right, box.top() - MmToDevicePx(1)));
}

PrintResult TDocumentPdf::Write(const QString& path) {
    PrintResult result;
    LayOut();
    const QSizeF page = Document.pageSize();
    const int count = Document.pageCount();
    {
        QPainter painter;
        if (!painter.begin(Writer.get())) {
            result.error = "the PDF writer could not start";
            return result;
        }
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                Writer->newPage();
            // Page i of the laid-out document is the band [i h, (i + 1) h).
            painter.save();
            painter.translate(0, -i * page.height());
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = QRectF(0, i * page.height(), page.width(), page.height());
            painter.setClipRect(context.clip);
            Document.documentLayout()->draw(&painter, context);
            painter.restore();
            DrawFooter(painter, i + 1, count);
        }
        painter.end();
    }
    Buffer.close();
    const Result saved = WriteFileAtomically(path.toStdString(), Bytes.toStdString());
    result.ok = saved.ok;
    result.error = saved.error;
    result.sheets = count;
    return result;
}
