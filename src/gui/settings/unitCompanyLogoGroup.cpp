/*
 * Keeps the company logo as a picture in memory for the previews, with the JPEG bytes to be
 * written, and marks whether it changed since it was shown. pShowLogo reads the logo file and
 * resets that mark. Browse and Remove change only the memory copy and emit changed. pSaveCmpnyLogo
 * writes or removes the file only when the mark is set, then clears it. mLoading keeps a
 * programmatic size check from being reported as a user change.
 */
#include "unitCompanyLogoGroup.h"

#include "unitAppInfo.h"
#include "unitCommandGuard.h"
#include "unitCompanyData.h"
#include "unitCompanySettingsPage.h"
#include "unitErrors.h"
#include "unitFileDialog.h"
#include "unitLoadingGuard.h"
#include "unitShowMessageBox.h"
#include "unitWindowKit.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TCompanyLogoGroup::TCompanyLogoGroup(QWidget* parent) : QGroupBox(QStringLiteral("Company Logo"), parent) {
    setObjectName(QStringLiteral("gbxCompanyLogo"));
    lblLogo = new QLabel(this);
    lblLogo->setObjectName(QStringLiteral("lblLogo"));
    lblLogo->setAlignment(Qt::AlignCenter);
    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    // The previews are scaled to these label sizes, so changing them changes the scaled pictures
    // too.
    imgLogo->setFixedSize(247, 140);
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->setAccessibleName(QStringLiteral("Company logo, large"));
    imgLogoSmall = new QLabel(this);
    imgLogoSmall->setObjectName(QStringLiteral("imgLogoSmall"));
    imgLogoSmall->setFixedSize(120, 70);
    imgLogoSmall->setAlignment(Qt::AlignCenter);
    imgLogoSmall->setAccessibleName(QStringLiteral("Company logo, small"));
    rbtnSmallLogo = new QRadioButton(QStringLiteral("Small Logo"), this);
    rbtnSmallLogo->setObjectName(QStringLiteral("rbtnSmallLogo"));
    pSetHint(rbtnSmallLogo, QStringLiteral("Use small company logo"));
    rbtnLargeLogo = new QRadioButton(QStringLiteral("Large Logo"), this);
    rbtnLargeLogo->setObjectName(QStringLiteral("rbtnLargeLogo"));
    pSetHint(rbtnLargeLogo, QStringLiteral("Use Large company logo"));
    btnBrowseForLogo = fMakeButton(QStringLiteral("Browse"), this, "btnBrowseForLogo",
                                   QStringLiteral("Browse for a new Company Logo"));
    btnRemoveLogo = fMakeButton(QStringLiteral("Remove Logo"), this, "btnRemoveLogo",
                                QStringLiteral("Remove Company Logo"));
    connect(btnBrowseForLogo, &QPushButton::clicked, this, fCommand([this] { btnBrowseForLogoClick(); }));
    connect(btnRemoveLogo, &QPushButton::clicked, this, fCommand([this] { btnRemoveLogoClick(); }));
    for (QRadioButton* size : {rbtnSmallLogo, rbtnLargeLogo})
        connect(size, &QRadioButton::toggled, this, [this](bool checked) {
            // Ignores the button being unchecked, and any check made while mLoading is set by
            // pShowLogo.
            if (!checked || mLoading)
                return;
            emit changed();
            pSelectLogoSize(); // a size change alone never rewrites the logo file
        });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblLogo);
    layout->addWidget(imgLogo, 0, Qt::AlignHCenter);
    layout->addWidget(imgLogoSmall, 0, Qt::AlignHCenter);
    auto* sizes = new QHBoxLayout;
    sizes->addWidget(rbtnSmallLogo);
    sizes->addWidget(rbtnLargeLogo);
    layout->addLayout(sizes);
    layout->addWidget(fBuddyLabel(QStringLiteral("Browse for a new Company Logo"), btnBrowseForLogo));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnBrowseForLogo);
    buttons->addWidget(btnRemoveLogo);
    layout->addLayout(buttons);
    layout->addStretch(1);
}

void TCompanyLogoGroup::pShowLogo(bool large) {
    // The radio handler returns early while mLoading is set. This guard wraps the check below for
    // that reason, so showing the stored size emits no changed.
    TLoading loading(mLoading);
    (large ? rbtnLargeLogo : rbtnSmallLogo)->setChecked(true);
    pGetTheLogo();
}

bool TCompanyLogoGroup::fLarge() const {
    return rbtnLargeLogo->isChecked();
}

// The whole group is hidden without the Logo feature. Only the size choice is hidden without
// LargeLogo.
void TCompanyLogoGroup::pApplyEdition() {
    setVisible(fOffers(TFeature::Logo));
    rbtnSmallLogo->setVisible(fOffers(TFeature::LargeLogo));
    rbtnLargeLogo->setVisible(fOffers(TFeature::LargeLogo));
}

void TCompanyLogoGroup::pSaveCmpnyLogo() {
    // Written aside and renamed into place, so a failure leaves the earlier logo whole.
    if (!bLogoChanged)
        return;
    // A null picture means the logo was removed, so saving removes the file instead of writing
    // one.
    if (mLogo.isNull())
        pRemoveCompanyLogo();
    else
        pWriteCompanyLogo(mLogoJpeg);
    // Cleared after saving, so a second save with no new change does nothing.
    bLogoChanged = false;
}

void TCompanyLogoGroup::pSetLogoEnabled(bool enabled) {
    btnRemoveLogo->setEnabled(enabled);
    rbtnSmallLogo->setEnabled(enabled);
    rbtnLargeLogo->setEnabled(enabled);
    lblLogo->setText(enabled ? QStringLiteral("Current Logo") : QStringLiteral("No Logo"));
}

// A missing or unreadable file leaves a null picture, which shows "No Logo" and disables Remove
// and the size choice. Reloading also discards any unsaved Browse or Remove.
void TCompanyLogoGroup::pGetTheLogo() {
    mLogo = QImage();
    if (QFileInfo::exists(fLogoPath())) {
        QImageReader reader(fLogoPath());
        mLogo = reader.read();
    }
    bLogoChanged = false;
    pSetLogoEnabled(!mLogo.isNull());
    pSelectLogoSize();
}

void TCompanyLogoGroup::pSelectLogoSize() {
    // Both previews are filled, and only their visibility follows the size. Switching sizes
    // therefore needs no rescaling.
    for (QLabel* preview : {imgLogo, imgLogoSmall}) {
        if (mLogo.isNull())
            preview->clear();
        else
            preview->setPixmap(QPixmap::fromImage(
                mLogo.scaled(preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
    const bool large = rbtnLargeLogo->isChecked();
    imgLogo->setVisible(large);
    imgLogoSmall->setVisible(!large);
}

// Both failures throw before any member is touched, so the earlier logo, the mark and the previews
// all stay as they were.
void TCompanyLogoGroup::btnBrowseForLogoClick() {
    TrecFileDialogRequest request;
    request.kind = TFileDialogKind::OpenFile;
    request.caption = QStringLiteral("Browse for a new Company Logo");
    request.filter = QStringLiteral("All (*.jpg *.jpeg *.bmp)");
    const TrecFileDialogAnswer answer = fFileDialog(this, request);
    if (!answer.accepted)
        return;
    // A picture that cannot be read changes nothing: the preview, the status and the file stay.
    QImageReader reader(answer.path);
    const QImage picture = reader.read();
    if (picture.isNull())
        throw EPainterError(QStringLiteral("The picture %1 cannot be read: %2. The logo was not changed.")
                                .arg(QDir::toNativeSeparators(answer.path), reader.errorString()));
    // A JPEG file is kept byte for byte; any other picture is turned into one.
    QByteArray jpeg;
    // Decided from the file's content rather than its extension. If the file cannot be opened or
    // is empty, the picture is encoded anew below.
    if (QImageReader::imageFormat(answer.path) == "jpeg") {
        QFile file(answer.path);
        if (file.open(QIODevice::ReadOnly))
            jpeg = file.readAll();
    }
    if (jpeg.isEmpty()) {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        // Converted to RGB32 first, dropping any transparency, before encoding as JPEG.
        if (!picture.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPG"))
            throw EPainterError(
                QStringLiteral("The picture %1 cannot be stored as a JPEG picture. The logo was "
                               "not changed.")
                    .arg(QDir::toNativeSeparators(answer.path)));
    }
    // State changes only after the picture has been read and its JPEG bytes obtained.
    mLogo = picture;
    mLogoJpeg = jpeg;
    bLogoChanged = true;
    emit changed();
    pSetLogoEnabled(true);
    pSelectLogoSize();
}

// Any answer but Yes, including Cancel, leaves everything as it was. On Yes the mark is set, so
// the next save removes the file.
void TCompanyLogoGroup::btnRemoveLogoClick() {
    if (fYesNoCancelMessage(QStringLiteral("Do you want to remove the current logo?")) != QMessageBox::Yes)
        return;
    bLogoChanged = true;
    mLogo = QImage();
    mLogoJpeg.clear();
    pSetLogoEnabled(false);
    imgLogo->clear();
    imgLogoSmall->clear();
    emit changed();
}
