#pragma once

// A rich-text document (QTextDocument: Markdown, HTML) written as a paged
// A4 PDF with the same writer settings as the report's PDF output: vector
// text with the fonts embedded, written beside the target and renamed over
// it. Used for the user manuals, which are laid out by Qt's text layout
// rather than recorded as report pages.

#include "pages/qt/PageOutput.h"

#include <QBuffer>
#include <QByteArray>
#include <QMarginsF>
#include <QString>

#include <memory>

class QPainter;
class QPdfWriter;
class QTextBlock;
class QTextDocument;

struct TDocumentPdfOptions {
    QString Title;   // the PDF's title, also the left part of every page's footer
    QString Creator; // the program that made the file
    // Page margins in millimetres; the footer sits in the bottom margin.
    QMarginsF MarginsMm{20, 18, 20, 20};
};

// Lays the document out on A4 pages when constructed; the document must
// outlive the object and may still be edited before Write (the layout
// follows). Lengths in the document's formats (image sizes, margins,
// indents) are CSS pixels, 96 to the inch, as everywhere in Qt's text
// layout; the layout scales them to the writer.
class TDocumentPdf {
public:
    TDocumentPdf(QTextDocument& document, TDocumentPdfOptions options);
    ~TDocumentPdf();
    TDocumentPdf(const TDocumentPdf&) = delete;
    TDocumentPdf& operator=(const TDocumentPdf&) = delete;

    // The width of a page's text column in CSS pixels.
    double TextWidthPx() const;
    int PageCount() const;
    // The page, counted from 1, on which the block starts. Edits between
    // two calls are laid out before the answer.
    int PageOf(const QTextBlock& block) const;

    // Draws every page with its footer "title ... n / count" and writes the
    // file. Call once.
    PrintResult Write(const QString& path);

private:
    void LayOut() const;
    void DrawFooter(QPainter& painter, int page, int count) const;

    QTextDocument& Document;
    TDocumentPdfOptions Options;
    QByteArray Bytes;
    QBuffer Buffer;
    std::unique_ptr<QPdfWriter> Writer;
    mutable int LaidOutRevision = -1;
};
