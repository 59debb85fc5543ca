#pragma once
// The E-mail page: the subject and text of the message that carries a document sent by e-mail. Its
// templates live in a table of their own and are written with the company's other settings.

#include "unitCompanySettingsPage.h"
#include "unitDocumentMail.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class TEmailPage : public TCompanySettingsPage {
    Q_OBJECT
public:
    explicit TEmailPage(QWidget* parent = nullptr);

    void pReadSettings(TrecCompanySettings& settings) const override;
    bool fOffered() const override;
    std::optional<TrecSettingRefusal> fRefusal(const TrecCompanySettings& settings) const override;
    void pSaveFiles() override;

private:
    void pFill(const TrecCompanySettings& settings) override;
    TrecMailTemplates fTemplates() const;

    QGroupBox* gbxEmailTemplates;
    QLineEdit* txtMailSubject;
    QPlainTextEdit* txtMailBody;
    QLabel* lblMailPlaceholders;
};
