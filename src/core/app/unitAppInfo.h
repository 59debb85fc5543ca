#pragma once
// Build identity: product line, edition, version and every name and path derived from them.
// These queries are the only switch for edition-dependent behaviour.

#include <QString>

// The three editions one source tree builds.
enum class TEdition : int { Basic = 1, Standard = 2, Pro = 3 };

int fProductLine();
TEdition fEdition();
bool fIsProEdition();
int fVersionMajor();
int fVersionMinor();
int fVersionRelease();
int fVersionBuild();
bool fTempDataFileMode();

QString fProductLineName();
QString fEditionName();
QString fProductTitle();
QString fMakerName();
QString fMakerProductTitle();
QString fDataFolder();
QString fDataSubFolderName();
QString fDataSubFolder();
QString fDatabaseFileName();
QString fDatabasePath();
QString fLogoPath();
// Whether the path lies in the data folder, whose files no export or printout may replace.
bool fInDataFolder(const QString& path);
// The user guide's contents page, in its folder beside the program; a page of the guide by file name.
QString fHelpFilePath();
QString fHelpPagePath(const QString& page);

// The derivations with their inputs, so they can be checked for every line, version and mode.
struct TrecDataLocations {
    QString dataFolder;
    QString subFolderName;
    QString subFolder;
    QString databaseFileName;
    QString databasePath;
    QString logoPath;
};
QString fProductLineNameOf(int productLine);
QString fEditionNameOf(int edition); // 1 to 3; empty for any other number
QString fHelpFileNameOf(int productLine);
// The guide's contents page for a program in programFolder: beside it (a build), else where the package
// installs it (../share/painter7/); beside it when neither exists.
QString fHelpFilePathOf(int productLine, int versionMajor, const QString& programFolder);
// commonFolder is the per-user or per-machine application-data folder; ignored in temporary mode.
TrecDataLocations fDataLocationsOf(int productLine, int versionMajor, bool tempDataFileMode,
                                   const QString& commonFolder);

// What an edition offers. Windows ask these questions instead of comparing editions.
enum class TFeature {
    PrintPreview,         // Pro: print preview wherever printing is offered
    Planner,              // Pro: the planner and its activity list
    ContractWriter,       // Pro: contract and warranty texts, printed with documents when asked
    RecurringInvoices,    // Pro
    CustomerDiscount,     // Pro: a customer's discount percent on documents
    CustomerExtraPhones,  // Pro: the customer's two extra phones
    CompanyExtras,        // Pro: the company's extra phones, e-mail, web site and licences 2 and 3
    LargeLogo,            // Pro
    MaintenanceWindows,   // Standard and Pro: saved documents, customers, report, blank forms, price sheet,
                          // backup
    PriceSheetReport,     // Pro: the price sheet prints
    Logo,                 // Standard and Pro: the logo prints on documents
    DocumentTitle,        // Standard and Pro: the valid-until and reference line under the document heading
    ExtraChargesLine,     // Standard and Pro: the extra charges of a work sheet are described in print
    CompanyLicence1,      // Standard and Pro
    PoAndTaxNumbers,      // Standard and Pro: the P.O. and tax-exempt numbers of a document
    SignatureLine,        // Pro: the acceptance text and its colour, and blank forms with the signature block
    TaxOnChoice,          // Pro: taxes on labour, material or both
    InvoiceSettingsPages, // Standard and Pro: payment terms, foot notes, work sheet details and licences
    WallpaperWork,        // Pro: wallpaper work is described in print
    BasicCustomerWindow,  // Basic: the short customer window
    PaintOrder,           // Standard and Pro: paint, primer and wallpaper from the work sheets' dimensions
    PaymentsReport,  // Standard and Pro: the money received, by month and method (Basic keeps no documents)
    HomeView,        // Standard and Pro: the main window shows what needs doing (Basic keeps no documents)
    ProductionRates, // Standard and Pro: hours and crew-days from the work sheets' dimensions
    JobCosting,      // Standard and Pro: what a job really took (hours, materials) against its estimate
};
bool fOffers(TFeature feature);
bool fEditionOffers(TEdition edition, TFeature feature);

// Test seams: one test binary covers all three editions.
void pSetEditionForTest(TEdition edition);
void pResetEditionForTest();
// The same from a number of a data table: 1 Basic, 2 Standard, 3 Pro; -1 restores the built edition.
void pSetEditionForTest(int edition);
