#pragma once
// The Invoice Color page: the colour of each document kind, shown on a sample title and rule, and
// one colour for all kinds at once.

#include "unitCompanySettingsPage.h"

#include <array>

class QFrame;
class QLabel;
class QPushButton;

class TInvoiceColorPage : public TCompanySettingsPage {
    Q_OBJECT
public:
    explicit TInvoiceColorPage(QWidget* parent = nullptr);

    void pReadSettings(TrecCompanySettings& settings) const override;
    void pApplyEdition() override;

private:
    void pFill(const TrecCompanySettings& settings) override;
    // tag: the row's button 1 to 6, or 7 for all rows, the hidden ones too.
    void pSelectColorForInvoice(int tag);
    void pShowDocumentColor(int row);

    // Estimate, work order, change order, invoice, credit, past due.
    std::array<QPushButton*, 6> btnDocumentColor{};
    std::array<QLabel*, 6> lblDocumentTitle{};
    std::array<QFrame*, 6> shpDocumentRule{};
    std::array<TColor, 6> mDocumentColors{};
    QPushButton* btnAllColor;
};
