#include "TestSupport.h"

#include "unitAppInfo.h"
#include "unitDocumentMail.h"
#include "unitFileDialog.h"
#include "unitListConnection.h"
#include "unitModPrintData.h"
#include "unitNotices.h"
#include "unitRecords.h"
#include "unitSQLite.h"
#include "unitShowMessageBox.h"
#include "unitShowfrmSaving.h"
#include "unitStartUp.h"
#include "unitVariables.h"
#include "unitfrmPrntPreview.h"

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
    pCheckNoAnswersLeft();
    pCloseListConnection(); // before the folder is deleted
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

QString TTestDataFolder::dumpDatabase(const QString& path) {
    TDatabase db = path.isEmpty() ? OpenCompanyDatabase() : TDatabase(path);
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

void pResetTestEdition() {
    pSetEditionForTest(TEdition::Standard);
}

void pPrepareTestProgram(bool withWindows) {
    pUseTestLocale();
    pResetTestEdition();
    if (!withWindows)
        return;
    pInstallPrintWindows();
    pSetNoticeHandler(&pInformationMessage);
    MessageBoxSeam::enable();
    MessageBoxSeam::setUnansweredHandler([](const QString& question) {
        QTest::qFail(qPrintable(QStringLiteral("No answer queued for the question \"%1\"").arg(question)),
                     __FILE__, __LINE__);
    });
    FileDialogSeam::enable();
    FileDialogSeam::setUnansweredHandler([](const QString& caption) {
        QTest::qFail(qPrintable(QStringLiteral("No answer queued for the file dialog \"%1\"").arg(caption)),
                     __FILE__, __LINE__);
    });
    MailSeam::enable();
    MailSeam::setUnansweredHandler([](const TrecMailRequest& request) {
        QTest::qFail(
            qPrintable(QStringLiteral("No outcome queued for the mail request \"%1\"").arg(request.subject)),
            __FILE__, __LINE__);
    });
}

void pCheckNoAnswersLeft() {
    const qsizetype questions = MessageBoxSeam::queuedAnswers();
    const qsizetype dialogs = FileDialogSeam::queuedAnswers();
    const qsizetype mails = MailSeam::queuedOutcomes();
    if (questions == 0 && dialogs == 0 && mails == 0)
        return;
    MessageBoxSeam::clear();
    FileDialogSeam::clear();
    MailSeam::clear();
    QTest::qFail(
        qPrintable(QStringLiteral("%1 queued answer(s) to questions, %2 to file dialogs and %3 to mail "
                                  "requests were not taken")
                       .arg(questions)
                       .arg(dialogs)
                       .arg(mails)),
        __FILE__, __LINE__);
}

void TWindowOutputs::install() {
    pInstallPrintOutputs({[this](const TReportPages& pages) { printed << pages; },
                          [this](const TReportPages& pages, const QString& caption, const TrecPrintRequest&) {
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
