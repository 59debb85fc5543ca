#include "unitPdfInformation.h"

#include "unitErrors.h"

#include <QFile>
#include <QSaveFile>

// Only the smart-pointer interface of qpdf is used here.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>

void pWritePdfInformation(const QString& path, const TrecPdfInformation& information) {
    std::shared_ptr<Buffer> rewritten;
    try {
        QPDF pdf;
        pdf.processFile(QFile::encodeName(path).constData());
        QPDFObjectHandle trailer = pdf.getTrailer();
        QPDFObjectHandle info = trailer.getKey("/Info");
        if (!info.isDictionary()) {
            info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
            trailer.replaceKey("/Info", info);
        }
        const std::pair<const char*, const QString*> entries[] = {
            {"/Title", &information.title},     {"/Author", &information.author},
            {"/Subject", &information.subject}, {"/Keywords", &information.keywords},
            {"/Creator", &information.creator}, {"/Producer", &information.producer},
        };
        for (const auto& [key, value] : entries)
            info.replaceKey(key, QPDFObjectHandle::newUnicodeString(value->toStdString()));
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        writer.write();
        rewritten = writer.getBufferSharedPointer();
    } catch (const std::exception& error) {
        throw EPainterError(QStringLiteral("The PDF file %1 could not be completed: %2")
                                .arg(path, QString::fromLocal8Bit(error.what())));
    }
    // Written aside and renamed, so a failure leaves the file Qt wrote rather than half of one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(rewritten->getBuffer()), qint64(rewritten->getSize())) !=
            qint64(rewritten->getSize()) ||
        !file.commit())
        throw EPainterError(QStringLiteral("The PDF file %1 could not be written.").arg(path));
}
