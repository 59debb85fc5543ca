/*
 * Builds the E-mail page: a subject line, a message memo and a note on the placeholders, filled
 * from and written back to the mail templates rather than the settings rows. pFill loads the
 * templates itself and ignores the settings it is given, and pReadSettings writes nothing. The
 * templates reach storage only through pSaveFiles, which the window calls before the settings
 * rows. fRefusal reads the memo directly, so it needs no values copied into the settings first.
 */
#include "unitEmailPage.h"

#include "unitAppInfo.h"
#include "unitWindowKit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TEmailPage::TEmailPage(QWidget* parent) : TCompanySettingsPage("tbEmail", parent) {
    gbxEmailTemplates =
        fMakeGroupBox(QStringLiteral("Message Sent with a Document"), this, "gbxEmailTemplates");
    txtMailSubject = fMakeLineEdit(gbxEmailTemplates, "txtMailSubject", kMailSubjectLimit);
    pSetHint(txtMailSubject, QStringLiteral("Enter the subject of the e-mail that carries a document"));
    txtMailBody = new QPlainTextEdit(gbxEmailTemplates);
    txtMailBody->setObjectName(QStringLiteral("txtMailBody"));
    txtMailBody->setTabChangesFocus(true);
    pSetHint(txtMailBody, QStringLiteral("Enter the text of the e-mail that carries a document"));
    lblMailPlaceholders = new QLabel(
        QStringLiteral(
            "In both, %kind% stands for the document's kind (Estimate, Invoice, ...), %number% for "
            "its number and %company% for your company name."),
        gbxEmailTemplates);
    lblMailPlaceholders->setObjectName(QStringLiteral("lblMailPlaceholders"));
    lblMailPlaceholders->setWordWrap(true);
    auto* grid = new QGridLayout(gbxEmailTemplates);
    grid->addWidget(fBuddyLabel(QStringLiteral("Subject"), txtMailSubject), 0, 0);
    grid->addWidget(txtMailSubject, 0, 1);
    grid->addWidget(fBuddyLabel(QStringLiteral("Text"), txtMailBody), 1, 0, Qt::AlignTop);
    grid->addWidget(txtMailBody, 1, 1);
    grid->addWidget(lblMailPlaceholders, 2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gbxEmailTemplates, 1);
    // The memo is left out of the general hookup and reports through its own textChanged
    // connection below; pShowMemoText in pFill sets its text while the page is filling, so that
    // text is not reported as a change.
    pReportEveryChange({txtMailBody});
    connect(txtMailBody, &QPlainTextEdit::textChanged, this, [this] { pReportChange(); });
}

void TEmailPage::pFill(const TrecCompanySettings&) {
    const TrecMailTemplates templates = fLoadMailTemplates();
    txtMailSubject->setText(templates.subject);
    pShowMemoText(txtMailBody, templates.body);
}

void TEmailPage::pReadSettings(TrecCompanySettings&) const {
    // The templates are not part of the settings rows; pSaveFiles writes them.
}

bool TEmailPage::fOffered() const {
    // Basic keeps no documents, so it has none to send.
    return fOffers(TFeature::MaintenanceWindows);
}

TrecMailTemplates TEmailPage::fTemplates() const {
    return {txtMailSubject->text(), txtMailBody->toPlainText()};
}

std::optional<TrecSettingRefusal> TEmailPage::fRefusal(const TrecCompanySettings&) const {
    // Only the memo is checked here. The refusal gives both the limit and the current length, and
    // it points the window at the memo.
    if (txtMailBody->toPlainText().size() > kMailBodyLimit)
        return TrecSettingRefusal{
            QStringLiteral("The text of the e-mail holds at most %1 characters; it now has %2.")
                .arg(kMailBodyLimit)
                .arg(txtMailBody->toPlainText().size()),
            txtMailBody};
    return std::nullopt;
}

void TEmailPage::pSaveFiles() {
    // In an edition without the page, the stored templates are left untouched rather than
    // overwritten with whatever the hidden page holds.
    if (fOffered())
        pSaveMailTemplates(fTemplates());
}
