#pragma once
// The font of printed timetables: Noto Sans CJK JP, which the PDF writer embeds (as a subset of
// the glyphs used) in every file, so a PDF shows the same on any machine.
//
// Qt writes a PDF's text layer (what copying, searching and pdftotext get) by mapping each glyph
// back to the lowest code point that the font's character map gives it. Noto CJK gives the
// ideographs' glyphs to the Kangxi radicals too (⽉ U+2F49 and 月 U+6708 share one), so 月 and
// 山田 would come out as radicals that no search finds; control characters share the blank's
// glyph. The font is therefore loaded from the installed file with those code points left out of
// its map and without its substitution tables (so every character keeps its own glyph), under a
// name of its own.

#include <QByteArray>
#include <QString>

// Registers the font once per process (QGuiApplication needed) and returns its family; the
// installed "Noto Sans CJK JP" when the file cannot be found or read.
QString PrintFontFamily();

// The rewritten face from the bytes of an OpenType file or collection: the face whose family is
// "Noto Sans CJK JP", with the character map filtered and renamed as above. Empty when the bytes
// hold no such face.
QByteArray PrintFontFace(const QByteArray& fontFile);

// The family the rewritten face carries.
QString PrintFontFamilyName();

// The installed Noto Sans CJK file (collection or Japanese face); empty when there is none.
QByteArray InstalledPrintFontFile();
