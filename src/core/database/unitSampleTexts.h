#pragma once

#include <QString>

// Placeholder legal wording shown to a new user until they paste in their own.
// Both texts use "\r\n" between lines.
QString fSampleContractText(); // sample contract, lines separated by "\r\n"
QString fSampleWarrantyText(); // sample warranty, lines separated by "\r\n"
