/*
 * Backs the Company Server window and the password-asking server check. fCheckServerAsking wraps
 * fCheckServer: it shows a wait cursor, and when the server wants a password it asks for one once
 * and tries again. The window reads its four fields into a TrecDbServer through fServerTyped. Each
 * server button first requires a database name, then runs the asking check, shows its message in
 * the result label, and stores the setting or moves the company depending on the outcome and the
 * user's answers. mAtStartUp changes the "in use" text, disables the move, and decides when a
 * stored choice takes effect.
 */
#include "unitfrmCompanyServer.h"

#include "unitAppInfo.h"
#include "unitAppSettings.h"
#include "unitCommandGuard.h"
#include "unitCompanyMove.h"
#include "unitShowMessageBox.h"
#include "unitWindowKit.h"

#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {
// The length limit passed to fMakeLineEdit for host, database and user; the port field gets 5, the
// digit count of 65535.
constexpr int kLongestName = 255;

// Result texts can run long and may be copied, so they wrap and can be selected by mouse or
// keyboard but not edited.
QLabel* wrappedLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

QPushButton* pushButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}
} // namespace

// The scope guard pops the wait cursor on every return. Any outcome other than a failure that asks
// for a password comes back from the first check unchanged.
TrecServerCheck fCheckServerAsking(const TrecDbServer& server) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    TrecServerCheck check = fCheckServer(server);
    if (check.outcome != TrecServerCheck::TOutcome::Failed ||
        check.failure != EServerConnectError::TKind::PasswordNeeded)
        return check;
    // Qt's override cursors form a stack. The wait cursor is popped while the password box is up
    // and pushed again afterwards, so the guard's single restore still balances.
    QApplication::restoreOverrideCursor();
    const std::optional<QString> password = fPasswordInput(
        QStringLiteral("The company server %1 asks the password of %2:")
            .arg(fServerName(server), server.user.isEmpty() ? QStringLiteral("your login") : server.user));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A cancel or an empty entry returns the first, failed check, and no password is stored.
    if (!password || password->isEmpty())
        return check;
    pSetServerPassword(server, *password);
    check = fCheckServer(server);
    // Any failure of the second try clears the password, whatever the reason, not only a refusal.
    if (check.outcome == TrecServerCheck::TOutcome::Failed)
        pSetServerPassword(server, {}); // a refused password is not tried again
    return check;
}

// mAtStartUp is fixed for the window's life; pShowInUse and fTakesEffect read it.
TfrmCompanyServer::TfrmCompanyServer(QWidget* parent, bool atStartUp)
    : TPainterDialog(parent), mAtStartUp(atStartUp) {
    setObjectName(QStringLiteral("TfrmCompanyServer"));
    lblCompanyInUse = wrappedLabel(this, "lblCompanyInUse");

    txtServerHost = fMakeLineEdit(this, "txtServerHost", kLongestName);
    txtServerHost->setPlaceholderText(QStringLiteral("empty: this computer"));
    txtServerPort = fMakeLineEdit(this, "txtServerPort", 5);
    // The validator stops anything but digits from 0 to 65535; an empty field is still allowed and
    // reads as port 0.
    txtServerPort->setValidator(new QIntValidator(0, 65535, txtServerPort));
    txtServerPort->setPlaceholderText(QStringLiteral("empty: the usual port, 5432"));
    txtServerDatabase = fMakeLineEdit(this, "txtServerDatabase", kLongestName);
    txtServerUser = fMakeLineEdit(this, "txtServerUser", kLongestName);
    txtServerUser->setPlaceholderText(QStringLiteral("empty: your login name"));
    auto* fields = new QFormLayout;
    fields->addRow(fBuddyLabel(QStringLiteral("&Host or socket folder:"), txtServerHost, "lblServerHost"),
                   txtServerHost);
    fields->addRow(fBuddyLabel(QStringLiteral("&Port:"), txtServerPort, "lblServerPort"), txtServerPort);
    fields->addRow(fBuddyLabel(QStringLiteral("&Database:"), txtServerDatabase, "lblServerDatabase"),
                   txtServerDatabase);
    fields->addRow(fBuddyLabel(QStringLiteral("&User:"), txtServerUser, "lblServerUser"), txtServerUser);

    lblTestResult = wrappedLabel(this, "lblTestResult");
    lblTestResult->setAccessibleName(QStringLiteral("What the test found"));
    btnTestConnection = pushButton(this, "btnTestConnection", QStringLiteral("&Test Connection"));
    btnUseServer = pushButton(this, "btnUseServer", QStringLiteral("Use This &Server"));
    btnUseFile = pushButton(this, "btnUseFile", QStringLiteral("Use This Computer's &File"));
    btnMoveCompany = pushButton(this, "btnMoveCompany", QStringLiteral("&Move Company to Server"));
    actHelp = fMakeHelpAction(this, QStringLiteral("Open Help"));
    btnHelp = pushButton(this, "btnHelp", QStringLiteral("Help"));
    btnClose = pushButton(this, "btnClose", QStringLiteral("Close"));
    // Takes default-button behaviour off the buttons just made, so Enter in a field does not run a
    // server command.
    pNoDefaultButtons(this);
    // Each handler is wrapped by fCommand instead of being connected directly; Help and Close
    // below are connected plainly.
    connect(btnTestConnection, &QPushButton::clicked, this, fCommand([this] { btnTestConnectionClick(); }));
    connect(btnUseServer, &QPushButton::clicked, this, fCommand([this] { btnUseServerClick(); }));
    connect(btnUseFile, &QPushButton::clicked, this, fCommand([this] { btnUseFileClick(); }));
    connect(btnMoveCompany, &QPushButton::clicked, this, fCommand([this] { btnMoveCompanyClick(); }));
    connect(btnHelp, &QPushButton::clicked, actHelp, &QAction::trigger);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);

    auto* serverButtons = new QHBoxLayout;
    serverButtons->addWidget(btnTestConnection);
    serverButtons->addWidget(btnUseServer);
    serverButtons->addWidget(btnMoveCompany);
    serverButtons->addStretch(1);
    auto* windowButtons = new QHBoxLayout;
    windowButtons->addWidget(btnUseFile);
    windowButtons->addStretch(1);
    windowButtons->addWidget(btnHelp);
    windowButtons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblCompanyInUse);
    layout->addLayout(fields);
    layout->addLayout(serverButtons);
    layout->addWidget(lblTestResult, 1);
    layout->addLayout(windowButtons);
    resize(560, 360);
}

// Fills the fields from the stored setting every time the window shows, which drops anything typed
// earlier. A stored port of 0 or less appears as an empty field, meaning the usual port.
void TfrmCompanyServer::FormShow() {
    pShowFormInformation();
    const TrecDbServer stored = fServerSetting();
    txtServerHost->setText(stored.host);
    txtServerPort->setText(stored.port > 0 ? QString::number(stored.port) : QString());
    txtServerDatabase->setText(stored.database);
    txtServerUser->setText(stored.user);
    pShowInUse();
}

void TfrmCompanyServer::pShowFormInformation() {
    setWindowTitle(QStringLiteral("Company Server"));
    pSetHint(txtServerHost, QStringLiteral("The server computer's name or address, or the folder of its "
                                           "local socket; empty for a server on this computer"));
    pSetHint(txtServerPort, QStringLiteral("The server's port; empty for the usual port, 5432"));
    pSetHint(txtServerDatabase, QStringLiteral("The database on the server that holds the company"));
    pSetHint(txtServerUser, QStringLiteral("The user the server knows; empty for your login name"));
    pSetHint(btnTestConnection, QStringLiteral("Connect to the server and tell what its database holds"));
    pSetHint(btnUseServer, QStringLiteral("Keep the company's data on this server from the next start"));
    pSetHint(btnMoveCompany,
             QStringLiteral("Copy the company of this computer's file into the empty database "
                            "on the server, and check the copy; the file stays as it is"));
    pSetHint(btnUseFile,
             QStringLiteral("Keep the company's data in this computer's file from the next start"));
    pSetHint(btnClose, QStringLiteral("Close the window"));
}

// The first line describes what is open now and the second what is stored, so the two can differ
// until the next start.
void TfrmCompanyServer::pShowInUse() {
    QString now;
    if (mAtStartUp)
        now = QStringLiteral("In use now: none; the company could not be opened.");
    else if (fCompanyOnServer())
        now = QStringLiteral("In use now: the company server, database %1.").arg(fCompanyLocation());
    else
        now = QStringLiteral("In use now: this computer's file %1.").arg(fCompanyLocation());
    const TrecDbServer stored = fServerSetting();
    // The stored server is named through fServerName, while the current location comes from
    // fCompanyLocation.
    const QString next = stored.isSet()
                             ? QStringLiteral("Stored for the next start: the company server, database %1.")
                                   .arg(fServerName(stored))
                             : QStringLiteral("Stored for the next start: this computer's file.");
    lblCompanyInUse->setText(now + QLatin1Char('\n') + next);
    // Only the company of this computer's file, open now, is moved.
    btnMoveCompany->setEnabled(!mAtStartUp && !fCompanyOnServer());
}

// Every field is trimmed. The port goes through toInt, so an empty or unreadable port becomes 0; "
// 5433 " gives 5433.
TrecDbServer TfrmCompanyServer::fServerTyped() const {
    TrecDbServer server;
    server.host = txtServerHost->text().trimmed();
    server.port = txtServerPort->text().trimmed().toInt();
    server.database = txtServerDatabase->text().trimmed();
    server.user = txtServerUser->text().trimmed();
    return server;
}

// Checks the trimmed name, so a database field holding only spaces counts as empty. On failure it
// tells the user and moves focus to that field.
bool TfrmCompanyServer::fDatabaseNamed() {
    if (!fServerTyped().database.isEmpty())
        return true;
    pInformationMessage(QStringLiteral("Name the database on the server that holds (or is to hold) the "
                                       "company."));
    txtServerDatabase->setFocus();
    return false;
}

// At start-up the choice is used as soon as the window closes; otherwise only after the program is
// started again.
QString TfrmCompanyServer::fTakesEffect() const {
    return mAtStartUp ? QStringLiteral("The program opens it when this window closes.")
                      : QStringLiteral("It is used from the next start: close %1 and start it again.")
                            .arg(fProductTitle());
}

void TfrmCompanyServer::btnTestConnectionClick() {
    if (!fDatabaseNamed())
        return;
    lblTestResult->clear();
    // The label shows whatever the asking check reports, whether success or failure, and nothing
    // is stored.
    lblTestResult->setText(fCheckServerAsking(fServerTyped()).message);
}

void TfrmCompanyServer::btnUseServerClick() {
    if (!fDatabaseNamed())
        return;
    const TrecDbServer server = fServerTyped();
    const TrecServerCheck check = fCheckServerAsking(server);
    lblTestResult->setText(check.message);
    // A server that is not usable can still be stored, but only after an explicit Yes. Any other
    // answer, including a queued No in tests, leaves the setting unchanged.
    if (!check.usable() &&
        fYesNoMessage(check.message + QStringLiteral("\n\nUse this server all the same?")) !=
            QMessageBox::Yes)
        return;
    pSetServerSetting(server);
    pShowInUse();
    // Until the next start the company stays where it is now, a file or another server; at start-up
    // nothing is open yet.
    const QString until =
        mAtStartUp ? QString()
                   : QStringLiteral(" Until then, what you save goes into %1 only.").arg(fCompanyLocation());
    // The until text starts with its own space and is empty at start-up, so the message ends
    // cleanly in both cases.
    pInformationMessage(QStringLiteral("The company server %1 is stored for this computer. %2%3")
                            .arg(fServerName(server), fTakesEffect(), until));
}

void TfrmCompanyServer::btnUseFileClick() {
    // A default TrecDbServer is stored in place of any server.
    pSetServerSetting({});
    pShowInUse();
    pInformationMessage(
        QStringLiteral("This computer's file is stored as the company's place for this computer. %1")
            .arg(fTakesEffect()));
}

void TfrmCompanyServer::btnMoveCompanyClick() {
    if (!fDatabaseNamed())
        return;
    const TrecDbServer server = fServerTyped();
    const TrecServerCheck check = fCheckServerAsking(server);
    lblTestResult->setText(check.message);
    // Only an empty database is accepted. Every other outcome, a failure included, ends here with
    // nothing copied.
    if (check.outcome != TrecServerCheck::TOutcome::Empty) {
        pInformationMessage(
            check.message +
            QStringLiteral("\n\nThe company is moved only into an empty database; nothing was "
                           "copied."));
        return;
    }
    // Confirmed before anything is copied.
    if (fYesNoMessage(QStringLiteral("Move the company from this computer's file %1 into the database %2? "
                                     "Every table is copied and checked; the file stays as it is.")
                          .arg(fCompanyLocation(), fServerName(server))) != QMessageBox::Yes)
        return;
    TrecMoveResult result;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        result = fMoveCompanyToServer(server);
    }
    // The label is refreshed with a plain fCheckServer and no password prompt, to show what the
    // database holds after the copy.
    lblTestResult->setText(fCheckServer(server).message);
    pInformationMessage(fMoveSummary(result));
    // The move and the stored setting are separate steps. Answering No keeps the file in use and
    // leaves the copy on the server unused.
    if (fYesNoMessage(QStringLiteral("Use the database %1 for the company from now on? Answer No to keep "
                                     "working in this computer's file; the copy on the server then falls "
                                     "behind it.")
                          .arg(fServerName(server))) != QMessageBox::Yes)
        return;
    pSetServerSetting(server);
    pShowInUse();
    pInformationMessage(QStringLiteral("The company server %1 is stored for this computer. %2")
                            .arg(fServerName(server), fTakesEffect()));
}
