#pragma once
// Reading text files of unknown encoding: data files, the subject-definition file and the legacy
// settings file may come from the Windows program in Shift_JIS, or from us in UTF-8.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// UTF-8 after a byte-order mark EF BB BF; else UTF-8 when the bytes are valid UTF-8 (decoding and
// encoding again gives the same bytes); else Shift_JIS (code page 932); else the system's 8-bit
// code page, and Latin-1 when that cannot decode them either, so every byte sequence decodes.
QString DecodeTextAutoDetect(const QByteArray& bytes);

// The bytes of a file: empty for a missing file, nothing when it exists but cannot be read (no
// permission, a folder, an I/O error).
std::optional<QByteArray> ReadFileBytes(const QString& fileName);

// The decoded text of a file; a missing or unreadable file reads as empty text.
QString ReadTextFileAutoDetect(const QString& fileName);

// Splits at CR LF, lone LF and lone CR. A break at the very end ends the last line and does not
// start an empty one; empty text has no lines.
QStringList SplitTextLines(const QString& text);
