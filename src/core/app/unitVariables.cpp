/*
 * Defines the shared window flags; each starts false, and the window kind starts at wkNone.
 */
#include "unitVariables.h"

int gCurrentWindowKind = 0;
bool gDocumentEditorOpen = false;
bool gChangesMade = false;
bool gNewDocument = false;
bool gBlankInvoiceMode = false;
bool gWriterIsContract = false;
bool gShowUnpaidOnly = false;
