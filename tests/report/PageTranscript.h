#pragma once

// A recorded page set written as plain text, one line per recorded element,
// so that a change in the report shows as a readable line diff against a
// reviewed reference file.
//
// The first line describes the page set (page count, orientation, page
// rectangle, margins); every page starts with a "== page N" line. Each
// element line starts with the element's kind and carries what it records:
//   font.name "Tahoma"        font.height 4.000     font.color #RRGGBB
//   pen.style dot             brush.style clear     justify bottom|right
//   line X1 Y1 X2 Y2          rectangle / fillrect X1 Y1 X2 Y2
//   text X Y "..."            wrapped X Y box W H "..."
//   textf X Y name "Symbol" "t" name "Tahoma" index lower "min"
//   polyline (X Y) (X Y) ...  bitmap "wrench" X1 Y1 X2 Y2
// Coordinates and sizes are millimetres with three decimals (a micrometre),
// colours are written red-green-blue although the engine stores them
// 0x00BBGGRR, texts are quoted with backslash escapes.

#include <string>

class TVrPage;
class TVrPages;

std::string PageSetTranscript(const TVrPages& pages);
std::string PageTranscript(const TVrPage& page);
