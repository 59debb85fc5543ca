#pragma once
// The Basic edition's document editor: the Standard editor with what this edition offers more or less.

#include "unitfrmInvoicePainterStandard.h"

class TfrmInvoicePainterBasic : public TfrmInvoicePainterStandard {
    Q_OBJECT
public:
    explicit TfrmInvoicePainterBasic(QWidget* parent = nullptr)
        : TfrmInvoicePainterStandard(parent, TEditorVariant::Basic) {}
};
