// Screenshots of the document editor, its pages 0 and 1 new and with the Bedroom of the worked example,
// and that estimate printed to a PDF file, to be looked at. Not a test; run by
// scripts/editor-screenshots.sh:  painter7-editor-screenshots <folder for the screenshots>
#include "TestSupport.h"
#include "tst_editor_support.h"
#include "unitPrinterDevice.h"
#include "unitShowForms.h"
#include "unitShowMessageBox.h"

#include <QAction>
#include <QDir>
#include <cstdio>

namespace {
QString gFolder;
} // namespace

class TEditorScreenshots : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { pCheckNoAnswersLeft(); }
    void screenshots();
};

void TEditorScreenshots::screenshots() {
    TTestDataFolder folder;
    const auto shoot = [](QWidget* editor, const QString& name) {
        QCoreApplication::processEvents();
        QVERIFY2(editor->grab().save(gFolder + QLatin1Char('/') + name + QStringLiteral(".png")),
                 qPrintable(name));
    };
    onModal([&shoot](QWidget* e) {
        shoot(e, QStringLiteral("editor-page0-new"));
        chooseCustomer(e, QStringLiteral("Blow"));
        press(e, "btnAddWorkSheet");
        shoot(e, QStringLiteral("editor-page1-empty"));
        fillBedroom(e);
        shoot(e, QStringLiteral("editor-page1-bedroom"));
        press(e, "btnCompleteWorkSheet");
        shoot(e, QStringLiteral("editor-page0-bedroom"));
        PrinterSeam::pointAtPdfFile(gFolder + QStringLiteral("/estimate-bedroom.pdf"));
        control<QAction>(e, "actPrint")->trigger();
        PrinterSeam::reset();
        MessageBoxSeam::queueAnswer(QMessageBox::No);
    });
    pShowDocumentEditor(true);
}

int main(int argc, char* argv[]) {
    TPainterApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder for the screenshots>\n", argv[0]);
        return 2;
    }
    gFolder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(gFolder)) {
        std::fprintf(stderr, "the folder %s cannot be made\n", argv[1]);
        return 1;
    }
    pPrepareTestProgram(true);
    TEditorScreenshots screenshots;
    return QTest::qExec(&screenshots, 1, argv);
}

#include "editor_screenshots.moc"
