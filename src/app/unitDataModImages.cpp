/*
 * Builds icons by name from resource PNGs at 16 and 32 pixels, caching each.
 */
#include "unitDataModImages.h"

#include <QFile>
#include <QHash>

QIcon TdatamodImages::icon(const QString& name) {
    static QHash<QString, QIcon> cache;
    auto it = cache.find(name);
    if (it != cache.end())
        return *it;
    QIcon icon;
    for (int size : {16, 32}) {
        const QString path = QStringLiteral(":/icons/%1/%2.png").arg(size).arg(name);
        if (QFile::exists(path))
            icon.addFile(path, QSize(size, size));
    }
    // An empty icon is cached too when neither size exists.
    cache.insert(name, icon);
    return icon;
}
