// What reaches paper and PDF files: positions read back from the PDF by poppler, the document
// information, the default printer through its seam, and the errors of a request that cannot print.
#include "tst_print_support.h"
#include "unitModPrintData.h"
#include "unitPrinterDevice.h"
#include "unitShowMessageBox.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {
// Within a hundredth of an inch, as the layout promises on paper.
constexpr double kOnPaper = 0.01;

// The tolerance is strict and in inches: 2.008 passes against 2.0, but 2.02 does not.
bool near(double actual, double expected) {
    return qAbs(actual - expected) < kOnPaper;
}

// The tops (inches) of the runs of rows whose pixel at x inches has the colour, on page 1.
QList<double> colourRunTops(const QString& pdf, double x, const QColor& color) {
    // At 200 dots per inch one pixel is 0.005 inch, half of kOnPaper, so a run top found one pixel
    // off still passes near().
    const int dpi = 200;
    QTemporaryDir dir;
    // The exit status of pdftoppm is not checked. If rendering fails, the image below is null and
    // has height 0, the loop never runs, and an empty list comes back. The callers' size and
    // any_of checks then fail instead of crashing.
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                       QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                       pdf, dir.filePath(QStringLiteral("page"))});
    // pdftoppm adds "-1" to the given prefix for page 1, so the rendered page is read from
    // page-1.png.
    const QImage image(dir.filePath(QStringLiteral("page-1.png")));
    QList<double> tops;
    bool inRun = false;
    // The inch position becomes a pixel column, for example x = 4.0 gives column 800.
    const int column = qRound(x * dpi);
    for (int y = 0; y < image.height(); ++y) {
        const QColor pixel = image.pixelColor(column, y);
        // Each channel may differ by up to 39 from the wanted colour, so the softened edges of a
        // drawn rule still count as that colour.
        const bool match = qAbs(pixel.red() - color.red()) < 40 && qAbs(pixel.green() - color.green()) < 40 &&
                           qAbs(pixel.blue() - color.blue()) < 40;
        // Only the first row of each run is recorded. For example, matching rows 340 to 342 give a
        // single top of 340 / 200 = 1.7 inches.
        if (match && !inRun)
            tops << double(y) / dpi;
        inRun = match;
    }
    return tops;
}
} // namespace

class TestPrintOutput : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test. The recorded messages are cleared so that each test's count of shown
    // messages starts at zero.
    void init() {
        MessageBoxSeam::enable();
        MessageBoxSeam::clear();
        PrinterSeam::reset();
    }
    // Runs after every test, even a failed one, so neither the printer seam nor the blank-invoice
    // global carries over into the next test.
    void cleanup() {
        PrinterSeam::reset();
        gBlankInvoiceMode = false;
    }

    void pdfLayoutOnPaper();
    void pdfInformation();
    void pdfOfALongDocument();
    void printGoesToTheDefaultPrinterAsOneJob();
    void requestsThatCannotPrintSaySoAndLoseNothing();
    void pdfOnAFullDiskKeepsTheOldFile();
    void pdfIsNeverWrittenIntoTheDataFolder();
    void unreadableLogoIsLeftOffAndToldOnce();
};

// Builds an invoice, writes it as a PDF and reads the word positions back. It then checks the
// letter page size, where each listed word starts, the right-aligned edges, and the coloured and
// black rules on the rendered page.
void TestPrintOutput::pdfLayoutOnPaper() {
    TTestDataFolder folder;
    pStartPrintDocument(kInvoice);
    pSetCompanyLines(QStringLiteral("Brush & Roller"), QStringLiteral("12 Main St"),
                     QStringLiteral("Springfield"), {});
    gInvHeader.strCustExtraPhone2 = QStringLiteral("555-0177");
    const QString pdf = folder.root() + QStringLiteral("/layout.pdf");
    pCreatePDFFile(pdf);
    const QList<TrecPdfWord> words = fPdfWords(pdf);
    QCOMPARE(fPdfPageCount(words), 1);
    QCOMPARE(fPdfInfo(pdf).value(QStringLiteral("Page size")), QStringLiteral("612 x 792 pts (letter)"));

    // Each entry holds a word, its expected left edge and its top, in inches. A left of -1, as for
    // "Sub", means only the top is checked.
    const std::tuple<const char*, double, double> expected[] = {
        {"Brush", 0.3, 0.1}, {"Springfield,", 0.3, 0.5}, {"Payment", 4.8, 2.0}, {"Due", 4.9, 2.2},
        {"P.O.", 4.8, 2.4},  {"PO-7731", 4.9, 2.6},      {"Janes", 0.5, 1.8},   {"555-0177", 0.5, 3.0},
        {"Work", 0.3, 3.4},  {"Living", 0.3, 3.65},      {"Thank", 0.3, 9.4},   {"Sub", -1, 9.59},
    };
    for (const auto& [text, left, top] : expected) {
        const TrecPdfWord word = fPdfWord(words, QLatin1String(text));
        // A found word with empty text means the word is not in the PDF, and the message names it.
        QVERIFY2(!word.text.isEmpty(), text);
        QVERIFY2(near(word.top, top), qPrintable(QStringLiteral("%1 at top %2").arg(text).arg(word.top)));
        if (left >= 0)
            QVERIFY2(near(word.left, left),
                     qPrintable(QStringLiteral("%1 at left %2").arg(text).arg(word.left)));
    }
    // Right-aligned texts end at their right edge: the title and the page number at 8.2.
    QVERIFY(near(fPdfWord(words, QStringLiteral("500")).right, 8.2));
    // The page number is taken as the words on the 0.8-inch line to the right of 5.8 inches. The
    // largest right edge among them must reach 8.2.
    double pageNumberRight = 0;
    for (const TrecPdfWord& word : words)
        if (near(word.top, 0.8) && word.left > 5.8)
            pageNumberRight = std::max(pageNumberRight, word.right);
    QVERIFY(near(pageNumberRight, 8.2));

    // The three rules in the kind colour, measured on the rendered page.
    const QList<double> rules = colourRunTops(pdf, 4.0, fToQColor(gInvoiceColor));
    QCOMPARE(rules.size(), 3);
    QVERIFY2(
        near(rules.at(0), 1.7) && near(rules.at(1), 3.2) && near(rules.at(2), 9.3),
        qPrintable(QStringLiteral("rules at %1, %2, %3").arg(rules.at(0)).arg(rules.at(1)).arg(rules.at(2))));
    // The black rule above the rows.
    const QList<double> dark = colourRunTops(pdf, 2.0, Qt::black);
    // Black text can also cross the column at 2.0 inches, so the test only asks that one black run
    // starts at 3.6, not for an exact count.
    QVERIFY(std::any_of(dark.begin(), dark.end(), [](double top) { return near(top, 3.6); }));
}

// Writes over an existing file whose name has two spaces. It then checks that each information
// field comes from the invoice number and the company name, and that no message is shown.
void TestPrintOutput::pdfInformation() {
    TTestDataFolder folder;
    pStartPrintDocument(kInvoice);
    gInvHeader.intInvNumber = 1005;
    gCompanyData.gCompName = QStringLiteral("Peintures C\u00f4t\u00e9 & Fils");
    // A file of that name already exists, so the export must replace it silently. The title keeps
    // a single space although the file name has two.
    const QString pdf = folder.root() + QStringLiteral("/Invoice  1005.pdf");
    {
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older file of that name");
    }
    pCreatePDFFile(pdf);
    const QMap<QString, QString> info = fPdfInfo(pdf);
    QCOMPARE(info.value(QStringLiteral("Title")), QStringLiteral("Invoice 1005"));
    QCOMPARE(info.value(QStringLiteral("Subject")), QStringLiteral("Invoice"));
    QCOMPARE(info.value(QStringLiteral("Keywords")), QStringLiteral("Invoice 1005"));
    QCOMPARE(info.value(QStringLiteral("Author")), QStringLiteral("Peintures C\u00f4t\u00e9 & Fils"));
    QCOMPARE(info.value(QStringLiteral("Creator")), QStringLiteral("Peintures C\u00f4t\u00e9 & Fils"));
    QCOMPARE(info.value(QStringLiteral("Producer")), QStringLiteral("Peintures C\u00f4t\u00e9 & Fils"));
    QCOMPARE(info.value(QStringLiteral("Pages")), QStringLiteral("1"));
    QVERIFY(MessageBoxSeam::shown().isEmpty());
}

// With the argument 6 the estimate must fill exactly two pages.
void TestPrintOutput::pdfOfALongDocument() {
    TTestDataFolder folder;
    pStartPrintDocument(kEstimate, 6);
    const QString pdf = folder.root() + QStringLiteral("/long.pdf");
    pCreatePDFFile(pdf);
    const QList<TrecPdfWord> words = fPdfWords(pdf);
    QCOMPARE(fPdfPageCount(words), 2);
    // "Page 2 of' 2" with the right single quotation mark, where page 1 has its own number.
    QStringList pageNumber;
    for (const TrecPdfWord& word : words)
        if (word.page == 2 && near(word.top, 0.8) && word.left > 5.8)
            pageNumber << word.text;
    // The expected words keep the right single quotation mark after "of" exactly as the page
    // prints it.
    QCOMPARE(pageNumber, QStringList({"Page", "2", "of\u2019", "2"}));
    // Page-level items repeat at the same places.
    for (const char* text : {"Estimate", "My", "Payment", "Janes", "Work", "Deposit", "Thank"}) {
        const TrecPdfWord first = fPdfWord(words, QLatin1String(text), 1);
        const TrecPdfWord second = fPdfWord(words, QLatin1String(text), 2);
        QVERIFY2(!second.text.isEmpty() && near(first.top, second.top) && near(first.left, second.left),
                 text);
    }
}

// The default printer is pointed at a PDF file, so the printed job can be read back. Its title
// differs from that of a PDF export.
void TestPrintOutput::printGoesToTheDefaultPrinterAsOneJob() {
    TTestDataFolder folder;
    const QString printed = folder.root() + QStringLiteral("/printer.pdf");
    PrinterSeam::pointAtPdfFile(printed);
    pStartPrintDocument(kInvoice);
    gInvHeader.bPrintContract = true;
    gInvHeader.bPrintWarranty = true;
    pPrint();
    QVERIFY(MessageBoxSeam::shown().isEmpty());
    QCOMPARE(fPdfInfo(printed).value(QStringLiteral("Title")), QStringLiteral("Rave Report"));

    // The document, then the contract and the warranty each from a page of its own.
    const QList<TrecPdfWord> words = fPdfWords(printed);
    const int pages = fPdfPageCount(words);
    QVERIFY(pages >= 3);
    QStringList firstWords;
    // Collects the first word of each page in the order fPdfWords lists them. A page with no words
    // adds nothing, so the list can be shorter than the page count.
    for (int page = 1; page <= pages; ++page)
        for (const TrecPdfWord& word : words)
            if (word.page == page) {
                firstWords << word.text;
                break;
            }
    QCOMPARE(firstWords.first(), QStringLiteral("Invoice"));
    // Page 2 must begin with SAMPLE and carry CONTRACT near its top. The last page must also begin
    // with SAMPLE and carry WARRANTY, and any CONTRACT on it must sit lower than half an inch.
    QCOMPARE(firstWords.at(1), QStringLiteral("SAMPLE"));
    QVERIFY(near(fPdfWord(words, QStringLiteral("CONTRACT"), 2).top, 0.3));
    QCOMPARE(firstWords.last(), QStringLiteral("SAMPLE"));
    QVERIFY(!fPdfWord(words, QStringLiteral("WARRANTY"), pages).text.isEmpty());
    QVERIFY(fPdfWord(words, QStringLiteral("CONTRACT"), pages).text.isEmpty() ||
            fPdfWord(words, QStringLiteral("CONTRACT"), pages).top > 0.5);
    // The printed layout is the PDF file's.
    QVERIFY(near(fPdfWord(words, QStringLiteral("Payment"), 1).top, 2.0));
}

// Two requests fail on purpose: printing with no printer, and exporting into a folder that does
// not exist. Each must show exactly one error and change no document data. A later print must
// still work.
void TestPrintOutput::requestsThatCannotPrintSaySoAndLoseNothing() {
    TTestDataFolder folder;
    pStartPrintDocument(kInvoice);
    // The customer name and invoice number together serve as a fingerprint, compared again after
    // both failures.
    const QString before = gInvHeader.strCustFullName + QString::number(gInvHeader.intInvNumber);

    PrinterSeam::removePrinters();
    pPrint();
    QCOMPARE(MessageBoxSeam::shown().size(), 1);
    QVERIFY(MessageBoxSeam::lastShown().startsWith(QStringLiteral("Error: There is no printer")));

    MessageBoxSeam::clear();
    const QString unwritable = folder.root() + QStringLiteral("/no such folder/Invoice  500.pdf");
    pCreatePDFFile(unwritable);
    QCOMPARE(MessageBoxSeam::shown().size(), 1);
    QVERIFY(MessageBoxSeam::lastShown().startsWith(QStringLiteral("Error: ")));
    QVERIFY(!QFile::exists(unwritable));

    QCOMPARE(gInvHeader.strCustFullName + QString::number(gInvHeader.intInvNumber), before);
    // The print documents must not be left open after the failures, since the next pPrint below
    // must start from a closed state.
    QVERIFY(!modPrintData().RvProjectPrntDocs.fIsOpen());
    // The next request prints as if nothing had happened.
    const QString printed = folder.root() + QStringLiteral("/printer.pdf");
    PrinterSeam::pointAtPdfFile(printed);
    pPrint();
    QVERIFY(QFile::exists(printed));
}

// Mounting a 64 KB tmpfs needs root, so the test is skipped where the mount command fails.
void TestPrintOutput::pdfOnAFullDiskKeepsTheOldFile() {
    TTestDataFolder folder;
    const QString disk = folder.root() + QStringLiteral("/small-disk");
    QDir().mkpath(disk);
    if (QProcess::execute(QStringLiteral("mount"),
                          {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                           QStringLiteral("size=64k"), QStringLiteral("tmpfs"), disk}) != 0)
        QSKIP("a small file system cannot be mounted here (not root)");
    // The guard unmounts on every way out, including an early return from a failed QVERIFY.
    const auto unmount = qScopeGuard([&disk] { QProcess::execute(QStringLiteral("umount"), {disk}); });
    const QString pdf = disk + QStringLiteral("/Invoice  500.pdf");
    {
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("%PDF-1.4 the earlier export");
    }
    {
        // The rest of the disk is taken.
        QFile filler(disk + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        // Writes 4096-byte blocks until a write comes up short or a flush fails, which fills the
        // small disk. The file closes when the block ends.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    pStartPrintDocument(kInvoice);
    pCreatePDFFile(pdf);
    QCOMPARE(MessageBoxSeam::shown().size(), 1);
    const QString error = MessageBoxSeam::shown().first();
    QVERIFY2(error.startsWith(QStringLiteral("Error: The PDF file %1 could not be written").arg(pdf)),
             qPrintable(error));
    QVERIFY2(error.contains(QLatin1String("left as it was")), qPrintable(error));
    QVERIFY2(!error.contains(QLatin1String("qpdf")), qPrintable(error));
    QFile kept(pdf);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("%PDF-1.4 the earlier export"));
    // Hidden files are listed too, so a leftover temporary file with a leading dot would also make
    // the comparison fail.
    QStringList left = QDir(disk).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    QCOMPARE(left,
             QStringList({QStringLiteral("Invoice  500.pdf"), QStringLiteral("filler")})); // no leftovers
}

// Each of three targets must be refused with one message: the database file itself, a file in the
// data subfolder, and a file in the data folder. The database's bytes and its dump must come
// through unchanged.
void TestPrintOutput::pdfIsNeverWrittenIntoTheDataFolder() {
    TTestDataFolder folder;
    pStartPrintDocument(kInvoice);
    const QString before = TTestDataFolder::dumpDatabase();
    const QByteArray bytes = [] {
        QFile f(fDatabasePath());
        // The result of open is not checked here, but the comparison further down opens the file
        // again and verifies that open.
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    for (const QString& target : {fDatabasePath(), fDataSubFolder() + QStringLiteral("/Invoice 500.pdf"),
                                  fDataFolder() + QStringLiteral("/x.pdf")}) {
        MessageBoxSeam::clear();
        pCreatePDFFile(target);
        QCOMPARE(MessageBoxSeam::shown().size(), 1);
        QVERIFY2(MessageBoxSeam::shown().first().contains(QLatin1String("a PDF file is not saved there")),
                 qPrintable(MessageBoxSeam::shown().first()));
    }
    QFile f(fDatabasePath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bytes);
    QVERIFY(!QFileInfo::exists(fDataSubFolder() + QStringLiteral("/Invoice 500.pdf")));
    QCOMPARE(TTestDataFolder::dumpDatabase(), before);
}

// Writes a logo file whose content cannot be read as a picture. Two renders must each leave the
// logo off but keep the company name.
void TestPrintOutput::unreadableLogoIsLeftOffAndToldOnce() {
    TTestDataFolder folder;
    {
        QFile logo(fLogoPath());
        QVERIFY(logo.open(QIODevice::WriteOnly));
        logo.write("\xff\xd8\xff\xe0 not the rest of a JPEG picture");
    }
    pStartPrintDocument(kInvoice);
    // The pages are built twice so that the single expected message shows the logo problem is
    // reported only once, not on every render.
    for (int i = 0; i < 2; ++i) {
        const TReportPages pages = modPrintData().fPrintPages({wkDocument});
        QVERIFY(!pages.isEmpty());
        QVERIFY(!pages.pages.first().fFind(QStringLiteral("rvBitmapLogo")));
        QVERIFY(!pages.pages.first().fText(QStringLiteral("rvtxtCompName")).isEmpty());
    }
    QCOMPARE(MessageBoxSeam::shown(),
             QStringList{QStringLiteral("Information: The company logo %1 cannot be read, so documents print "
                                        "without it. Choose the logo again in Company Maintenance.")
                             .arg(fLogoPath())});
}

PAINTER_TEST_MAIN(TestPrintOutput)
#include "tst_print_output.moc"
