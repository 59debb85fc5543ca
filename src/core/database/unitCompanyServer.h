#pragma once
// The company on a PostgreSQL server as the user meets it: why a connection failed, in words the user
// can act on; the password asked at start, kept in memory for the run; and what a server database
// holds before the program is pointed at it.

#include "unitSQLite.h"

#include <QString>

// A connection to the server that failed before any statement ran.
class EServerConnectError : public EDatabaseError {
public:
    enum class TKind {
        Unreachable,    // no server answered at that address
        LoginRefused,   // the server answered and refused the login (user, password, database)
        PasswordNeeded, // the server asks a password that neither the password file nor the program has
    };
    EServerConnectError(TKind kind, const QString& message) : EDatabaseError(message), mKind(kind) {}
    TKind kind() const { return mKind; }

private:
    TKind mKind;
};

// The password typed for a server's login, for this run only: handed to the client library when the
// program connects to that host, port and user; never written anywhere. An empty password forgets it.
void pSetServerPassword(const TrecDbServer& server, const QString& password);
bool fHasServerPassword(const TrecDbServer& server);

// The server as a message names it: database, host (this computer when none) and port when one is set.
QString fServerName(const TrecDbServer& server);

// What a server database holds, as Test Connection and the start-up tell it.
struct TrecServerCheck {
    enum class TOutcome {
        Empty,        // no table: ready for a moved company or a new one
        SameVersion,  // a company of this version
        OlderVersion, // a company of an earlier version, carried forward at the next start
        NewerVersion, // a company of a newer version of the program: refused
        NotACompany,  // tables of something else
        Failed,       // no connection (see kind)
    };
    TOutcome outcome = TOutcome::Failed;
    EServerConnectError::TKind failure = EServerConnectError::TKind::Unreachable; // when Failed
    int version = 0; // the company's schema version
    QString message; // what the user is told, with what to do next
    bool usable() const {
        return outcome == TOutcome::Empty || outcome == TOutcome::SameVersion ||
               outcome == TOutcome::OlderVersion;
    }
};
// Connects to the server's database and looks what it holds; changes nothing.
TrecServerCheck fCheckServer(const TrecDbServer& server);
