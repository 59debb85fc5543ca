/*
 * Answers which build this is, from constants fixed by the build's macros, and derives names and
 * paths from them. The edition comes from the build unless a test has set gEditionOverride. Every
 * feature query goes through fEdition, so a test switches all of them at once. Path queries
 * rebuild the whole TrecDataLocations from fDataLocationsOf on each call, and the help lookups use
 * the same derivation for the installed folder name.
 */
#include "unitAppInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <optional>

#ifndef PAINTER_EDITION
#error "PAINTER_EDITION must be set by the build (1 Basic, 2 Standard, 3 Pro)"
#endif
#ifndef PAINTER_VERSION_MAJOR
#error                                                                                                       \
    "PAINTER_VERSION_MAJOR (and _MINOR, _RELEASE, _BUILD) must be set by the build, from the project's version"
#endif

namespace {
// Selects the names below: fProductLineNameOf(2) is "Painter" and fHelpFileNameOf(2) is
// painterhelp/index.html.
constexpr int kProductLine = 2; // painting contractors
constexpr TEdition kBuiltEdition = TEdition(PAINTER_EDITION);
// Checked so the cast above always names one of the three TEdition values.
static_assert(PAINTER_EDITION >= 1 && PAINTER_EDITION <= 3, "PAINTER_EDITION is 1, 2 or 3");
// The project's version, which the package carries too.
constexpr int kVersionMajor = PAINTER_VERSION_MAJOR;
constexpr int kVersionMinor = PAINTER_VERSION_MINOR;
constexpr int kVersionRelease = PAINTER_VERSION_RELEASE;
constexpr int kVersionBuild = PAINTER_VERSION_BUILD;
// The update check reads each part as one digit.
static_assert(kVersionMinor <= 9 && kVersionRelease <= 9 && kVersionBuild <= 9 && kVersionMajor <= 9);
constexpr bool kTempDataFileMode = false;

// Empty means the built edition; only the test seams below set or clear it.
std::optional<TEdition> gEditionOverride;

QString commonDataFolder() {
    // The per-machine folder of the original desktop platform maps to Qt's generic data location.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}
} // namespace

int fProductLine() {
    return kProductLine;
}
TEdition fEdition() {
    return gEditionOverride.value_or(kBuiltEdition);
}
bool fIsProEdition() {
    return fEdition() == TEdition::Pro;
}
int fVersionMajor() {
    return kVersionMajor;
}
int fVersionMinor() {
    return kVersionMinor;
}
int fVersionRelease() {
    return kVersionRelease;
}
int fVersionBuild() {
    return kVersionBuild;
}
bool fTempDataFileMode() {
    return kTempDataFileMode;
}

void pSetEditionForTest(TEdition edition) {
    gEditionOverride = edition;
}
void pResetEditionForTest() {
    gEditionOverride.reset();
}
// Any other number, such as -1 or 0, restores the built edition rather than casting to a value
// outside the enumeration.
void pSetEditionForTest(int edition) {
    if (edition >= 1 && edition <= 3)
        pSetEditionForTest(TEdition(edition));
    else
        pResetEditionForTest();
}

bool fEditionOffers(TEdition edition, TFeature feature) {
    const bool pro = edition == TEdition::Pro;
    const bool basic = edition == TEdition::Basic;
    // Three groups: Pro only, every edition but Basic (Standard and Pro), and Basic only.
    switch (feature) {
    case TFeature::PrintPreview:
    case TFeature::Planner:
    case TFeature::ContractWriter:
    case TFeature::RecurringInvoices:
    case TFeature::CustomerDiscount:
    case TFeature::CustomerExtraPhones:
    case TFeature::CompanyExtras:
    case TFeature::LargeLogo:
    case TFeature::PriceSheetReport:
    case TFeature::SignatureLine:
    case TFeature::TaxOnChoice:
    case TFeature::WallpaperWork:
        return pro;
    case TFeature::MaintenanceWindows:
    case TFeature::Logo:
    case TFeature::DocumentTitle:
    case TFeature::ExtraChargesLine:
    case TFeature::CompanyLicence1:
    case TFeature::PoAndTaxNumbers:
    case TFeature::InvoiceSettingsPages:
    case TFeature::PaintOrder:
    case TFeature::PaymentsReport:
    case TFeature::HomeView:
    case TFeature::ProductionRates:
    case TFeature::JobCosting:
        return !basic;
    case TFeature::BasicCustomerWindow:
        return basic;
    }
    // Reached only by a TFeature value outside the named enumerators, which no edition is offered.
    return false;
}

bool fOffers(TFeature feature) {
    return fEditionOffers(fEdition(), feature);
}

QString fProductLineNameOf(int productLine) {
    switch (productLine) {
    case 1:
        return QStringLiteral("Service Invoice");
    case 2:
        return QStringLiteral("Painter");
    // An unknown line gives an empty name, which fDataLocationsOf turns into a sub folder named by
    // the version alone, e.g. "7".
    default:
        return {};
    }
}

QString fEditionNameOf(int edition) {
    switch (edition) {
    case int(TEdition::Basic):
        return QStringLiteral("Basic");
    case int(TEdition::Standard):
        return QStringLiteral("Standard");
    case int(TEdition::Pro):
        return QStringLiteral("Pro");
    default:
        return {};
    }
}

QString fHelpFileNameOf(int productLine) {
    switch (productLine) {
    case 1:
        return QStringLiteral("sihelp/index.html");
    case 2:
        return QStringLiteral("painterhelp/index.html");
    default:
        return {};
    }
}

TrecDataLocations fDataLocationsOf(int productLine, int versionMajor, bool tempDataFileMode,
                                   const QString& commonFolder) {
    TrecDataLocations loc;
    loc.dataFolder =
        tempDataFileMode ? QStringLiteral("TEMP DATA FILE") : commonFolder + QLatin1Char('/') + fMakerName();
    // Spaces go before lower-casing: "Service Invoice" gives serviceinvoice7.
    QString name = fProductLineNameOf(productLine);
    name.remove(QLatin1Char(' '));
    loc.subFolderName = name.toLower() + QString::number(versionMajor);
    loc.subFolder = loc.dataFolder + QLatin1Char('/') + loc.subFolderName;
    QString fileName = loc.subFolderName;
    fileName.remove(QLatin1Char(' '));
    loc.databaseFileName = fileName + QStringLiteral(".db");
    loc.databasePath = loc.subFolder + QLatin1Char('/') + loc.databaseFileName;
    loc.logoPath = loc.subFolder + QStringLiteral("/CmpLogo.jpg");
    return loc;
}

namespace {
// Rebuilt on every call from the build constants and Qt's generic data location; nothing is
// cached.
TrecDataLocations currentLocations() {
    return fDataLocationsOf(fProductLine(), fVersionMajor(), fTempDataFileMode(), commonDataFolder());
}
} // namespace

QString fProductLineName() {
    return fProductLineNameOf(fProductLine());
}
QString fEditionName() {
    return fEditionNameOf(int(fEdition()));
}
QString fProductTitle() {
    return fProductLineName() + QLatin1Char(' ') + fEditionName();
}
QString fMakerName() {
    return QStringLiteral("Quillmere Software");
}
QString fMakerProductTitle() {
    return QStringLiteral("Quillmere ") + fProductTitle();
}
QString fDataFolder() {
    return currentLocations().dataFolder;
}
QString fDataSubFolderName() {
    return currentLocations().subFolderName;
}
QString fDataSubFolder() {
    return currentLocations().subFolder;
}
QString fDatabaseFileName() {
    return currentLocations().databaseFileName;
}
QString fDatabasePath() {
    return currentLocations().databasePath;
}
QString fLogoPath() {
    return currentLocations().logoPath;
}

bool fInDataFolder(const QString& path) {
    // Canonical paths resolve links and ".." but are empty for folders that do not exist, so a
    // missing folder for the file, or a missing data folder, gives false.
    const QString folder = QFileInfo(path).absoluteDir().canonicalPath();
    const QString dataFolder = QDir(fDataFolder()).canonicalPath();
    return !dataFolder.isEmpty() && !folder.isEmpty() &&
           (folder == dataFolder || folder.startsWith(dataFolder + QLatin1Char('/')));
}

QString fHelpFilePathOf(int productLine, int versionMajor, const QString& programFolder) {
    const QString name = fHelpFileNameOf(productLine);
    if (name.isEmpty())
        return {};
    const QString beside = programFolder + QLatin1Char('/') + name;
    if (QFileInfo::exists(beside))
        return beside;
    // Installed by the package: the program in /usr/bin, the guide in /usr/share/painter7.
    const QString installed =
        QDir::cleanPath(programFolder + QStringLiteral("/../share/") +
                        fDataLocationsOf(productLine, versionMajor, false, QString()).subFolderName +
                        QLatin1Char('/') + name);
    // When neither exists, the path beside the program is returned anyway, so callers get a path
    // rather than an empty string.
    return QFileInfo::exists(installed) ? installed : beside;
}

QString fHelpFilePath() {
    return fHelpFilePathOf(fProductLine(), fVersionMajor(), QCoreApplication::applicationDirPath());
}

QString fHelpPagePath(const QString& page) {
    const QString contents = fHelpFilePath();
    // An empty page asks for the contents page itself; when no guide is known, the result stays
    // empty.
    if (contents.isEmpty() || page.isEmpty())
        return contents;
    // Pages sit in the contents page's folder: .../painterhelp/index.html and page x.html give
    // .../painterhelp/x.html.
    return QFileInfo(contents).absolutePath() + QLatin1Char('/') + page;
}
