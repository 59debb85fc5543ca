#pragma once
// The progress window shown while the program writes to the database. Core code calls these two
// routines; the window library installs the real window at start-up (without it they do nothing).

#include <QString>
#include <functional>

void pShowSavingForm(const QString& caption);
void pCloseSavingForm();

void pSetSavingFormHandlers(std::function<void(const QString&)> show, std::function<void()> close);
