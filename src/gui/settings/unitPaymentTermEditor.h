#pragma once
// The payment terms of the company window: a list of at most ten terms, edited in one field with
// Add (or Change), Remove and Cancel. Typing and picking a term change nothing yet; adding, changing
// and removing one is reported with changed().

#include <QGroupBox>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TPaymentTermEditor : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int kMaxPaymentTerms = 10;

    explicit TPaymentTermEditor(QWidget* parent = nullptr);

    // The stored terms; empty ones are not listed. The editor starts idle.
    void pShowTerms(const QStringList& terms);
    // The listed terms in list order, so gaps close up.
    QStringList fTerms() const;

signals:
    void changed();

private:
    // By the tag of the control: 1 field, 2 list, 3 Add or Change, 4 Remove, 5 Cancel.
    void pAddEditPaymentTerms(int tag);
    void pShowNumOfPmtTerms();
    void pResetTermEditor();

    QLabel* Label5;
    QLineEdit* txtPmtTerm;
    QListWidget* lstPmtTerms;
    QPushButton* btnAddPmtTerms;
    QPushButton* btnRemovePmtTerms;
    QPushButton* btnCancelPmtTerms;
    int iSelectedPmtTerm = -1; // the term being edited; -1 for a new one
    int mLoading = 0;
};
