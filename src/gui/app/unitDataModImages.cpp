#include "unitDataModImages.h"

#include <QFile>
#include <QHash>

// The images live in a static library, whose resources are registered only when asked for.
// (Q_INIT_RESOURCE must be used outside any namespace.)
static void registerImages() {
    Q_INIT_RESOURCE(painter7);
}

QIcon TdatamodImages::icon(const QString& name) {
    static QHash<QString, QIcon> cache;
    static const bool registered = (registerImages(), true);
    Q_UNUSED(registered);
    auto it = cache.find(name);
    if (it != cache.end())
        return *it;
    QIcon icon;
    for (int size : {16, 32}) {
        const QString path = QStringLiteral(":/icons/%1/%2.png").arg(size).arg(name);
        if (QFile::exists(path))
            icon.addFile(path, QSize(size, size));
    }
    cache.insert(name, icon);
    return icon;
}
