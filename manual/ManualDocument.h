#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QTextDocument>

#include <functional>
#include <utility>
#include <vector>

class QTextBlock;
class QTextTable;

struct TManualSettings {
    QString Language;   // "PL" or "EN": the word before a figure's number
    QString ScreensDir; // where the pictures of "screen:" images are
    // CSS pixels per screen pixel: every picture of the window at one scale,
    // so the window's text has the same size in all of them.
    double ScreenScale = 0.45;
    // The program's icon, shown where the Markdown has the image "icon:app".
    QImage Icon;
};

constexpr const char* IconAddress = "icon:app";

// The user manual as a rich-text document, read from Markdown by Qt's own
// reader and given the look of a printed manual:
// - the first level-1 heading is the title; every further one starts a page;
// - a paragraph "[[TOC]]" becomes the table of contents of the level-1 and
//   level-2 headings after it, with page numbers once the pages are known;
// - the paragraphs between the title and the next heading are the title
//   page's (centred), and an image "icon:app" is the program's icon;
// - an image "![caption](screen:...)" alone on a line becomes a numbered
//   figure with its caption when its picture exists, and is left out (and
//   listed in Missing) when it does not, so a page of the window that does
//   not exist yet never breaks the manual;
// - tables get rules and a shaded header row, code blocks a shaded box.
class TManualDocument {
public:
    TManualDocument(const QString& markdown, TManualSettings settings);

    QTextDocument& Document() { return Doc; }
    int Figures() const { return FigureCount; }
    const QStringList& Missing() const { return MissingScreens; }

    // Caps the figures at the width of the text column (CSS pixels).
    void FitFigures(double textWidthPx);
    // Keeps a figure with its caption and a heading with what follows it,
    // by starting them on a new page; pageOf answers the page a block
    // starts on.
    void KeepTogether(const std::function<int(const QTextBlock&)>& pageOf);
    // Writes the page of every listed heading into the table of contents;
    // pageOf answers the page a block starts on.
    void NumberContents(const std::function<int(const QTextBlock&)>& pageOf);

private:
    QString PlaceFigures(const QString& markdown);
    void StyleBlocks();
    void StyleTables();
    void BuildContents();

    TManualSettings Settings;
    QTextDocument Doc;
    int FigureCount = 0;
    QStringList MissingScreens;
    std::vector<std::pair<QString, QImage>> Pictures; // taken by PlaceFigures
    QTextTable* Contents = nullptr;
};
