#pragma once
// The progress window shown while the program writes to the database. Core code calls these two
// routines; the window library installs the real window at start-up (without it they do nothing).

#include <QString>
#include <functional>

void pShowSavingForm(const QString& caption);
void pCloseSavingForm();

void pSetSavingFormHandlers(std::function<void(const QString&)> show, std::function<void()> close);

// Shows the progress window for the lifetime of the object, so it closes however the work ends.
class TSavingForm {
public:
    explicit TSavingForm(const QString& caption) { pShowSavingForm(caption); }
    ~TSavingForm() { pCloseSavingForm(); }
    TSavingForm(const TSavingForm&) = delete;
    TSavingForm& operator=(const TSavingForm&) = delete;
};
