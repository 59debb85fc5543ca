#pragma once
// The Company Server window: names the PostgreSQL server that holds the company's data, tests it, and
// stores it for this installation (or goes back to this computer's file); moves the company of this
// computer's file into an empty server database. The choice takes effect when the program starts.

#include "unitCompanyServer.h"
#include "unitPainterDialog.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmCompanyServer : public TPainterDialog {
    Q_OBJECT
public:
    // atStartUp: opened because the company could not be opened; the program tries again with what is
    // stored once the window closes.
    explicit TfrmCompanyServer(QWidget* parent = nullptr, bool atStartUp = false);

private:
    void FormShow() override;
    void pShowFormInformation();
    void pShowInUse();
    TrecDbServer fServerTyped() const;
    bool fDatabaseNamed();
    void btnTestConnectionClick();
    void btnUseServerClick();
    void btnUseFileClick();
    void btnMoveCompanyClick();
    QString fTakesEffect() const;

    bool mAtStartUp;
    QLabel* lblCompanyInUse;
    QLineEdit* txtServerHost;
    QLineEdit* txtServerPort;
    QLineEdit* txtServerDatabase;
    QLineEdit* txtServerUser;
    QLabel* lblTestResult;
    QPushButton* btnTestConnection;
    QPushButton* btnUseServer;
    QPushButton* btnUseFile;
    QPushButton* btnMoveCompany;
    QPushButton* btnHelp;
    QPushButton* btnClose;
    QAction* actHelp;
};

// Connects to the server and tells what its database holds. When the server asks a password that
// the password file does not give, asks it once and keeps it for this run; a password the server then
// refuses is forgotten.
TrecServerCheck fCheckServerAsking(const TrecDbServer& server);
