#include "unitSendEmail.h"

#include "unitCompanyData.h"
#include "unitDocumentMail.h"
#include "unitInvoice.h"
#include "unitModPrintData.h"
#include "unitSQLite.h"
#include "unitShowMessageBox.h"
#include "unitVariables.h"

#include <QDir>
#include <QFile>

namespace {
bool documentExists(int number) {
    TDatabase db = OpenCompanyDatabase();
    TStatement q =
        Prepare(db, QStringLiteral("SELECT 1 FROM tblInvHeader WHERE intInvNumber = ?;"), {number});
    return q.step();
}

bool isPdf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}
} // namespace

void pSendCurrentDocumentByEmail(QWidget* parent) {
    Q_UNUSED(parent);
    const QString kind = gInvHeader.strInvName;
    const int number = gInvHeader.intInvNumber;
    // Without a known address the mail program opens the message with "To" empty, for the user to fill.
    QString to = fDocumentCustomerEmail(gInvHeader.strCustCmpnyName, gInvHeader.strCustFullName,
                                        gInvHeader.strCustAddress);
    if (!to.isEmpty() && !fIsMailAddress(to)) {
        // Only a file changed outside the program holds such an address; it never reaches the command.
        pInformationMessage(
            QStringLiteral("The customer's e-mail address \"%1\" is not one plain address such "
                           "as name@example.com. The message opens without an address; correct "
                           "it in the customer list.")
                .arg(to.simplified()));
        to.clear();
    }
    const QString folder = fNewMailFolder();
    const QString attachment = QDir(folder).filePath(fMailAttachmentName(kind, number));
    // The same PDF as the export writes; its own error box has told the user when it could not be written.
    pCreatePDFFile(attachment);
    if (!isPdf(attachment)) {
        QDir(folder).removeRecursively();
        return;
    }
    const TrecMailRequest request =
        fMailRequest(fLoadMailTemplates(), kind, number, gCompanyData.gCompName, to, attachment);
    if (fHandToMailProgram(request) == TMailOutcome::Handed)
        return;
    if (fYesNoMessage(QStringLiteral("No mail program could take %1 %2 with its PDF file attached. The PDF "
                                     "file was saved as %3.\n\nOpen its folder to attach it to a message "
                                     "yourself?")
                          .arg(kind)
                          .arg(number)
                          .arg(QDir::toNativeSeparators(attachment))) == QMessageBox::Yes)
        pOpenFolderOnDesktop(folder);
}

void pSendDocumentByEmail(int documentNumber, QWidget* parent) {
    if (!documentExists(documentNumber)) {
        pInformationMessage(
            QStringLiteral("There is no saved document with the number %1.").arg(documentNumber));
        return;
    }
    gNewDocument = false;
    gInvHeader.intInvNumber = documentNumber;
    pLoadInvoice();
    pSendCurrentDocumentByEmail(parent);
}
