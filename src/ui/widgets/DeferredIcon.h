#pragma once

#include <QIcon>

#include <functional>

// An icon whose pictures are made when it is first drawn or measured, not
// when the icon is made: a window pays for the pictures of its buttons when
// it first paints them (which the start does while the splash waits), and
// never for those of menus that are not opened. Copies of the icon share what
// was made; an icon that makes an empty icon draws nothing.
QIcon DeferredIcon(std::function<QIcon()> make);
