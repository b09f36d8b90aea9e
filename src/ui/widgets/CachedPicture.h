#pragma once

#include <QPixmap>
#include <QString>

#include <functional>

// The picture kept under key in Qt's pixmap cache, painted by paint when it
// is not there (the first time, or after the cache let it go): pictures the
// window asks for again on every refresh are painted once.
QPixmap CachedPicture(const QString& key, const std::function<QPixmap()>& paint);
