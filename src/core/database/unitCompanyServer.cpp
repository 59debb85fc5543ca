/*
 * Turns a server connection attempt into a verdict the user can act on: fCheckServer opens the
 * database and sorts it as empty, not a company, or a company of an older, the same or a newer
 * schema version, filling a TrecServerCheck with the outcome and a message. Connection failures
 * arrive as EServerConnectError and failureText words them by kind, while any other database error
 * after connecting is reported as a refused login. fServerName supplies the name used in every
 * message.
 */
#include "unitCompanyServer.h"

#include "unitAppInfo.h"
#include "unitSchemaVersion.h"

namespace {
// An empty user gives the phrase "your login name", so the sentence never names a blank user.
QString loginName(const TrecDbServer& server) {
    return server.user.isEmpty() ? QStringLiteral("your login name")
                                 : QStringLiteral("the user ") + server.user;
}

QString failureText(const TrecDbServer& server, const EServerConnectError& error) {
    // The client library's text, on one line: it names the address it tried and the server's answer.
    const QString reason = error.message().simplified();
    // Unreachable and LoginRefused return from inside the switch; PasswordNeeded breaks out to the
    // text below it, which is also what any other kind value would get.
    switch (error.kind()) {
    case EServerConnectError::TKind::Unreachable:
        return QStringLiteral("The company server %1 cannot be reached (%2).\n\nCheck that the server "
                              "computer is on and connected to the network, and that the host and port "
                              "named in the Company Server window are right.")
            .arg(fServerName(server), reason);
    case EServerConnectError::TKind::LoginRefused:
        return QStringLiteral("The company server %1 refused the login of %2 (%3).\n\nCheck the user name "
                              "and the password (in the password file ~/.pgpass, or as you typed it), and "
                              "that the database exists on the server.")
            .arg(fServerName(server), loginName(server), reason);
    case EServerConnectError::TKind::PasswordNeeded:
        break;
    }
    return QStringLiteral("The company server %1 asks a password for %2, and none was given.\n\nType it "
                          "when the program asks for it, or write it into the password file ~/.pgpass.")
        .arg(fServerName(server), loginName(server));
}
} // namespace

QString fServerName(const TrecDbServer& server) {
    // An empty host is shown as localhost and a port of zero or less is left out: database
    // "books", host "" and port 5432 give "books on localhost:5432", and port 0 gives "books on
    // localhost".
    const QString host = server.host.isEmpty() ? QStringLiteral("localhost") : server.host;
    return server.port > 0 ? QStringLiteral("%1 on %2:%3").arg(server.database, host).arg(server.port)
                           : QStringLiteral("%1 on %2").arg(server.database, host);
}

TrecServerCheck fCheckServer(const TrecDbServer& server) {
    using TOutcome = TrecServerCheck::TOutcome;
    TrecServerCheck check;
    const QString name = fServerName(server);
    // EServerConnectError derives from EDatabaseError, so its handler must come first; otherwise
    // the base handler would take every connection failure.
    try {
        // Constructing TDatabase opens the connection, so an unreachable server or a refused login
        // throws here.
        TDatabase db(server);
        // A database with no table at all counts as Empty before any company test, so a new
        // database is usable.
        if (fTableNames(db).isEmpty()) {
            check.outcome = TOutcome::Empty;
            check.message = QStringLiteral("The database %1 is empty: it is ready for a company moved "
                                           "there from this computer's file, or for a new company, which "
                                           "the program makes when it starts with this server.")
                                .arg(name);
            return check;
        }
        // Tables without tblCompanyInvData mean some other program's data; the presence of that
        // table is the whole test for a company.
        if (fTableColumns(db, QStringLiteral("tblCompanyInvData")).isEmpty()) {
            check.outcome = TOutcome::NotACompany;
            check.message = QStringLiteral("The database %1 holds tables, but no company of %2. Name an "
                                           "empty database, or the one that holds your company.")
                                .arg(name, fProductTitle());
            return check;
        }
        check.version = fDatabaseVersion(db);
    } catch (const EServerConnectError& error) {
        check.outcome = TOutcome::Failed;
        check.failure = error.kind();
        check.message = failureText(server, error);
        return check;
    } catch (const EDatabaseError& error) {
        // Connected, and the server refused to show what the database holds.
        check.outcome = TOutcome::Failed;
        // No login failed here, but the kind is set to LoginRefused, so a caller that looks only
        // at the kind treats an unreadable database like a refused login.
        check.failure = EServerConnectError::TKind::LoginRefused;
        check.message = QStringLiteral("The database %1 could not be read (%2).\n\nCheck that the user may "
                                       "use its tables, or ask whoever looks after the server.")
                            .arg(name, error.message().simplified());
        return check;
    }
    // Only a newer version makes the check unusable; older is accepted and carried forward later.
    // With fSchemaVersion 12, a stored 13 gives NewerVersion, 11 gives OlderVersion and 12 gives
    // SameVersion.
    if (check.version > fSchemaVersion()) {
        check.outcome = TOutcome::NewerVersion;
        check.message =
            QStringLiteral("The database %1 holds a company of a newer version of %2 (database version %3; "
                           "this program reads up to version %4). This program cannot use it and leaves it "
                           "unchanged.\n\nInstall the newer version of %2 on this computer, the version "
                           "the other desks use.")
                .arg(name, fProductTitle())
                .arg(check.version)
                .arg(fSchemaVersion());
    } else if (check.version < fSchemaVersion()) {
        check.outcome = TOutcome::OlderVersion;
        check.message = QStringLiteral("The database %1 holds a company of an earlier version of %2 "
                                       "(database version %3). The program brings it up to this version "
                                       "when it next starts with this server; every desk then needs this "
                                       "version.")
                            .arg(name, fProductTitle())
                            .arg(check.version);
    } else {
        check.outcome = TOutcome::SameVersion;
        check.message = QStringLiteral("The database %1 holds a company of this version of %2. It is ready "
                                       "to use.")
                            .arg(name, fProductTitle());
    }
    return check;
}
