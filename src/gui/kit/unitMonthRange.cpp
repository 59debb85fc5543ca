/*
 * Builds the two month groups of a report window and keeps mStart and mEnd as first days of
 * months, with the end never before the start. Each Back or Next button steps its own month by
 * one. pSetRange then normalizes both months and updates the labels, and moved() is emitted. A
 * call to pSetRange by the window emits nothing.
 */
#include "unitMonthRange.h"

#include "unitCommandGuard.h"
#include "unitSalesTaxReport.h"
#include "unitWindowKit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {
QDate firstOfMonth(const QDate& date) {
    return QDate(date.year(), date.month(), 1);
}
} // namespace

TMonthRange::TMonthRange(QWidget* window) : QObject(window) {
    // Makes one titled group with a centred month label spanning row 0; the label pointer is taken
    // by reference so the member gets filled in.
    const auto group = [window](const QString& title, const char* name, const char* labelName,
                                QLabel*& label) {
        auto* box = new QGroupBox(title, window);
        box->setObjectName(QLatin1String(name));
        label = new QLabel(box);
        label->setObjectName(QLatin1String(labelName));
        label->setAlignment(Qt::AlignCenter);
        auto* grid = new QGridLayout(box);
        grid->addWidget(label, 0, 0, 1, 2);
        return box;
    };
    mStartBox = group(QStringLiteral("Start Date"), "gbxStartDate", "lblDateStart", lblDateStart);
    mEndBox = group(QStringLiteral("End Date"), "gbxEndDate", "lblDateEnd", lblDateEnd);

    struct TButton {
        QGroupBox* box;
        const char* name;
        bool back;
        // The month this button moves, as a pointer to member, so one loop can build all four
        // buttons.
        QDate TMonthRange::*month;
    };
    for (const TButton& b : {TButton{mStartBox, "btnStartDateBack", true, &TMonthRange::mStart},
                             TButton{mStartBox, "btnStartDateNext", false, &TMonthRange::mStart},
                             TButton{mEndBox, "btnEndDateBack", true, &TMonthRange::mEnd},
                             TButton{mEndBox, "btnEndDateNext", false, &TMonthRange::mEnd}}) {
        auto* button = new QPushButton(b.back ? QStringLiteral("<< Back") : QStringLiteral("Next >>"), b.box);
        button->setObjectName(QLatin1String(b.name));
        button->setAutoDefault(false);
        pSetHint(button, b.back ? QStringLiteral("Previous Month") : QStringLiteral("Next Month"));
        // Screen readers announce the month with the buttons that move it.
        button->setAccessibleName(button->text() + QLatin1Char(' ') + b.box->title());
        button->setAccessibleDescription(b.box->title());
        // Back goes in column 0 and Next in column 1 under the label; the cast relies on the
        // group's layout being the grid made above.
        static_cast<QGridLayout*>(b.box->layout())->addWidget(button, 1, b.back ? 0 : 1);
        connect(button, &QPushButton::clicked, this,
                fCommand([this, month = b.month, step = b.back ? -1 : 1] {
                    this->*month = (this->*month).addMonths(step);
                    // For example, with start and end both March, Next on the start gives April
                    // and the max raises the end to April too. Back on the end gives February, and
                    // the max puts it back at March.
                    pSetRange(mStart, mEnd);
                    emit moved();
                }));
    }
}

void TMonthRange::pSetRange(const QDate& start, const QDate& end) {
    mStart = firstOfMonth(start);
    mEnd = std::max(mStart, firstOfMonth(end));
    pShow();
}

void TMonthRange::pShow() {
    lblDateStart->setText(fMonthYearText(mStart));
    lblDateEnd->setText(fMonthYearText(mEnd));
}

QString TMonthRange::fFileNamePart() const {
    QString part = mStart.toString(QStringLiteral("yyyy-MM"));
    if (mEnd != mStart)
        part += QStringLiteral(" to ") + mEnd.toString(QStringLiteral("yyyy-MM"));
    return part;
}
