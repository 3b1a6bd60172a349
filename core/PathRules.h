#pragma once
// File-name rules shared by the data file, the subject-definition file and the settings store.
// Paths use "/" as delimiter; a "\" is an ordinary file-name character here.

#include <QString>

// The path with the extension of its file-name part replaced by ext (which carries its own
// leading "."); without an extension ext is appended. "a/data.zrm" + ".INI" gives "a/data.INI".
QString ChangeFileExt(const QString& path, const QString& ext);
// The text after the last "/", or the whole path when it has none.
QString ExtractFileName(const QString& path);
// The text up to and excluding the last "/"; empty when the path has none, "/" for a root file.
QString ExtractFileDir(const QString& path);

// The running program's file and folder. Without a QCoreApplication (tests, tools) the current
// folder stands in for the program's, so nothing ever resolves against the file-system root.
QString ProgramFilePath();
QString ProgramDirectory();
