#pragma once
// The schema of the company database and its first-run rows, as an ordered list of statements.

#include "unitSQLite.h"

#include <QDate>
#include <QList>
#include <QString>
#include <vector>

struct TrecBuildStatement {
    QString sql;
    std::vector<TDbValue> values;
};

// Every CREATE TABLE followed by its INSERTs, in creation order. today dates the sample activities.
std::vector<TrecBuildStatement> fBuildDataStatements(int productLine, const QDate& today);

// The paint order settings table with its default row. Only what is missing is added, so an upgrade
// step runs the same statements on a file that may already have them.
std::vector<TrecBuildStatement> fPaintOrderSettingsStatements();

// The recorded ledger postings and the payments of documents (tables and their indexes), added to an
// older file as they are to a new one.
std::vector<TrecBuildStatement> fMoneyTablesStatements();

// The answers to estimates (sent, accepted, declined, follow-up) and the indexes the home view reads
// by, added to an older file as they are to a new one.
std::vector<TrecBuildStatement> fEstimateAnswerStatements();
// The colour schedule of the documents' work sheets (table and index), added to an older file as it
// is to a new one.
std::vector<TrecBuildStatement> fColourScheduleStatements();

// The links of change orders to their job (table and indexes), added to an older file as to a new one.
std::vector<TrecBuildStatement> fChangeOrderStatements();

// The revision of each saved document (table and index), added to an older file as to a new one.
std::vector<TrecBuildStatement> fDocumentRevisionStatements();
