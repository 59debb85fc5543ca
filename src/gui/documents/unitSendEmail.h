#pragma once
// Sending a saved document by e-mail: its PDF, made as PDF export makes it, goes into a private folder
// and is handed with the company's subject and text to the desktop's mail program. When no mail program
// takes it, the user is told and may open the PDF's folder.

class QWidget;

// The current document as it is stored (the editor saves a changed document first).
void pSendCurrentDocumentByEmail(QWidget* parent);
// Loads the saved document of that number and sends it.
void pSendDocumentByEmail(int documentNumber, QWidget* parent);
