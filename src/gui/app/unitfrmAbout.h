/*
 * Declares the About dialog, whose texts are filled on show and whose maker label reacts to clicks
 * through an event filter.
 */
#pragma once

#include "unitPainterDialog.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TfrmAbout : public TPainterDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pShowFormInformation();

    QLabel* lblAuthorWebsite;
    QPlainTextEdit* txtAboutInfo;
    QPushButton* btnOK;
};
