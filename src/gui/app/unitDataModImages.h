#pragma once
// The images of tool bars, menus and actions, shared by every window.

#include <QIcon>
#include <QString>

class TdatamodImages {
public:
    // An icon by its name (for example "new-invoice"), in the 16- and 32-pixel sizes.
    static QIcon icon(const QString& name);
};
