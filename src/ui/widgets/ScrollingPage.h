#pragma once

class QWidget;

// Gives a page a scroll area and returns the widget to lay the page's
// controls on. The page then asks for no more room than a scroll bar
// needs: a page whose controls are wider or taller than the screen (Polish
// labels on a 1024 x 768 laptop) scrolls instead of pushing the window past
// the screen's edge. The content still takes the whole page when it fits.
QWidget* ScrollingContent(QWidget* page);
