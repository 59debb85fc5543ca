#pragma once
// Shared test fixture: a fresh data folder per test case, with or without the first-run database.

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class TTestDataFolder {
public:
    // Points XDG_DATA_HOME at a new temporary folder; builds the first-run database when asked.
    explicit TTestDataFolder(bool createDatabase = true);
    ~TTestDataFolder();
    TTestDataFolder(const TTestDataFolder&) = delete;
    TTestDataFolder& operator=(const TTestDataFolder&) = delete;

    QString root() const { return mDir.path(); }
    // Runs one SQL statement on the company database (test set-up and checks).
    static void exec(const QString& sql);
    static QString scalar(const QString& sql);
    // A textual dump of every table's rows, to compare databases before and after an operation.
    static QString dumpDatabase();

private:
    QTemporaryDir mDir;
    QByteArray mOldXdg;
};

// Forces en_US, whatever the machine's locale, once per test binary.
void pUseTestLocale();

// QFETCH as an expression, for comparing a data column in place.
#define FETCH(Type, name) (*static_cast<Type*>(QTest::qData(#name, ::qMetaTypeId<Type>())))
