#pragma once

// Reads a recorded page back as a flat list of drawing operations, each with
// the attributes in force when it was recorded, so tests can ask "which
// texts are red", "where are the bars" without rendering pixels.

#include "pages/FittedFmtLines.h"
#include "pages/FmtText.h"
#include "pages/Page.h"
#include "pages/PageElements.h"

#include <string>
#include <vector>

struct ProbeOp {
    uint8_t Kind = 0;
    std::string Text; // TextOut, TextOutWrapped; TextOutF: the runs joined, index runs after "_";
                      // fitted lines: the lines joined with "#"
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0; // points; X2, Y2 box size for TextOutWrapped
    std::vector<PointMm> Points;
    // State at the time of recording.
    ColorRef FontColor = 0;
    double FontHeight = 0;
    double FontWidth = 0;
    FontStyleFlags FontStyle = 0;
    double Rotate = 0;
    ColorRef PenColor = 0;
    uint8_t PenStyle = 0;
    double PenWidth = 0;
    ColorRef BrushColor = 0;
    uint8_t BrushStyle = 0;
    JustifyFlags Justify = jtDefault;
};

std::vector<ProbeOp> ProbePage(const TVrPage& page);

// The drawing operations of one kind (TVrPE_Line::KindCode ...).
std::vector<ProbeOp> OpsOfKind(const std::vector<ProbeOp>& ops, uint8_t kind);
// Every text-drawing operation (plain, wrapped and formatted).
std::vector<ProbeOp> Texts(const std::vector<ProbeOp>& ops);
// Text operations whose text equals the given one.
std::vector<ProbeOp> TextsEqual(const std::vector<ProbeOp>& ops, const std::string& text);
bool HasText(const std::vector<ProbeOp>& ops, const std::string& text);
