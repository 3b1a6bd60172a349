/*
 * Builds a private copy of the installed Noto Sans CJK JP face for printing.
 * InstalledPrintFontFile finds the bytes. PrintFontFace picks the face out of a file or
 * collection, rewrites its character map and naming table, drops the layout tables, and
 * reassembles a single OpenType file with FontFile. PrintFontFamily registers the result once per
 * process and falls back to the installed family when any step yields nothing. All reads go
 * through U16/U32, which return 0 past the end, so malformed input tends to produce empty counts
 * rather than out-of-range access.
 */
#include "workscreen/PrintFont.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QStandardPaths>
#include <QtEndian>
#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_set>
#include <vector>

namespace {

const QString kInstalledFamily = QStringLiteral("Noto Sans CJK JP");
const QString kFamily = QStringLiteral("Zarumo Noto Sans CJK JP");
const QString kPostScriptName = QStringLiteral("ZarumoNotoSansCJKjp-Regular");
// Where distributions put the font: one collection of all languages, or the Japanese face alone.
const QStringList kFontFiles = {QStringLiteral("NotoSansCJK-Regular.ttc"),
                                QStringLiteral("NotoSansCJKjp-Regular.otf"),
                                QStringLiteral("NotoSansJP-Regular.otf")};

// --- reading and writing big-endian numbers; reads past the end give 0 -------------------------

quint32 U16(const QByteArray& bytes, qsizetype at) {
  // The check runs before the read, so a truncated or negative offset returns 0 instead of reading
  // outside the buffer.
  if (at < 0 || at + 2 > bytes.size()) return 0;
  return qFromBigEndian<quint16>(bytes.constData() + at);
}

quint32 U32(const QByteArray& bytes, qsizetype at) {
  if (at < 0 || at + 4 > bytes.size()) return 0;
  return qFromBigEndian<quint32>(bytes.constData() + at);
}

void Put16(QByteArray& bytes, quint32 value) {
  char b[2];
  qToBigEndian<quint16>(static_cast<quint16>(value), b);
  bytes.append(b, 2);
}

void Put32(QByteArray& bytes, quint32 value) {
  char b[4];
  qToBigEndian<quint32>(value, b);
  bytes.append(b, 4);
}

// --- the face's tables ---------------------------------------------------------------------------

using TTables = std::map<QByteArray, QByteArray>;  // by tag, in tag order

// The tables of the face whose table directory starts at `offset` (offsets are from the file's
// start, in a collection too). Nothing when a table lies outside the file.
TTables FaceTables(const QByteArray& file, quint32 offset, quint32& version) {
  // The directory holds the version at +0 and the table count at +4. Records start at +12 and are
  // 16 bytes each: tag, checksum, offset at +8, and length at +12.
  TTables tables;
  version = U32(file, offset);
  const quint32 count = U16(file, offset + 4);
  for (quint32 i = 0; i < count; ++i) {
    const qsizetype record = offset + 12 + 16 * qsizetype(i);
    const quint32 start = U32(file, record + 8);
    const quint32 length = U32(file, record + 12);
    // A single record outside the file discards every table, so a corrupt face counts as absent.
    if (record + 16 > file.size() || qsizetype(start) + length > file.size()) return {};
    tables[file.mid(record, 4)] = file.mid(start, length);
  }
  return tables;
}

QByteArray Utf16BigEndian(const QString& text) {
  QByteArray bytes;
  for (const QChar c : text) Put16(bytes, c.unicode());
  return bytes;
}

bool IsInstalledFace(const TTables& tables) {
  const auto name = tables.find("name");
  // This is a raw byte search for the UTF-16BE family name, with no parsing of name records, so it
  // matches only names stored in that encoding.
  return name != tables.end() && name->second.contains(Utf16BigEndian(kInstalledFamily));
}

bool IsUnifiedIdeograph(quint32 c) {
  return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF);
}

// The character map again with one format-12 subtable, without control characters and without
// any code point below the ideographs that shares an ideograph's glyph (radicals, Hangzhou
// numerals): Qt's text layer then names every glyph by the character that was printed.
QByteArray FilteredCharacterMap(const QByteArray& cmap) {
  qsizetype subtable = -1;
  // Encoding records start at 4 and are 8 bytes each, with the subtable offset at +4. The first
  // subtable whose format word is 12 is used.
  const quint32 records = U16(cmap, 2);
  for (quint32 i = 0; i < records && subtable < 0; ++i) {
    const qsizetype at = U32(cmap, 4 + 8 * qsizetype(i) + 4);
    if (U16(cmap, at) == 12) subtable = at;
  }
  if (subtable < 0) return {};

  std::vector<std::pair<quint32, quint32>> mapped;  // code point, glyph
  std::unordered_set<quint32> ideographGlyphs;
  // The format-12 header puts the group count at +12. Groups follow at +16 and are 12 bytes each:
  // first code, last code, first glyph.
  const quint32 groups = U32(cmap, subtable + 12);
  for (quint32 g = 0; g < groups; ++g) {
    const qsizetype at = subtable + 16 + 12 * qsizetype(g);
    const quint32 first = U32(cmap, at), last = U32(cmap, at + 4), glyph = U32(cmap, at + 8);
    // A reversed range or one wider than the Unicode space rejects the whole map, since expanding
    // it would be bogus or huge.
    if (last < first || last - first > 0x10FFFF) return {};
    for (quint32 c = first; c <= last; ++c) {
      mapped.emplace_back(c, glyph + (c - first));
      if (IsUnifiedIdeograph(c)) ideographGlyphs.insert(glyph + (c - first));
    }
  }
  std::erase_if(mapped, [&](const std::pair<quint32, quint32>& m) {
    // Only code points below 0x3400 are dropped for sharing a glyph. The ideographs themselves and
    // everything above them keep their mappings.
    return m.first < 0x20 || (m.first < 0x3400 && ideographGlyphs.count(m.second) != 0);
  });
  std::sort(mapped.begin(), mapped.end());

  QByteArray runs;
  quint32 count = 0;
  for (std::size_t i = 0; i < mapped.size();) {
    std::size_t j = i + 1;
    // Runs are rebuilt where both code and glyph advance by one. For example, codes 0x41 to 0x43
    // on glyphs 34 to 36 become the single group (0x41, 0x43, 34).
    while (j < mapped.size() && mapped[j].first == mapped[j - 1].first + 1 &&
           mapped[j].second == mapped[j - 1].second + 1)
      ++j;
    Put32(runs, mapped[i].first);
    Put32(runs, mapped[j - 1].first);
    Put32(runs, mapped[i].second);
    ++count;
    i = j;
  }
  QByteArray table;
  Put16(table, 0);  // version
  Put16(table, 2);  // Unicode full repertoire, and Windows UCS-4, share the subtable
  for (const quint32 encoding : {0x0000'0004u, 0x0003'000Au}) {
    Put32(table, encoding);
    // Both encoding records point at offset 20, which is the 4-byte header plus two 8-byte
    // records, where the single subtable starts.
    Put32(table, 20);
  }
  Put16(table, 12);
  Put16(table, 0);
  // The subtable length is its 16-byte header plus 12 bytes per group.
  Put32(table, 16 + runs.size());
  Put32(table, 0);  // language
  Put32(table, count);
  return table + runs;
}

// The naming table with the family, full and PostScript names replaced (English, Windows); the
// copyright, licence and the other entries stay as the font's licence asks.
QByteArray RenamedNameTable(const QByteArray& name) {
  struct TRecord {
    quint32 Platform, Encoding, Language, Id;
    QByteArray Text;
  };
  // Records with these IDs are dropped for every platform and language. Only IDs 1, 2, 3, 4 and 6
  // get new Windows English records, so the others are removed without replacement.
  static const std::unordered_set<quint32> kReplaced = {1, 2, 3, 4, 6, 16, 17, 18, 21, 22, 25};
  std::vector<TRecord> records;
  const quint32 count = U16(name, 2);
  const quint32 storage = U16(name, 4);
  for (quint32 i = 0; i < count; ++i) {
    const qsizetype at = 6 + 12 * qsizetype(i);
    // Each 12-byte record holds platform, encoding, language and ID, then length at +8 and an
    // offset at +10 into the storage area.
    TRecord r{U16(name, at), U16(name, at + 2), U16(name, at + 4), U16(name, at + 6), {}};
    if (kReplaced.count(r.Id)) continue;
    r.Text = name.mid(storage + U16(name, at + 10), U16(name, at + 8));
    records.push_back(r);
  }
  records.push_back({3, 1, 0x409, 1, Utf16BigEndian(kFamily)});
  records.push_back({3, 1, 0x409, 2, Utf16BigEndian(QStringLiteral("Regular"))});
  records.push_back({3, 1, 0x409, 3, Utf16BigEndian(kPostScriptName)});
  records.push_back({3, 1, 0x409, 4, Utf16BigEndian(kFamily + QStringLiteral(" Regular"))});
  records.push_back({3, 1, 0x409, 6, Utf16BigEndian(kPostScriptName)});
  // Records are sorted by platform, encoding, language and ID, because the naming table is
  // searched in that order.
  std::sort(records.begin(), records.end(), [](const TRecord& a, const TRecord& b) {
    return std::tie(a.Platform, a.Encoding, a.Language, a.Id) <
           std::tie(b.Platform, b.Encoding, b.Language, b.Id);
  });
  QByteArray table, texts;
  Put16(table, 0);
  Put16(table, records.size());
  // Storage starts after the 6-byte header and the 12-byte records. Each record's offset is
  // relative to the storage area, so texts are laid out in record order.
  Put16(table, 6 + 12 * records.size());
  for (const TRecord& r : records) {
    for (const quint32 field : {r.Platform, r.Encoding, r.Language, r.Id}) Put16(table, field);
    Put16(table, r.Text.size());
    Put16(table, texts.size());
    texts += r.Text;
  }
  return table + texts;
}

quint32 CheckSum(const QByteArray& padded) {
  quint32 sum = 0;
  // This sums big-endian 32-bit words with unsigned wraparound. The caller pads the table to a
  // multiple of four so the last word is whole.
  for (qsizetype at = 0; at < padded.size(); at += 4) sum += U32(padded, at);
  return sum;
}

// An OpenType file of the tables.
QByteArray FontFile(quint32 version, const TTables& tables) {
  const quint32 count = tables.size();
  quint32 power = 1, log2 = 0;
  // Power becomes the largest power of two not above count. For 14 tables that gives power 8, log2
  // 3, searchRange 128 and rangeShift 96.
  while (power * 2 <= count) {
    power *= 2;
    ++log2;
  }
  QByteArray file;
  Put32(file, version);
  Put16(file, count);
  Put16(file, 16 * power);
  Put16(file, log2);
  Put16(file, 16 * count - 16 * power);
  QByteArray data;
  qsizetype offset = 12 + 16 * qsizetype(count);
  for (const auto& [tag, table] : tables) {
    QByteArray padded = table;
    // Each table is padded to four bytes so the next one starts aligned. The directory still
    // records the unpadded length.
    padded.append((4 - table.size() % 4) % 4, '\0');
    file += tag;
    Put32(file, CheckSum(padded));
    // Tables are written in std::map tag order, so the directory comes out sorted by tag. Offsets
    // count from the file start, past the 12-byte header and every 16-byte record.
    Put32(file, offset + data.size());
    Put32(file, table.size());
    data += padded;
  }
  return file + data;
}

}  // namespace

QByteArray InstalledPrintFontFile() {
  QStringList folders =
      QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("fonts"),
                                QStandardPaths::LocateDirectory);
  // The system font folder is searched last, after the per-user and generic data locations.
  folders << QStringLiteral("/usr/share/fonts");
  for (const QString& folder : folders) {
    QDirIterator files(folder, kFontFiles, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
      QFile file(files.next());
      // The first readable match in iteration order wins, whichever of the three names it is. A
      // file that fails to open is passed over.
      if (file.open(QIODevice::ReadOnly)) return file.readAll();
    }
  }
  return {};
}

QString PrintFontFamilyName() {
  return kFamily;
}

QByteArray PrintFontFace(const QByteArray& fontFile) {
  std::vector<quint32> faces{0};
  // A collection lists its face count at 8 and face offsets from 12, capped at 64 faces. Any other
  // file is read as one face at offset 0.
  if (fontFile.startsWith("ttcf")) {
    faces.clear();
    for (quint32 i = 0; i < U32(fontFile, 8) && i < 64; ++i)
      faces.push_back(U32(fontFile, 12 + 4 * i));
  }
  for (const quint32 offset : faces) {
    quint32 version = 0;
    TTables tables = FaceTables(fontFile, offset, version);
    if (tables.empty() || !IsInstalledFace(tables) || !tables.count("cmap")) continue;
    QByteArray cmap = FilteredCharacterMap(tables["cmap"]);
    // Once the named face is found, a character map without a format-12 subtable ends the search
    // with nothing, and later faces are not tried.
    if (cmap.isEmpty()) return {};
    tables["cmap"] = cmap;
    tables["name"] = RenamedNameTable(tables["name"]);
    // Dropping the substitution and positioning tables keeps each character on its own glyph. A
    // signature table could not match the rewritten bytes anyway.
    for (const char* dropped : {"GSUB", "GPOS", "BASE", "JSTF", "DSIG"}) tables.erase(dropped);
    return FontFile(version, tables);
  }
  return {};
}

QString PrintFontFamily() {
  // The static lambda runs once, on the first call. Later calls return the stored family without
  // reading the disk again.
  static const QString family = [] {
    const QByteArray face = PrintFontFace(InstalledPrintFontFile());
    // An empty face skips registration with id -1, which gives no families, so the installed
    // family name is returned.
    const int id = face.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(face);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? kInstalledFamily : families.first();
  }();
  return family;
}
