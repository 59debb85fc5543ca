#include "unitApis.h"

#include "unitAppInfo.h"
#include "unitShowMessageBox.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHash>
#include <QWidget>

namespace {
std::function<bool(const QUrl&)> gOpenUrl;
std::function<void()> gEndProgram;

bool openUrl(const QUrl& url) {
    return gOpenUrl ? gOpenUrl(url) : QDesktopServices::openUrl(url);
}
} // namespace

bool fOpenWithDesktop(const QUrl& url) {
    return openUrl(url);
}

void pEndProgramNow() {
    if (gEndProgram) {
        gEndProgram();
        return;
    }
    // Every event loop ends, the modal ones too; the main window is not closed.
    QCoreApplication::exit(0);
}

void pSetOpenUrlHandlerForTest(std::function<bool(const QUrl&)> handler) {
    gOpenUrl = std::move(handler);
}

void pSetEndProgramHandlerForTest(std::function<void()> handler) {
    gEndProgram = std::move(handler);
}

QString fWebSiteAddress() {
    return QStringLiteral("https://www.quillmeresoftware.com/");
}

QString fHelpPageOf(const QString& windowName) {
    // The guide's page for each window with a Help command.
    static const QHash<QString, QString> pages{
        {QStringLiteral("TfrmMain"), QStringLiteral("getting-started.html")},
        {QStringLiteral("TfrmInvoicePainterStandard"), QStringLiteral("estimates.html")},
        {QStringLiteral("TfrmInvoicePainter"), QStringLiteral("estimates.html")},
        // Basic's documents work otherwise (typed sheet totals, printed and not kept): its own section.
        {QStringLiteral("TfrmInvoicePainterBasic"), QStringLiteral("editions.html#basic")},
        {QStringLiteral("TfrmCustomer"), QStringLiteral("customers.html")},
        {QStringLiteral("TfrmCompanyInfo"), QStringLiteral("company.html")},
        {QStringLiteral("TfrmPricePainter"), QStringLiteral("price-sheet.html")},
        {QStringLiteral("TfrmInvoiceMaintenance"), QStringLiteral("saved-documents.html")},
        {QStringLiteral("TfrmReport"), QStringLiteral("tax-report.html")},
        {QStringLiteral("TfrmPaymentsReport"), QStringLiteral("payments.html#report")},
        {QStringLiteral("TfrmJobCostReport"), QStringLiteral("production-rates.html#job-cost-report")},
        {QStringLiteral("TfrmJobCosting"), QStringLiteral("production-rates.html#job-costing")},
        {QStringLiteral("TfrmPlanner"), QStringLiteral("planner.html")},
        {QStringLiteral("TfrmTextEditor"), QStringLiteral("writer.html")},
        {QStringLiteral("TfrmPaintOrder"), QStringLiteral("paint-order.html")},
        {QStringLiteral("TfrmCompanyServer"), QStringLiteral("company-server.html")},
    };
    return pages.value(windowName);
}

void pOpenHelpFile(const QWidget* window) {
    // The window's page, at its section when it names one, when the guide has it; else its contents.
    const QString page = window ? fHelpPageOf(window->objectName()) : QString();
    QString path = fHelpPagePath(page.section(QLatin1Char('#'), 0, 0));
    QString section = page.section(QLatin1Char('#'), 1);
    if (!path.isEmpty() && !QFileInfo::exists(path)) {
        path = fHelpFilePath();
        section.clear();
    }
    QUrl url = QUrl::fromLocalFile(path);
    if (!section.isEmpty())
        url.setFragment(section);
    // A missing file is a failure too: the desktop would only report it later, or not at all.
    if (path.isEmpty() || !QFileInfo::exists(path) || !openUrl(url))
        pInformationMessage(QStringLiteral("Unable to open the Help files!"));
}

void pOpenWebSite() {
    if (!openUrl(QUrl(fWebSiteAddress())))
        pInformationMessage(QStringLiteral("Unable to open the Web Browser!"));
}
