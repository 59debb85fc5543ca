#include "TestSupport.h"

#include "unitModPrintData.h"
#include "unitRecords.h"
#include "unitSQLite.h"
#include "unitShowMessageBox.h"
#include "unitShowfrmSaving.h"
#include "unitStartUp.h"
#include "unitVariables.h"

#include <QDir>
#include <QLocale>
#include <QTest>

TTestDataFolder::TTestDataFolder(bool createDatabase) : mOldXdg(qgetenv("XDG_DATA_HOME")) {
    pUseTestLocale();
    if (!mDir.isValid())
        qFatal("cannot create a temporary folder");
    qputenv("XDG_DATA_HOME", QFile::encodeName(mDir.path()));
    if (createDatabase) {
        pStartUp();
    }
}

TTestDataFolder::~TTestDataFolder() {
    if (mOldXdg.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", mOldXdg);
}

void TTestDataFolder::exec(const QString& sql) {
    TDatabase db = OpenCompanyDatabase();
    Execute(db, sql);
}

QString TTestDataFolder::scalar(const QString& sql) {
    TDatabase db = OpenCompanyDatabase();
    TStatement q = Prepare(db, sql);
    q.step();
    return q.text(0);
}

QString TTestDataFolder::dumpDatabase() {
    TDatabase db = OpenCompanyDatabase();
    QStringList tables;
    {
        TStatement q =
            Prepare(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"));
        while (q.step())
            tables << q.text(0);
    }
    QString out;
    for (const QString& table : tables) {
        QStringList columns;
        {
            TStatement q = Prepare(db, QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
            while (q.step())
                columns << QStringLiteral("quote(\"%1\")").arg(q.text(1));
        }
        out += QStringLiteral("== ") + table + QLatin1Char('\n');
        TStatement q = Prepare(db, QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid")
                                       .arg(columns.join(QStringLiteral("||','||")), table));
        while (q.step())
            out += q.text(0) + QLatin1Char('\n');
    }
    return out;
}

void pUseTestLocale() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TWindowOutputs::install() {
    pInstallPrintOutputs({[this](const TReportPages& pages) { printed << pages; },
                          [this](const TReportPages& pages, const QString& caption) {
                              printed << pages;
                              previews << caption;
                          },
                          [](const QString& message) { pErrorMessage(message); }});
}

void TWindowOutputs::reset() {
    printed.clear();
    previews.clear();
    progress.clear();
    MessageBoxSeam::enable();
    MessageBoxSeam::clear();
    pSetSavingFormHandlers([this](const QString& caption) { progress << caption; }, [] {});
    gDocumentEditorOpen = false;
    gChangesMade = false;
    gCurrentWindowKind = wkNone;
    gInvHeader = TrecInvHeader{};
}
