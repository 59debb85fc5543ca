/*
 * Starts one private PostgreSQL cluster in a temporary folder the first time a test needs it, and
 * creates numbered company databases on it. fTestClusterAdmin builds the single TTestCluster
 * lazily and arranges for the cluster to be stopped at exit or on terminate; the database makers
 * connect as the cluster's superuser through the admin record it returns. A shared counter keeps
 * database and login names unique within one test program. The cluster listens only on a Unix
 * socket inside its folder, trusting every login except members of one group, who must give a
 * password.
 */
#include "TestServer.h"

#include <QCollator>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtGlobal>
#include <exception>
#include <memory>
#include <pwd.h>
#include <unistd.h>

namespace {

// The superuser initdb creates, and the user every admin connection logs in as.
const char* const kSuperUser = "painter_test";
// Members of this role must give a password under the pg_hba rule written below.
const char* const kPasswordGroup = "painter_password_logins";

// The newest server of Debian's packages (/usr/lib/postgresql/<version>/bin).
QString serverBinFolder() {
    // A numeric collation sorts "9.6" before "16", so walking from the end tries the highest
    // version first and takes the first one that has an initdb.
    QStringList versions =
        QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCollator numeric;
    numeric.setNumericMode(true);
    std::sort(versions.begin(), versions.end(), numeric);
    for (auto it = versions.crbegin(); it != versions.crend(); ++it) {
        const QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(*it);
        if (QFileInfo(bin + QStringLiteral("/initdb")).isExecutable())
            return bin;
    }
    qFatal("no PostgreSQL server found under /usr/lib/postgresql (Debian package postgresql)");
}

class TTestCluster {
public:
    // Runs initdb, edits pg_hba.conf and starts the server, in that order. PostgreSQL refuses to
    // run as root, so under root both commands run as the postgres user.
    TTestCluster() {
        if (!mDir.isValid())
            qFatal("cannot make a temporary folder for the PostgreSQL cluster");
        const QString bin = serverBinFolder();
        mPgCtl = bin + QStringLiteral("/pg_ctl");
        if (geteuid() == 0) {
            const passwd* owner = getpwnam("postgres");
            if (!owner)
                qFatal("the tests run as root, and there is no postgres user to run the PostgreSQL server");
            mRunAs = QStringLiteral("postgres");
            // The postgres user must own the folder to create the data folder and the log in it.
            if (chown(QFile::encodeName(mDir.path()).constData(), owner->pw_uid, owner->pw_gid) != 0)
                qFatal("cannot hand the cluster's folder to the postgres user");
        }
        mData = mDir.filePath(QStringLiteral("data"));
        // -N skips syncing to disk; a C locale and UTF8 make sorting independent of the machine.
        run(bin + QStringLiteral("/initdb"),
            {QStringLiteral("-D"), mData, QStringLiteral("-U"), QLatin1String(kSuperUser),
             QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
             QStringLiteral("--locale=C"), QStringLiteral("-N")});
        // Logins of one group give a password; every other login is trusted.
        QFile hba(mData + QStringLiteral("/pg_hba.conf"));
        if (!hba.open(QIODevice::ReadWrite))
            qFatal("cannot read the cluster's pg_hba.conf");
        const QByteArray rules = hba.readAll();
        hba.seek(0);
        // The group rule is put first because pg_hba.conf applies the first line that matches; "+"
        // matches members of the role.
        hba.write(QByteArrayLiteral("local all +") + kPasswordGroup + " scram-sha-256\n" + rules);
        hba.close();
        // Only the socket in the cluster's own folder; what a test writes need not survive a crash.
        const QString options =
            QStringLiteral("-k %1 -c listen_addresses= -c fsync=off -c synchronous_commit=off "
                           "-c full_page_writes=off -c max_connections=40")
                .arg(mDir.path());
        run(mPgCtl,
            {QStringLiteral("-D"), mData, QStringLiteral("-l"), mDir.filePath(QStringLiteral("server.log")),
             QStringLiteral("-w"), QStringLiteral("-o"), options, QStringLiteral("start")});
        // Set only after pg_ctl start succeeds, so the destructor never tries to stop a server
        // that did not start.
        mStarted = true;
        // libpq treats a host beginning with a slash as the socket's folder.
        mAdmin.host = mDir.path();
        mAdmin.database = QStringLiteral("postgres");
        mAdmin.user = QLatin1String(kSuperUser);
    }
    ~TTestCluster() {
        if (mStarted)
            QProcess::execute(command(), arguments(mPgCtl, {QStringLiteral("-D"), mData, QStringLiteral("-m"),
                                                            QStringLiteral("immediate"), QStringLiteral("-w"),
                                                            QStringLiteral("stop")}));
    }
    const TrecDbServer& admin() const { return mAdmin; }

private:
    QString command() const { return mRunAs.isEmpty() ? QString() : QStringLiteral("runuser"); }
    // Under root, every command becomes "runuser -u postgres -- program args".
    QStringList arguments(const QString& program, const QStringList& args) const {
        if (mRunAs.isEmpty())
            return args;
        return QStringList{QStringLiteral("-u"), mRunAs, QStringLiteral("--"), program} + args;
    }
    // Output is merged so that a failure message shows everything the command printed; waiting
    // longer than two minutes also counts as failure.
    void run(const QString& program, const QStringList& args) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setWorkingDirectory(mDir.path());
        if (mRunAs.isEmpty())
            process.start(program, args);
        else
            process.start(command(), arguments(program, args));
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0)
            qFatal("%s failed: %s", qPrintable(program), process.readAll().constData());
    }

    QTemporaryDir mDir;
    QString mPgCtl;
    QString mData;
    QString mRunAs;
    bool mStarted = false;
    TrecDbServer mAdmin;
};

// At most one cluster per test program, shared by every test in it.
std::unique_ptr<TTestCluster> gCluster;
int gDatabaseCount = 0;

} // namespace

const TrecDbServer& fTestClusterAdmin() {
    if (!gCluster) {
        gCluster = std::make_unique<TTestCluster>();
        // Stopped when the test program ends, also after a failed test or an exception that ends it.
        std::atexit([] { gCluster.reset(); });
        // The handler stops the cluster, then calls any handler set before it, and aborts in any
        // case.
        static const std::terminate_handler previous = std::set_terminate([] {
            gCluster.reset();
            if (previous)
                previous();
            std::abort();
        });
    }
    return gCluster->admin();
}

TrecDbServer fMakeTestServerDatabase() {
    TrecDbServer server = fTestClusterAdmin();
    // The counter is raised first, so the first database is company1.
    server.database = QStringLiteral("company%1").arg(++gDatabaseCount);
    TDatabase admin(fTestClusterAdmin());
    Execute(admin, QStringLiteral("CREATE DATABASE %1 TEMPLATE template0").arg(server.database));
    return server;
}

void pDropTestServerDatabase(const QString& name) {
    TDatabase admin(fTestClusterAdmin());
    // WITH (FORCE) drops the database even while connections are still open to it.
    Execute(admin, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
}

TrecDbServer fMakeTestServerDatabaseWithPassword(const QString& password) {
    TrecDbServer server = fTestClusterAdmin();
    // One counter value names both the database and its login, e.g. company3 owned by
    // painter_login3.
    ++gDatabaseCount;
    server.database = QStringLiteral("company%1").arg(gDatabaseCount);
    server.user = QStringLiteral("painter_login%1").arg(gDatabaseCount);
    TDatabase admin(fTestClusterAdmin());
    // The group is created once; on later calls duplicate_object is swallowed.
    Execute(admin, QStringLiteral("DO $body$ BEGIN CREATE ROLE %1 NOLOGIN; EXCEPTION WHEN duplicate_object "
                                  "THEN NULL; END $body$")
                       .arg(QLatin1String(kPasswordGroup)));
    // Single quotes in the password are doubled, so O'Neil becomes 'O''Neil' in the statement.
    Execute(admin, QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2' IN ROLE %3")
                       .arg(server.user, QString(password).replace(QLatin1Char('\''), QStringLiteral("''")),
                            QLatin1String(kPasswordGroup)));
    // The new login owns its database, so it can create the company's tables without the
    // superuser.
    Execute(
        admin,
        QStringLiteral("CREATE DATABASE %1 OWNER %2 TEMPLATE template0").arg(server.database, server.user));
    return server;
}
