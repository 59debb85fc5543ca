/*
 * Rewrites the Info dictionary of a PDF held in memory. qpdf parses the bytes, the trailer's /Info
 * entry is taken or created, the six text fields of the information record replace whatever was
 * there, and qpdf writes the whole file back into a new byte array. Any std::exception from
 * parsing or writing comes out as EPainterError carrying qpdf's message.
 */
#include "unitPdfInformation.h"

#include "unitErrors.h"

// Only the smart-pointer interface of qpdf is used here.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>

QByteArray fPdfWithInformation(const QByteArray& bytes, const TrecPdfInformation& information) {
    try {
        QPDF pdf;
        pdf.processMemoryFile("document", bytes.constData(), size_t(bytes.size()));
        QPDFObjectHandle trailer = pdf.getTrailer();
        QPDFObjectHandle info = trailer.getKey("/Info");
        // A PDF with no /Info entry, or one that is not a dictionary, gets a fresh indirect
        // dictionary, so the writes below always have a dictionary to go into.
        if (!info.isDictionary()) {
            info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
            trailer.replaceKey("/Info", info);
        }
        const std::pair<const char*, const QString*> entries[] = {
            {"/Title", &information.title},     {"/Author", &information.author},
            {"/Subject", &information.subject}, {"/Keywords", &information.keywords},
            {"/Creator", &information.creator}, {"/Producer", &information.producer},
        };
        // Every entry is written, so an empty field replaces the value Qt's writer left with an
        // empty string instead of keeping it.
        for (const auto& [key, value] : entries)
            info.replaceKey(key, QPDFObjectHandle::newUnicodeString(value->toStdString()));
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        writer.write();
        const std::shared_ptr<Buffer> rewritten = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(rewritten->getBuffer()),
                          qsizetype(rewritten->getSize()));
    } catch (const std::exception& error) {
        throw EPainterError(
            QStringLiteral("The PDF could not be completed: %1").arg(QString::fromLocal8Bit(error.what())));
    }
}
