/*
 * Builds and fills the About dialog. The constructor lays out a logo placed by hand, a label
 * styled as a link, a read-only text box and an OK button. FormShow then sets every text from the
 * maker and product details and moves focus to OK, so the texts stay empty until it runs. The
 * label holds no real link: the dialog filters the label's events and turns a mouse release on it
 * into pOpenWebSite.
 */
#include "unitfrmAbout.h"

#include "unitApis.h"
#include "unitAppInfo.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Makes a label with its own pixel size, weight and text colour. The colour goes through the
// WindowText palette role, not a style sheet.
QLabel* brandLabel(QWidget* parent, const QString& text, const QColor& color, int pixelSize, bool bold) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}
} // namespace

TfrmAbout::TfrmAbout(QWidget* parent) : TPainterDialog(parent) {
    setObjectName(QStringLiteral("TfrmAbout"));
    setFixedSize(305, 337);

    // The brand word twice, the navy one 2 pixels above the grey one so that it casts a shadow.
    auto* logo = new QWidget(this);
    // The logo widget has no layout, so its labels keep the positions given by move(); the fixed
    // height reserves room for them in the dialog's column.
    logo->setFixedHeight(64);
    // Only the first space-separated word of the maker name is drawn; a name without spaces is
    // used whole.
    const QString brand = fMakerName().section(QLatin1Char(' '), 0, 0);
    // Created before the navy word, so the navy word, as the later sibling, is painted on top of
    // it.
    auto* shadow = brandLabel(logo, brand, QColor(0x80, 0x80, 0x80), 27, true);
    auto* word = brandLabel(logo, brand, QColor(0x00, 0x00, 0x80), 27, true);
    auto* software = brandLabel(logo, QStringLiteral("Software"), QColor(0x00, 0x00, 0x80), 14, false);
    shadow->move(62, 6);
    word->move(60, 4);
    software->move(150, 40);

    lblAuthorWebsite = new QLabel(this);
    lblAuthorWebsite->setObjectName(QStringLiteral("lblAuthorWebsite"));
    QFont linkFont = lblAuthorWebsite->font();
    linkFont.setBold(true);
    linkFont.setUnderline(true);
    lblAuthorWebsite->setFont(linkFont);
    QPalette linkPalette = lblAuthorWebsite->palette();
    linkPalette.setColor(QPalette::WindowText, Qt::blue);
    lblAuthorWebsite->setPalette(linkPalette);
    lblAuthorWebsite->setCursor(Qt::PointingHandCursor);
    lblAuthorWebsite->setAlignment(Qt::AlignCenter);
    // Clicks reach the label only through this filter; see eventFilter.
    lblAuthorWebsite->installEventFilter(this);

    // Holds the text built in pShowFormInformation, one item per line.
    txtAboutInfo = new QPlainTextEdit(this);
    txtAboutInfo->setObjectName(QStringLiteral("txtAboutInfo"));
    txtAboutInfo->setReadOnly(true);
    txtAboutInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtAboutInfo->setAccessibleName(QStringLiteral("About information"));

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    // OK is also the default button, so Enter closes the dialog through accept().
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(logo);
    layout->addWidget(lblAuthorWebsite);
    layout->addWidget(txtAboutInfo, 1);
    layout->addWidget(btnOK, 0, Qt::AlignHCenter);
}

void TfrmAbout::FormShow() {
    pShowFormInformation();
    btnOK->setFocus();
}

void TfrmAbout::pShowFormInformation() {
    btnOK->setToolTip(QStringLiteral("Close"));
    lblAuthorWebsite->setText(QStringLiteral("Visit ") + fMakerName());
    lblAuthorWebsite->setToolTip(QStringLiteral("Click to visit ") + fMakerName() +
                                 QStringLiteral(" Website."));
    setWindowTitle(QStringLiteral("About ") + fProductTitle());
    const QStringList lines{
        fMakerName(),
        QString(),
        QStringLiteral("Copyright \u00A9 2011 %1. All rights reserved.").arg(fMakerName()),
        QString(),
        QStringLiteral("Product Information:"),
        fProductTitle(),
        QStringLiteral("Version %1.%2.%3.%4")
            .arg(fVersionMajor())
            .arg(fVersionMinor())
            .arg(fVersionRelease())
            .arg(fVersionBuild()),
    };
    txtAboutInfo->setPlainText(lines.join(QLatin1Char('\n')));
}

// Acts on a mouse release of any button over the website label and swallows that event; every
// other event goes on to the base class.
bool TfrmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblAuthorWebsite && event->type() == QEvent::MouseButtonRelease) {
        pOpenWebSite();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
