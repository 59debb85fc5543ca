#pragma once
// What the current saved work order or invoice really took: the hours worked and the materials bought,
// entered row by row and stored together, with the estimate and the gross margin beside them.

#include "unitJobCosting.h"
#include "unitPainterDialog.h"

class QAction;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;
class QTreeWidget;

class TfrmJobCosting : public TPainterDialog {
    Q_OBJECT
public:
    explicit TfrmJobCosting(QWidget* parent = nullptr);

    QAction* actClose;
    QAction* actSave;
    QAction* actHelp;
    QTreeWidget* lstvwJobHours;
    QDateEdit* dtpHoursDate;
    QLineEdit* txtWorker;
    QLineEdit* txtHours;
    QLineEdit* txtHourlyCost;
    QPushButton* btnAddHours;
    QPushButton* btnRemoveHours;
    QTreeWidget* lstvwJobMaterials;
    QDateEdit* dtpMaterialDate;
    QLineEdit* txtSupplier;
    QLineEdit* txtMaterialAmount;
    QPushButton* btnAddMaterial;
    QPushButton* btnRemoveMaterial;
    QLabel* lblJobCostSummary;

protected:
    void FormShow() override;
    bool fHasUnsavedChanges() const override;
    QString fSaveQuestion() const override;
    bool fSaveChanges() override;

private:
    void pAddHours();
    void pAddMaterial();
    void pRemoveHours();
    void pRemoveMaterial();
    void pShowActuals();
    void pSave();

    QToolBar* ToolBarJobCosting;
    int mNumber = 0;
    TrecJobActuals mActuals;
    TrecJobActuals mSaved;
};
