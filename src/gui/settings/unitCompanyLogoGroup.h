#pragma once
// The company logo on the Company page: its preview, small or large as documents print it, and
// Browse and Remove. The logo file is written (or removed) only when the window saves.

#include <QByteArray>
#include <QGroupBox>
#include <QImage>

class QLabel;
class QPushButton;
class QRadioButton;

class TCompanyLogoGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TCompanyLogoGroup(QWidget* parent = nullptr);

    // The logo file as it is now, shown small or large.
    void pShowLogo(bool large);
    bool fLarge() const;
    void pApplyEdition();
    // Writes or removes the logo file when the logo was changed since it was shown or last written.
    void pSaveCmpnyLogo();

signals:
    void changed();

private:
    void pGetTheLogo();
    void pSelectLogoSize();
    void btnBrowseForLogoClick();
    void btnRemoveLogoClick();
    void pSetLogoEnabled(bool enabled);

    QLabel* lblLogo;
    QLabel* imgLogo;
    QLabel* imgLogoSmall;
    QRadioButton* rbtnSmallLogo;
    QRadioButton* rbtnLargeLogo;
    QPushButton* btnBrowseForLogo;
    QPushButton* btnRemoveLogo;

    bool bLogoChanged = false;
    QImage mLogo;         // the picture the previews show; null without a logo
    QByteArray mLogoJpeg; // what is written when the logo changed
    int mLoading = 0;
};
