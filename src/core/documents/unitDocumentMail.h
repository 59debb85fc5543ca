#pragma once
// Sending a saved document by e-mail: the subject and text templates of the company, the request the
// desktop's mail program gets, the private folder its attachment is written into, and the one routine
// that hands a request over. Tests see every request through MailSeam instead of a mail program.

#include "unitBuildData.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The company's templates. %kind%, %number% and %company% stand for the document's kind and number and
// the company's name.
struct TrecMailTemplates {
    QString subject;
    QString body;
    bool operator==(const TrecMailTemplates&) const = default;
};
inline constexpr int kMailSubjectLimit = 150;
inline constexpr int kMailBodyLimit = 2000;
TrecMailTemplates fDefaultMailTemplates();
// The stored templates; the defaults where the file has none.
TrecMailTemplates fLoadMailTemplates();
// EConvertError, and nothing written, when a template is longer than its limit.
void pSaveMailTemplates(const TrecMailTemplates& templates);
// The templates' table with its default row and the table of the customers' e-mail addresses, added
// where they are missing (new files and older ones alike).
std::vector<TrecBuildStatement> fMailTablesStatements();

// The e-mail address the customer list holds for the customer a document was written for: the one
// customer with the document's company, name and address. Empty when there is none, or when such
// customers have different addresses.
QString fDocumentCustomerEmail(const QString& company, const QString& fullName, const QString& address);

// The template with its placeholders replaced, in one pass: a company name that itself reads
// "%number%" stays as it is.
QString fExpandMailTemplate(const QString& text, const QString& kind, int number, const QString& company);

// What the desktop is asked: one message to one address (or none: the mail program leaves "To" empty)
// with the document's PDF attached.
struct TrecMailRequest {
    QString to;
    QString subject;
    QString body;
    QString attachment; // absolute path of the PDF
    bool operator==(const TrecMailRequest&) const = default;
};

// The request for a document: subject and body from the templates, one line of subject, no control
// characters but line breaks and tabs in the body. to is taken as given; check it with fIsMailAddress.
TrecMailRequest fMailRequest(const TrecMailTemplates& templates, const QString& kind, int number,
                             const QString& company, const QString& to, const QString& attachment);

// One plain address (name@example.com): no blanks, control characters, list separators or URL
// characters, and nothing a command would take for an option.
bool fIsMailAddress(const QString& address);

// The mail program's arguments, each value its own argument and the address (when there is one) last.
QStringList fMailProgramArguments(const TrecMailRequest& request);

// A new private folder (owner only) for one message's attachment, under the user's runtime folder (the
// temporary folder where there is none). EFileCopyError when it cannot be made.
QString fNewMailFolder();
// Removes the attachment folders earlier runs left; only folders named as fNewMailFolder names them.
void pRemoveMailLeftovers();
// The file name of a document's attachment: kind and number, safe in any folder.
QString fMailAttachmentName(const QString& kind, int number);

enum class TMailOutcome {
    Handed,        // the mail program has the message
    NoMailProgram, // none could take it: missing, failed or refused
};
// Hands the request to the desktop's mail program (xdg-email, no shell between).
TMailOutcome fHandToMailProgram(const TrecMailRequest& request);
// Shows a folder in the desktop's file manager.
void pOpenFolderOnDesktop(const QString& folder);

namespace MailSeam {
// Once enabled, no mail program runs and no folder opens: each request takes the next queued
// outcome. A request without one is reported to the unanswered handler and counts as NoMailProgram.
void enable();
void queueOutcome(TMailOutcome outcome);
void setUnansweredHandler(std::function<void(const TrecMailRequest&)> handler);
QList<TrecMailRequest> requests(); // what was asked since the last clear
QStringList openedFolders();
qsizetype queuedOutcomes();
void clear();
} // namespace MailSeam
