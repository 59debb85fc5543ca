#pragma once
// Shared test fixture: a fresh data folder per test case, with or without the first-run database.

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include "unitGuiApplication.h"
#include "unitReportEngine.h"
#include <QToolButton>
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
    // The rows of a query, each written by format with its columns' texts as %1, %2, ..., joined by
    // separator: the same on both engines (texts of reals and truths as SQLite gives them).
    static QString rowsText(const QString& sql, const QString& format,
                            const QString& separator = QStringLiteral(","));
    // A write that fails with the engine's error message: a trigger named name that runs when (for example
    // "BEFORE INSERT ON tblPayment") and raises message, only for rows where condition holds when one is
    // given (an expression of NEW or OLD); and its removal.
    static void addFault(const QString& name, const QString& when, const QString& message,
                         const QString& condition = QString());
    static void dropFault(const QString& name, const QString& when);
    // The schema version the company database holds, and setting it (tests of upgrades).
    static int schemaVersion();
    static void setSchemaVersion(int version);
    // The indexes of the company database by name, in lower case (a server folds unquoted names): the same
    // on both engines.
    static QStringList indexNames();
    // A textual dump of every table's rows, to compare databases before and after an operation: of the
    // company database, or of the file at path.
    static QString dumpDatabase(const QString& path = QString());

private:
    QTemporaryDir mDir;
    QByteArray mOldXdg;
    QString mServerDatabase; // on a server: the database made for this folder's company
};

// The engine the company database of the tests is on: a SQLite file, or, with the environment variable
// PAINTER_TEST_ENGINE=postgresql, a database of its own for each TTestDataFolder on a private
// PostgreSQL cluster that the test program starts in a temporary folder (a local socket, no TCP) and
// stops at its end.
bool fTestOnServer();
// For a case about what only a file has (its path, its bytes, its lock).
#define SKIP_ON_SERVER()                                                                                     \
    do {                                                                                                     \
        if (fTestOnServer())                                                                                 \
            QSKIP("a case of the SQLite file");                                                              \
    } while (false)

// Forces en_US, whatever the machine's locale, once per test binary.
void pUseTestLocale();

// The edition every test runs in unless it sets another: Standard, whichever edition was built.
void pResetTestEdition();

// Once per test program (the mains below do it): the test locale and edition, the program's printer,
// preview and error box as print outputs, and seams that fail the running test at once when it asks a
// question or opens a file dialog with no answer queued.
void pPrepareTestProgram(bool withWindows);
// Fails the running test for queued answers it did not take, and drops them. Window tests call it in
// cleanup(); TTestDataFolder calls it when it goes.
void pCheckNoAnswersLeft();

// The main of a test program with windows, on the program's own application object.
#define PAINTER_TEST_MAIN(TestClass)                                                                         \
    int main(int argc, char* argv[]) {                                                                       \
        TPainterApplication app(argc, argv);                                                                 \
        pPrepareTestProgram(true);                                                                           \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }

// The main of a test program of the core alone.
#define PAINTER_CORE_TEST_MAIN(TestClass)                                                                    \
    int main(int argc, char* argv[]) {                                                                       \
        QCoreApplication app(argc, argv);                                                                    \
        pPrepareTestProgram(false);                                                                          \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }

// QFETCH as an expression, for comparing a data column in place.
#define FETCH(Type, name) (*static_cast<Type*>(QTest::qData(#name, ::qMetaTypeId<Type>())))

// Types text key by key. QTest types ASCII only; other characters arrive as key presses carrying
// the character, the way a keyboard layout delivers them.
inline void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(widget, char(c.unicode()));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// A new window of type T, shown as a user opens it and exposed before the test goes on.
template <typename T> std::unique_ptr<T> fShowWindow() {
    std::unique_ptr<T> window(new T);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("%s was not shown", T::staticMetaObject.className());
    return window;
}

// A control of a window by its name; a missing one ends the test program with its name.
template <typename T> T* control(const QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no control %s in %s", name, qPrintable(window->objectName()));
    return found;
}

// The tool button of an action ("actSave" is shown by "tbtnSave").
inline QToolButton* button(const QWidget* window, const char* actionName) {
    return control<QToolButton>(window,
                                qPrintable(QStringLiteral("tbtn") + QLatin1String(actionName).mid(3)));
}

inline void click(const QWidget* window, const char* actionName) {
    QTest::mouseClick(button(window, actionName), Qt::LeftButton);
}

// With PAINTER_SCREENSHOT_DIR set, a picture of the window is saved there as name.png, to be looked at.
inline void pGrabForLooking(QWidget* window, const QString& name) {
    const QString dir = qEnvironmentVariable("PAINTER_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QApplication::processEvents(); // layouts settle before the picture is taken
    window->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// What a list window sent to the printer, the preview and the progress window, collected instead of
// shown. Install once per test program; reset before each case.
struct TWindowOutputs {
    QStringList progress;
    QList<TReportPages> printed;
    QStringList previews;
    void install();
    void reset();
};
