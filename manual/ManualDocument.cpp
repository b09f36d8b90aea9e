#include "ManualDocument.h"

#include "ScreenRecipe.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Sizes in points; spacing in CSS pixels.
constexpr double BodyPt = 10;
constexpr double CodePt = 8.5;
constexpr double CaptionPt = 8.5;
const QColor HeadingColour(0x1F, 0x3B, 0x5A);
const QColor RuleColour(0xA8, 0xB0, 0xB8);
const QColor ShadeColour(0xE8, 0xEE, 0xF4);
const QColor CodeShade(0xF2, 0xF2, 0xF2);
constexpr const char* ContentsMarker = "[[TOC]]";

QFont Face(const QStringList& families, double pointSize) {
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(pointSize);
    return font;
}

QFont BodyFont() {
    QFont font = Face({"DejaVu Sans", "Liberation Sans", "Arial"}, BodyPt);
    // Qt's shaper leaves ligatures out when letters are spaced: "fi" stays two
    // letters in the PDF's text, so searching the manual for "Profil" finds it.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
    return font;
}

QFont CodeFont() {
    QFont font = Face({"DejaVu Sans Mono", "Liberation Mono", "Courier New"}, CodePt);
    font.setFixedPitch(true);
    return font;
}

// The whole text of a block selected.
QTextCursor SelectBlock(const QTextBlock& block) {
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    return cursor;
}

void SetBlockText(const QTextBlock& block, double pointSize, bool bold, bool italic,
                  const QColor& colour) {
    QTextCharFormat format;
    format.setFontPointSize(pointSize);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    format.setForeground(colour);
    QTextCursor cursor = SelectBlock(block);
    cursor.mergeCharFormat(format);
    cursor.mergeBlockCharFormat(format);
}

bool IsCode(const QTextBlock& block) {
    const QTextBlockFormat format = block.blockFormat();
    return format.hasProperty(QTextFormat::BlockCodeFence) ||
           format.hasProperty(QTextFormat::BlockCodeLanguage);
}

bool HoldsImage(const QTextBlock& block, const QString& prefix) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        if (format.isImageFormat() && format.toImageFormat().name().startsWith(prefix))
            return true;
    }
    return false;
}

// A caption's text with Markdown's own characters escaped.
QString EscapeMarkdown(const QString& text) {
    QString escaped;
    for (const QChar c : text) {
        if (QStringLiteral("\\`*_[]<>#|").contains(c))
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

} // namespace

TManualDocument::TManualDocument(const QString& markdown, TManualSettings settings)
    : Settings(std::move(settings)) {
    Doc.setDefaultFont(BodyFont());
    // The reader clears the document's resources: the pictures go in after.
    Doc.setMarkdown(PlaceFigures(markdown), QTextDocument::MarkdownDialectGitHub);
    for (const auto& [address, picture] : Pictures)
        Doc.addResource(QTextDocument::ImageResource, QUrl(address), picture);
    if (!Settings.Icon.isNull())
        Doc.addResource(QTextDocument::ImageResource, QUrl(IconAddress), Settings.Icon);
    StyleBlocks();
    StyleTables();
    BuildContents();
}

QString TManualDocument::PlaceFigures(const QString& markdown) {
    static const QRegularExpression figure(R"(^!\[([^\]\n]*)\]\((screen:[^)\s]+)\)[ \t]*$)",
                                           QRegularExpression::MultilineOption);
    const QString label = Settings.Language == "EN" ? "Figure" : "Rys.";
    QString text;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& m : figure.globalMatch(markdown)) {
        text += markdown.mid(copied, m.capturedStart() - copied);
        copied = m.capturedEnd();
        const QString address = m.captured(2);
        const QImage picture(QDir(Settings.ScreensDir).filePath(ScreenFileName(address)));
        if (picture.isNull()) {
            MissingScreens << address;
            continue; // the paragraph around it reads on without the picture
        }
        Pictures.emplace_back(address, picture);
        ++FigureCount;
        text += m.captured(0) + "\n\n*" + label + ' ' + QString::number(FigureCount) + ". " +
                EscapeMarkdown(m.captured(1)) + '*';
    }
    text += markdown.mid(copied);
    return text;
}

void TManualDocument::StyleBlocks() {
    bool title = true;
    bool titlePage = false; // the paragraphs between the title and the next heading
    bool captionNext = false;
    for (QTextBlock block = Doc.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        const int level = format.headingLevel();
        const bool caption = std::exchange(captionNext, false);
        format.setLineHeight(118, QTextBlockFormat::ProportionalHeight);
        if (level > 0)
            titlePage = false;
        if (HoldsImage(block, IconAddress)) {
            format.setAlignment(Qt::AlignHCenter);
            format.setTopMargin(90);
            format.setBottomMargin(10);
        } else if (level == 1 && title) {
            title = false;
            titlePage = true;
            format.setAlignment(Qt::AlignHCenter);
            format.setBottomMargin(14);
            SetBlockText(block, 26, true, false, HeadingColour);
        } else if (titlePage) {
            format.setAlignment(Qt::AlignHCenter);
            format.setBottomMargin(6);
            SetBlockText(block, 13, false, false, HeadingColour);
        } else if (level == 1) {
            // Every chapter starts a page.
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            format.setTopMargin(0);
            format.setBottomMargin(12);
            SetBlockText(block, 18, true, false, HeadingColour);
        } else if (level == 2) {
            format.setTopMargin(16);
            format.setBottomMargin(6);
            SetBlockText(block, 13, true, false, HeadingColour);
        } else if (level >= 3) {
            format.setTopMargin(10);
            format.setBottomMargin(4);
            SetBlockText(block, 10.5, true, false, HeadingColour);
        } else if (IsCode(block)) {
            // A code block is a run of blocks, one per line: space above the
            // first and below the last only.
            format.setBackground(CodeShade);
            format.setLeftMargin(8);
            format.setTopMargin(IsCode(block.previous()) ? 0 : 4);
            format.setBottomMargin(IsCode(block.next()) ? 0 : 8);
            format.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
            QTextCharFormat code;
            code.setFont(CodeFont());
            SelectBlock(block).mergeCharFormat(code);
        } else if (HoldsImage(block, ScreenScheme)) {
            format.setAlignment(Qt::AlignHCenter);
            format.setTopMargin(8);
            format.setBottomMargin(2);
            format.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
            captionNext = true;
        } else if (caption) {
            format.setAlignment(Qt::AlignHCenter);
            format.setBottomMargin(12);
            SetBlockText(block, CaptionPt, false, true, QColor(0x40, 0x40, 0x40));
        } else {
            format.setBottomMargin(6);
        }
        QTextCursor(block).setBlockFormat(format);
        // Inline code keeps Qt's fixed face but in the manual's mono family.
        std::vector<std::pair<int, int>> inlineCode;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().fontFixedPitch() && !IsCode(block))
                inlineCode.emplace_back(it.fragment().position(), it.fragment().length());
        for (const auto& [position, length] : inlineCode) {
            QTextCursor cursor(&Doc);
            cursor.setPosition(position);
            cursor.setPosition(position + length, QTextCursor::KeepAnchor);
            QTextCharFormat code;
            code.setFontFamilies(CodeFont().families());
            cursor.mergeCharFormat(code);
        }
    }
}

void TManualDocument::StyleTables() {
    for (QTextFrame* frame : Doc.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        format.setBorder(0.75);
        format.setBorderBrush(RuleColour);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(true); // one rule between cells, drawn by the cells
        format.setCellSpacing(0);
        format.setCellPadding(3);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setTopMargin(4);
        format.setBottomMargin(10);
        format.setHeaderRowCount(1);
        table->setFormat(format);
        for (int row = 0; row < table->rows(); ++row)
            for (int column = 0; column < table->columns(); ++column) {
                QTextTableCell cell = table->cellAt(row, column);
                QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
                cellFormat.setBorder(0.75);
                cellFormat.setBorderBrush(RuleColour);
                cellFormat.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                if (row == 0)
                    cellFormat.setBackground(ShadeColour);
                cell.setFormat(cellFormat);
            }
        // Table text a little smaller than the body, so wide tables fit.
        QTextCursor all = table->firstCursorPosition();
        all.setPosition(table->lastPosition(), QTextCursor::KeepAnchor);
        QTextCharFormat smaller;
        smaller.setFontPointSize(9);
        all.mergeCharFormat(smaller);
    }
}

void TManualDocument::BuildContents() {
    QTextBlock marker;
    for (QTextBlock block = Doc.begin(); block.isValid(); block = block.next())
        if (block.text().trimmed() == ContentsMarker) {
            marker = block;
            break;
        }
    if (!marker.isValid())
        return;
    struct TEntry {
        int Level;
        QString Text;
    };
    std::vector<TEntry> entries;
    for (QTextBlock block = marker.next(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 1 || level == 2)
            entries.push_back({level, block.text()});
    }
    QTextCursor cursor = SelectBlock(marker);
    cursor.removeSelectedText();
    if (entries.empty())
        return;
    QTextTableFormat format;
    format.setBorder(0);
    format.setCellPadding(1.5);
    format.setCellSpacing(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 92),
                                      QTextLength(QTextLength::PercentageLength, 8)});
    Contents = cursor.insertTable(int(entries.size()), 2, format);
    for (int row = 0; row < int(entries.size()); ++row) {
        const TEntry& entry = entries[size_t(row)];
        QTextCursor title = Contents->cellAt(row, 0).firstCursorPosition();
        QTextBlockFormat indent;
        indent.setLeftMargin(entry.Level == 1 ? 0 : 18);
        indent.setTopMargin(entry.Level == 1 ? 5 : 0);
        title.setBlockFormat(indent);
        QTextCharFormat text;
        text.setFontWeight(entry.Level == 1 ? QFont::Bold : QFont::Normal);
        title.insertText(entry.Text, text);
        QTextCursor page = Contents->cellAt(row, 1).firstCursorPosition();
        QTextBlockFormat right = indent;
        right.setLeftMargin(0);
        right.setAlignment(Qt::AlignRight);
        page.setBlockFormat(right);
        page.insertText("00", text); // two digits, as wide as the numbers put in later
    }
}

void TManualDocument::FitFigures(double textWidthPx) {
    struct TFigure {
        int Position;
        QTextImageFormat Format;
    };
    std::vector<TFigure> figures;
    for (QTextBlock block = Doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                figures.push_back({it.fragment().position(), format.toImageFormat()});
        }
    for (TFigure& figure : figures) {
        const QImage picture =
            Doc.resource(QTextDocument::ImageResource, QUrl(figure.Format.name())).value<QImage>();
        if (picture.isNull())
            continue;
        const double width = std::min(picture.width() * Settings.ScreenScale, textWidthPx);
        figure.Format.setWidth(width);
        figure.Format.setHeight(width * picture.height() / picture.width());
        QTextCursor cursor(&Doc);
        cursor.setPosition(figure.Position);
        cursor.setPosition(figure.Position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(figure.Format);
    }
}

void TManualDocument::KeepTogether(const std::function<int(const QTextBlock&)>& pageOf) {
    // Top down, as every page break moves everything after it.
    for (QTextBlock block = Doc.begin(); block.isValid(); block = block.next()) {
        const QTextBlock next = block.next();
        if (!next.isValid())
            break;
        const bool heading = block.blockFormat().headingLevel() > 0;
        if ((!heading && !HoldsImage(block, ScreenScheme)) || pageOf(block) == pageOf(next))
            continue;
        // A figure that would leave its caption behind starts a page, and
        // takes a heading right above it along; so does a heading that would
        // be the last line of its page.
        const QTextBlock first = !heading && block.previous().blockFormat().headingLevel() > 0
                                     ? block.previous()
                                     : block;
        QTextBlockFormat format = first.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(first).setBlockFormat(format);
    }
}

void TManualDocument::NumberContents(const std::function<int(const QTextBlock&)>& pageOf) {
    if (!Contents)
        return;
    int row = 0;
    const int end = Contents->lastPosition();
    for (QTextBlock block = Doc.findBlock(end).next(); block.isValid() && row < Contents->rows();
         block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level != 1 && level != 2)
            continue;
        QTextTableCell cell = Contents->cellAt(row++, 1);
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        cursor.insertText(QString::number(pageOf(block)));
    }
}
