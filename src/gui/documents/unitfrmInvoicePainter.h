#pragma once
// The Pro edition's document editor: the Standard editor with what this edition offers more or less.

#include "unitfrmInvoicePainterStandard.h"

class TfrmInvoicePainter : public TfrmInvoicePainterStandard {
    Q_OBJECT
public:
    explicit TfrmInvoicePainter(QWidget* parent = nullptr)
        : TfrmInvoicePainterStandard(parent, TEditorVariant::Pro) {}
};
