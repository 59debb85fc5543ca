/*
 * Keeps the paint colours of each work sheet, one entry per surface, in gSheetColours, a list
 * paired with the sheets by index, and turns them into printed lines, schedule rows and a
 * customer's past colours. pSetSheetColours pads the list and pRemoveSheetColours shifts it, so
 * entry s stays with sheet s. The kFields table of member pointers drives checking, reading and
 * writing alike, so its order must match the columns of kColumns after intSheetIndex and
 * intSurface. tblColourSchedule holds one row per non-empty surface of a sheet, and
 * fCustomerColours reads it back across every document of a customer.
 */
#include "unitColourSchedule.h"

#include "unitDataEncoding.h"
#include "unitErrors.h"
#include "unitRecords.h"
#include "unitSQLite.h"

#include <QDate>
#include <QHash>

#include <algorithm>

// Entry s belongs to sheet s; the list may be shorter than the sheets, and a missing entry reads
// as empty.
QList<TSheetColours> gSheetColours;
bool gPrintColourSchedule = false;

// A field of spaces only counts as empty.
bool TrecColourEntry::fIsEmpty() const {
    return strBrand.trimmed().isEmpty() && strProduct.trimmed().isEmpty() &&
           strColourName.trimmed().isEmpty() && strColourCode.trimmed().isEmpty() &&
           strSheen.trimmed().isEmpty();
}

// The index is the surface number stored in intSurface, so reordering these names would relabel
// stored rows.
const QStringList& fColourSurfaceNames() {
    static const QStringList names{QStringLiteral("Walls"), QStringLiteral("Ceiling"), QStringLiteral("Trim"),
                                   QStringLiteral("Doors"), QStringLiteral("Other")};
    return names;
}

const QStringList& fSheenNames() {
    static const QStringList names{QStringLiteral("Flat"),       QStringLiteral("Matte"),
                                   QStringLiteral("Eggshell"),   QStringLiteral("Satin"),
                                   QStringLiteral("Semi-Gloss"), QStringLiteral("Gloss")};
    return names;
}

// Any index outside the list, negative included, gives an all-empty set.
TSheetColours fSheetColours(int sheetIndex) {
    return sheetIndex >= 0 && sheetIndex < gSheetColours.size() ? gSheetColours.at(sheetIndex)
                                                                : TSheetColours{};
}

// Example: with two entries, setting index 4 first appends empty entries 2 and 3.
void pSetSheetColours(int sheetIndex, const TSheetColours& colours) {
    if (sheetIndex < 0)
        return;
    while (gSheetColours.size() <= sheetIndex)
        gSheetColours.append(TSheetColours{});
    gSheetColours[sheetIndex] = colours;
}

// Later entries move down by one, staying paired with the sheets left after a sheet is removed.
void pRemoveSheetColours(int sheetIndex) {
    if (sheetIndex >= 0 && sheetIndex < gSheetColours.size())
        gSheetColours.removeAt(sheetIndex);
}

// Only the first sheetCount entries count; leftovers beyond the sheets are ignored.
bool fHasColours(int sheetCount) {
    for (int s = 0; s < std::min(sheetCount, int(gSheetColours.size())); ++s)
        for (const TrecColourEntry& entry : gSheetColours.at(s))
            if (!entry.fIsEmpty())
                return true;
    return false;
}

// Example: a walls entry with only product "P" and sheen "Satin" gives "Colours - Walls: P,
// Satin"; an all-blank surface gives no line.
QStringList fColourScheduleLines(int sheetIndex) {
    QStringList lines;
    const TSheetColours colours = fSheetColours(sheetIndex);
    for (int surface = 0; surface < kColourSurfaceCount; ++surface) {
        const TrecColourEntry& entry = colours.at(std::size_t(surface));
        QStringList parts;
        for (const QString& part :
             {entry.strBrand, entry.strProduct, entry.strColourName, entry.strColourCode, entry.strSheen})
            if (!part.trimmed().isEmpty())
                parts << part.trimmed();
        if (!parts.isEmpty())
            lines << QStringLiteral("Colours - %1: %2")
                         .arg(fColourSurfaceNames().at(surface), parts.join(QStringLiteral(", ")));
    }
    return lines;
}

// One row per non-empty surface of each sheet in lstvwInvoiceData; the room name appears only on a
// sheet's first row, so a sheet with walls and trim gives its name, then an empty cell.
QList<QStringList> fColourScheduleRows() {
    QList<QStringList> rows;
    for (qsizetype s = 0; s < lstvwInvoiceData.size(); ++s) {
        const TSheetColours colours = fSheetColours(int(s));
        bool first = true;
        for (int surface = 0; surface < kColourSurfaceCount; ++surface) {
            const TrecColourEntry& e = colours.at(std::size_t(surface));
            if (e.fIsEmpty())
                continue;
            // Unlike fColourScheduleLines, the five fields are given untrimmed.
            rows << QStringList{first ? lstvwInvoiceData.at(s).strWorkSheetName : QString(),
                                fColourSurfaceNames().at(surface),
                                e.strBrand,
                                e.strProduct,
                                e.strColourName,
                                e.strColourCode,
                                e.strSheen};
            first = false;
        }
    }
    return rows;
}

// Example: company "Acme" and phone "555" give "Keep this page for touch-ups. Painted by Acme,
// 555."; a blank company drops the second sentence even with a phone.
QString fColourSchedulePainterLine(const QString& company, const QString& phone) {
    QString line = QStringLiteral("Keep this page for touch-ups.");
    if (!company.trimmed().isEmpty())
        line += QStringLiteral(" Painted by ") + company.trimmed() +
                (phone.trimmed().isEmpty() ? QStringLiteral(".")
                                           : QStringLiteral(", ") + phone.trimmed() + QLatin1Char('.'));
    return line;
}

namespace {
// One colour field: its caption in messages, its length limit and the member it names.
struct TField {
    const char* caption;
    int limit;
    QString TrecColourEntry::*member;
};
const std::array<TField, 5> kFields{{{"brand", kColourBrandLimit, &TrecColourEntry::strBrand},
                                     {"product", kColourProductLimit, &TrecColourEntry::strProduct},
                                     {"colour name", kColourNameLimit, &TrecColourEntry::strColourName},
                                     {"colour code", kColourCodeLimit, &TrecColourEntry::strColourCode},
                                     {"sheen", kColourSheenLimit, &TrecColourEntry::strSheen}}};

const QString kColumns =
    QStringLiteral("intSheetIndex,intSurface,strBrand,strProduct,strColourName,strColourCode,strSheen");
} // namespace

// Only sheets that have a name are checked, and the first over-long field throws; QString size
// counts UTF-16 units, so a character outside the basic plane counts twice.
void pCheckColours(const QList<TSheetColours>& colours, const QStringList& sheetNames) {
    for (qsizetype s = 0; s < std::min(colours.size(), sheetNames.size()); ++s)
        for (int surface = 0; surface < kColourSurfaceCount; ++surface)
            for (const TField& field : kFields) {
                const QString& text = colours.at(s).at(std::size_t(surface)).*field.member;
                if (text.size() > field.limit)
                    throw EConvertError(
                        QStringLiteral("The %1 of the %2 on work sheet \"%3\" is longer than %4 characters.")
                            .arg(QLatin1String(field.caption), fColourSurfaceNames().at(surface).toLower(),
                                 sheetNames.at(s))
                            .arg(field.limit));
            }
}

QList<TSheetColours> fReadColours(TDatabase& db, int invNumber) {
    QList<TSheetColours> colours;
    TStatement q = Prepare(db,
                           QStringLiteral("SELECT %1 FROM tblColourSchedule WHERE intInvNumber = ? "
                                          "ORDER BY intSheetIndex, intSurface;")
                               .arg(kColumns),
                           {invNumber});
    while (q.step()) {
        const int sheet = q.integer(0);
        const int surface = q.integer(1);
        // A row outside the known sheets and surfaces (a file edited elsewhere) is left out.
        if (sheet < 0 || sheet >= 1000 || surface < 0 || surface >= kColourSurfaceCount)
            continue;
        while (colours.size() <= sheet)
            colours.append(TSheetColours{});
        TrecColourEntry& entry = colours[sheet][std::size_t(surface)];
        // Columns 2 to 6 follow kFields, the order of kColumns after the two index columns.
        for (std::size_t f = 0; f < kFields.size(); ++f)
            entry.*kFields.at(f).member = q.text(int(f) + 2);
    }
    return colours;
}

// Every row of the document is deleted before the non-empty entries are inserted; the result tells
// whether rows existed before, not whether any were written.
bool fWriteColours(TDatabase& db, int invNumber, const QList<TSheetColours>& colours, int sheetCount) {
    Execute(db, QStringLiteral("DELETE FROM tblColourSchedule WHERE intInvNumber = ?;"), {invNumber});
    const bool removed = ChangedRows(db) > 0;
    TStatement insert(db,
                      QStringLiteral("INSERT INTO tblColourSchedule(intInvNumber,%1)VALUES(?,?,?,?,?,?,?,?);")
                          .arg(kColumns));
    // Entries at or past sheetCount are not written.
    for (int s = 0; s < std::min(sheetCount, int(colours.size())); ++s)
        for (int surface = 0; surface < kColourSurfaceCount; ++surface) {
            const TrecColourEntry& entry = colours.at(s).at(std::size_t(surface));
            if (entry.fIsEmpty())
                continue;
            // The one prepared statement is reset before each new binding.
            insert.reset();
            insert.bindAll({invNumber, s, surface, entry.strBrand, entry.strProduct, entry.strColourName,
                            entry.strColourCode, entry.strSheen});
            insert.step();
        }
    return removed;
}

void pDeleteColours(TDatabase& db, int invNumber) {
    Execute(db, QStringLiteral("DELETE FROM tblColourSchedule WHERE intInvNumber = ?;"), {invNumber});
}

QList<TrecPastColour> fCustomerColours(const QString& fullName, const QString& company) {
    QList<TrecPastColour> rows;
    // Blank name and company give no rows rather than every document without a customer.
    if (fullName.trimmed().isEmpty() && company.trimmed().isEmpty())
        return rows;
    QList<QDate> dates;
    QHash<int, QStringList> rooms;
    {
        TDatabase db = OpenCompanyDatabase();
        // Both name and company must match, trimmed, case-insensitively and with NULL read as
        // empty, so a blank company matches only blank; Past Due documents are left out.
        TStatement q =
            Prepare(db,
                    QStringLiteral(
                        "SELECT h.intInvNumber, h.strInvName, h.strInvDate, c.intSheetIndex, c.intSurface, "
                        "c.strBrand, c.strProduct, c.strColourName, c.strColourCode, c.strSheen "
                        "FROM tblColourSchedule c JOIN tblInvHeader h ON h.intInvNumber = c.intInvNumber "
                        "WHERE UPPER(h.strInvName) <> 'PAST DUE' "
                        "AND TRIM(UPPER(COALESCE(h.strCustFullName, ''))) = TRIM(UPPER(?)) "
                        "AND TRIM(UPPER(COALESCE(h.strCustCmpnyName, ''))) = TRIM(UPPER(?)) "
                        "ORDER BY h.intInvNumber DESC, c.intSheetIndex, c.intSurface;"),
                    {fullName, company});
        while (q.step()) {
            const int surface = q.integer(4);
            if (surface < 0 || surface >= kColourSurfaceCount)
                continue;
            TrecPastColour row;
            row.intInvNumber = q.integer(0);
            row.strInvName = q.text(1);
            row.strInvDate = q.text(2);
            // The sheet's name is the room; sheets are numbered in their stored order.
            if (!rooms.contains(row.intInvNumber)) {
                TStatement names = Prepare(db,
                                           QStringLiteral("SELECT strWorkSheetName FROM tblInvData WHERE "
                                                          "intInvNumber = ? ORDER BY intInvDataID;"),
                                           {row.intInvNumber});
                QStringList sheetNames;
                while (names.step())
                    sheetNames << names.text(0);
                rooms.insert(row.intInvNumber, sheetNames);
            }
            // A sheet index past the stored names gives an empty room.
            row.strRoom = rooms.value(row.intInvNumber).value(q.integer(3));
            row.strSurface = fColourSurfaceNames().at(surface);
            row.entry = {q.text(5), q.text(6), q.text(7), q.text(8), q.text(9)};
            rows << row;
            QDate date;
            // An unreadable date stays an invalid QDate and sorts last.
            try {
                date = fDbToDate(row.strInvDate);
            } catch (const EConvertError&) {
            }
            dates << date;
        }
    }
    // Newest job first by its date; a date that does not read goes last, by number as stored.
    QList<qsizetype> order(rows.size());
    for (qsizetype i = 0; i < order.size(); ++i)
        order[i] = i;
    // Valid dates come first, newest first; equal dates, and all invalid ones, keep the query's
    // order of number descending, then sheet and surface.
    std::stable_sort(order.begin(), order.end(), [&dates](qsizetype a, qsizetype b) {
        const QDate& da = dates.at(a);
        const QDate& db = dates.at(b);
        if (da.isValid() != db.isValid())
            return da.isValid();
        return da.isValid() && da > db;
    });
    QList<TrecPastColour> sorted;
    for (qsizetype i : order)
        sorted << rows.at(i);
    return sorted;
}
