/*
 * Prepares saved documents for e-mail and hands them to the desktop. Templates are read from
 * tblMailSettings, or the defaults are used when the row is missing. They are expanded and
 * stripped of control characters into a TrecMailRequest. Its PDF goes into a private folder made
 * by fNewMailFolder under the root that mailRoot picks. fHandToMailProgram then starts xdg-email
 * with each value as its own argument. pRemoveMailLeftovers later deletes such folders by their
 * name pattern. Once MailSeam is enabled, the file-scope queue and lists below stand in for the
 * mail program and the file manager.
 */
#include "unitDocumentMail.h"

#include "unitSQLite.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQueue>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace {
// Shared by fNewMailFolder and pRemoveMailLeftovers; the removal pattern expects this prefix
// followed by exactly the six characters QTemporaryDir puts in place of XXXXXX.
const QString kFolderPrefix = QStringLiteral("painter7-mail-");

// The user's runtime folder is private and emptied at logout; without one (no desktop session), the
// temporary folder, where each message's own folder is private still.
QString mailRoot() {
    // The variable is tested first, so a process without a session goes straight to the temporary
    // folder.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return QDir::tempPath();
    const QString root = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return root.isEmpty() ? QDir::tempPath() : root;
}

// Subject and body are values of their own arguments; still, a subject is one line, and no control
// character but line breaks and tabs reaches the mail program.
QString withoutControls(const QString& text, bool keepLines) {
    QString out;
    out.reserve(text.size());
    // '\r' is dropped everywhere. Without keepLines, '\n' and '\t' are control characters and
    // become blanks, so the subject "Invoice\t12\r\n" becomes "Invoice 12 ".
    for (const QChar c : text) {
        if (keepLines && (c == QLatin1Char('\n') || c == QLatin1Char('\t')))
            out += c;
        else if (c == QLatin1Char('\r'))
            continue;
        else if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
                 c == QChar::ParagraphSeparator)
            out += QLatin1Char(' ');
        else
            out += c;
    }
    return out;
}

// MailSeam's state, read only while the seam is on. clear empties the queue and both lists but
// leaves the seam enabled and the handler set.
bool gSeamEnabled = false;
QQueue<TMailOutcome> gOutcomes;
QList<TrecMailRequest> gRequests;
QStringList gOpenedFolders;
std::function<void(const TrecMailRequest&)> gUnanswered;
} // namespace

TrecMailTemplates fDefaultMailTemplates() {
    return {QStringLiteral("%kind% %number% from %company%"),
            QStringLiteral("Hello,\n\nplease find %kind% %number% attached.\n\nKind regards,\n%company%")};
}

std::vector<TrecBuildStatement> fMailTablesStatements() {
    const TrecMailTemplates defaults = fDefaultMailTemplates();
    // Runs after the CREATE TABLE above it. DO NOTHING keeps a row 1 that the user has already
    // edited, so only files without the row get the defaults.
    return {{QStringLiteral("CREATE TABLE IF NOT EXISTS tblMailSettings (intMailSettingsID INTEGER PRIMARY "
                            "KEY, strMailSubject TEXT, strMailBody TEXT);"),
             {}},
            {QStringLiteral("INSERT INTO tblMailSettings (intMailSettingsID,strMailSubject,strMailBody) "
                            "VALUES (?,?,?) ON CONFLICT DO NOTHING;"),
             {1, defaults.subject, defaults.body}},
            // One row per customer that has an address, keyed by the customer's row.
            {QStringLiteral("CREATE TABLE IF NOT EXISTS tblCustomerEmail (intCustomerID INTEGER PRIMARY KEY, "
                            "strCustEmail TEXT);"),
             {}}};
}

QString fDocumentCustomerEmail(const QString& company, const QString& fullName, const QString& address) {
    TDatabase db = OpenCompanyDatabase();
    // The customer's name is rebuilt as "first last", or as empty when both parts are empty, to
    // compare with the full name the document keeps. DISTINCT makes several matching customers who
    // share one address count as one.
    TStatement q =
        Prepare(db,
                QStringLiteral(
                    "SELECT DISTINCT e.strCustEmail FROM tblCustomers c JOIN tblCustomerEmail e ON "
                    "e.intCustomerID = c.intCustomerID WHERE c.strCustCompany = ? AND CASE WHEN "
                    "c.strCustFirstName = '' AND c.strCustLastName = '' THEN '' ELSE c.strCustFirstName || "
                    "' ' || c.strCustLastName END = ? AND c.strCustAddress = ? AND e.strCustEmail <> '';"),
                {company, fullName, address});
    if (!q.step())
        return QString();
    const QString found = q.text(0);
    return q.step() ? QString() : found; // two customers alike with different addresses: none is sure
}

TrecMailTemplates fLoadMailTemplates() {
    TDatabase db = OpenCompanyDatabase();
    TStatement q = Prepare(
        db, QStringLiteral(
                "SELECT strMailSubject,strMailBody FROM tblMailSettings WHERE intMailSettingsID = 1;"));
    // A file without row 1 gets the defaults here, but nothing is written.
    if (!q.step())
        return fDefaultMailTemplates();
    return {q.text(0), q.text(1)};
}

void pSaveMailTemplates(const TrecMailTemplates& templates) {
    // Checked before the database is opened. The limits count UTF-16 code units.
    if (templates.subject.size() > kMailSubjectLimit || templates.body.size() > kMailBodyLimit)
        throw EConvertError(
            QStringLiteral("An e-mail subject holds at most %1 characters and its text at most %2.")
                .arg(kMailSubjectLimit)
                .arg(kMailBodyLimit));
    TDatabase db = OpenCompanyDatabase();
    // The upsert creates row 1 when it is missing and otherwise replaces both templates.
    Execute(db,
            QStringLiteral(
                "INSERT INTO tblMailSettings (intMailSettingsID,strMailSubject,strMailBody) VALUES (1,?,?) "
                "ON CONFLICT (intMailSettingsID) DO UPDATE SET strMailSubject = excluded.strMailSubject, "
                "strMailBody = excluded.strMailBody;"),
            {templates.subject, templates.body});
}

QString fExpandMailTemplate(const QString& text, const QString& kind, int number, const QString& company) {
    // The text that replaces a placeholder is never scanned again. With kind "Invoice" and number
    // 12, "%kind% %number% %date%" becomes "Invoice 12 %date%", because unknown names stay
    // literal.
    static const QRegularExpression placeholder(QStringLiteral("%(kind|number|company)%"));
    QString out;
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(from, m.capturedStart() - from);
        const QString name = m.captured(1);
        if (name == QLatin1String("kind"))
            out += kind;
        else if (name == QLatin1String("number"))
            out += QString::number(number);
        else
            out += company;
        // The copy resumes after the closing '%' of this match.
        from = m.capturedEnd();
    }
    return out + text.mid(from);
}

TrecMailRequest fMailRequest(const TrecMailTemplates& templates, const QString& kind, int number,
                             const QString& company, const QString& to, const QString& attachment) {
    return {
        to,
        withoutControls(fExpandMailTemplate(templates.subject, kind, number, company), false).simplified(),
        withoutControls(fExpandMailTemplate(templates.body, kind, number, company), true), attachment};
}

bool fIsMailAddress(const QString& address) {
    // Deliberately narrower than what mail standards allow: characters that a mailto address or a
    // command line would read as something else (?, &, %, :, quotes, blanks) never pass.
    static const QRegularExpression plain(
        QStringLiteral("\\A[A-Za-z0-9_+'][A-Za-z0-9._+'-]*@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?"
                       "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)+\\z"));
    return address.size() <= 254 && plain.match(address).hasMatch() &&
           !address.contains(QStringLiteral(".."));
}

QStringList fMailProgramArguments(const TrecMailRequest& request) {
    // Each value is its own list element and is given to the program without a shell, so blanks
    // and quotes in the subject or body need no escaping.
    QStringList args{QStringLiteral("--subject"), request.subject,   QStringLiteral("--body"), request.body,
                     QStringLiteral("--attach"),  request.attachment};
    // An address that fails the test is left out, and the mail program opens with "To" empty.
    if (fIsMailAddress(request.to))
        args << request.to;
    return args;
}

QString fNewMailFolder() {
    const QString root = mailRoot();
    // The root may not exist yet, and QTemporaryDir does not create parent folders.
    QDir().mkpath(root);
    QTemporaryDir dir(QDir(root).filePath(kFolderPrefix + QStringLiteral("XXXXXX")));
    if (!dir.isValid())
        throw EFileCopyError(0, QStringLiteral("No folder for the e-mail attachment could be made in %1: %2")
                                    .arg(root, dir.errorString()));
    dir.setAutoRemove(false); // the mail program reads the file after this run has handed it over
    const QString path = dir.path();
    // Owner-only access, so other users cannot read the attachment even under the shared temporary
    // folder.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

void pRemoveMailLeftovers() {
    // Anchored at both ends, so only names of exactly prefix plus six letters or digits match, and
    // other folders in the root stay untouched.
    static const QRegularExpression own(QStringLiteral("\\A") + QRegularExpression::escape(kFolderPrefix) +
                                        QStringLiteral("[A-Za-z0-9]{6}\\z"));
    QDir root(mailRoot());
    if (!root.exists())
        return;
    // NoSymLinks keeps removeRecursively from following a link out of the root.
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (own.match(name).hasMatch())
            QDir(root.filePath(name)).removeRecursively();
    }
}

QString fMailAttachmentName(const QString& kind, int number) {
    QString safe;
    // Any character other than a letter, digit, blank or hyphen becomes '_'. "Work/Order" and 7
    // give "Work_Order 7.pdf", and a kind of only blanks gives "Document 7.pdf".
    for (const QChar c : kind)
        safe +=
            (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-')) ? c : QLatin1Char('_');
    safe = safe.trimmed();
    if (safe.isEmpty())
        safe = QStringLiteral("Document");
    return safe + QLatin1Char(' ') + QString::number(number) + QStringLiteral(".pdf");
}

TMailOutcome fHandToMailProgram(const TrecMailRequest& request) {
    if (gSeamEnabled) {
        // The request is recorded before an outcome is chosen, so requests() lists even the ones
        // left unanswered.
        gRequests << request;
        if (gOutcomes.isEmpty()) {
            if (gUnanswered)
                gUnanswered(request);
            return TMailOutcome::NoMailProgram;
        }
        return gOutcomes.dequeue();
    }
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty())
        return TMailOutcome::NoMailProgram;
    // The process is made on the heap so it can outlive this call when it is still running; the
    // finished signal schedules its deletion.
    auto* process = new QProcess;
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->setProgram(program);
    process->setArguments(fMailProgramArguments(request));
    // The null device as standard input means xdg-email never waits for input.
    process->setStandardInputFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted(5000)) {
        // The process never started, so finished will not fire, and it is scheduled for deletion
        // here instead.
        process->deleteLater();
        return TMailOutcome::NoMailProgram;
    }
    // Some mail programs keep xdg-email waiting until their window closes: one still running after a
    // while has the message, and is left to finish on its own.
    if (!process->waitForFinished(8000))
        return TMailOutcome::Handed;
    const bool handed = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    // A crash or a nonzero exit code counts as NoMailProgram.
    return handed ? TMailOutcome::Handed : TMailOutcome::NoMailProgram;
}

void pOpenFolderOnDesktop(const QString& folder) {
    if (gSeamEnabled) {
        gOpenedFolders << folder;
        return;
    }
    // Whether the desktop managed to open the folder is not checked.
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

namespace MailSeam {
void enable() {
    gSeamEnabled = true;
}
void queueOutcome(TMailOutcome outcome) {
    gOutcomes.enqueue(outcome);
}
void setUnansweredHandler(std::function<void(const TrecMailRequest&)> handler) {
    gUnanswered = std::move(handler);
}
QList<TrecMailRequest> requests() {
    return gRequests;
}
QStringList openedFolders() {
    return gOpenedFolders;
}
qsizetype queuedOutcomes() {
    return gOutcomes.size();
}
// The seam stays enabled and the unanswered handler stays set.
void clear() {
    gOutcomes.clear();
    gRequests.clear();
    gOpenedFolders.clear();
}
} // namespace MailSeam
