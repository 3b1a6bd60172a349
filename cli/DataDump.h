#pragma once
// A stable plain listing of a document: the scalars, then every entry of the twelve lists in file
// order, one per line, each line "name<TAB>value". Entries are shown as stored (tabs included).

#include <QStringList>

class TSchoolData;

QStringList DataDumpLines(const TSchoolData& data);
