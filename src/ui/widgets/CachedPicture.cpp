#include "ui/widgets/CachedPicture.h"

#include <QPixmapCache>

QPixmap CachedPicture(const QString& key, const std::function<QPixmap()>& paint) {
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    QPixmap painted = paint();
    QPixmapCache::insert(key, painted);
    return painted;
}
