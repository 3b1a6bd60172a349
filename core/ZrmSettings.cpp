/*
 * Keeps per-user preferences in one INI file through a QSettings object that is opened lazily on
 * the first read or write. Every typed read and write turns section and name into a "section/name"
 * key and goes through ReadText or WriteValue. Both call Store first, so the legacy INI import
 * runs once per object before any value is touched. Reads give the default when the key is absent
 * or the file has a format error, and writes are dropped when the store is not writable. Sync
 * flushes at once, and does nothing before the store has been opened.
 */
#include "core/ZrmSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <array>
#include <vector>

#include "core/PathRules.h"
#include "core/TextDecoding.h"
#include "core/Zrmsub.h"

namespace {

// Top-level key whose presence means an import already happened; its value is never read, only
// tested with contains.
const QString kMigratedMarker = QStringLiteral("_IniMigrated");

QString SectionKey(const QString& section, const QString& name) {
  // QSettings treats "/" as a group separator, so section "Window" and name "Width" land as key
  // Width under INI section [Window].
  return section + u'/' + name;
}

// A text that is exactly a decimal integer counts as an integer value (see the header).
std::optional<int> AsIntegerValue(const QString& text) {
  // Blanks at either end make the text a string value, so " 5" is not an integer here even though
  // StrToIntDef would accept it.
  if (text.isEmpty() || text.at(0).isSpace() || text.back().isSpace()) return std::nullopt;
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  return ok ? std::optional<int>(value) : std::nullopt;
}

struct TIniValue {
  QString Section;
  QString Name;
  QString Text;
};

// name=value lines under [section] headers, in file order, as the Windows profile functions read
// them: names and values trimmed, ";" comments and lines outside a section ignored.
std::vector<TIniValue> ParseIni(const QString& text) {
  std::vector<TIniValue> values;
  QString section;
  for (const QString& raw : SplitTextLines(text)) {
    const QString line = ZTrim(raw);
    if (line.isEmpty() || line.startsWith(u';')) continue;
    if (line.startsWith(u'[') && line.endsWith(u']')) {
      // The text between the brackets is trimmed, so "[ Main ]" opens section Main; each later
      // header replaces the current section.
      section = ZTrim(line.mid(1, line.size() - 2));
      continue;
    }
    const qsizetype eq = line.indexOf(u'=');
    // A line with no "=", with "=" in first position, or before any header is skipped; "a=b=c"
    // gives name a and value "b=c".
    if (section.isEmpty() || eq <= 0) continue;
    values.push_back({section, ZTrim(line.left(eq)), ZTrim(line.mid(eq + 1))});
  }
  return values;
}

}  // namespace

TZrmSettings::TZrmSettings(const QString& settingsFile, const QString& legacyIniFile)
    : FFileName(settingsFile.isEmpty() ? DefaultSettingsFile() : settingsFile),
      FLegacyIniFile(legacyIniFile) {}

TZrmSettings::~TZrmSettings() = default;

QString TZrmSettings::DefaultSettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Zarumo/Zarumo.ini");
}

QString TZrmSettings::DefaultLegacyIniFile() {
  return ChangeFileExt(ProgramFilePath(), QStringLiteral(".INI"));
}

QSettings& TZrmSettings::Store() {
  // Opened on first use rather than in the constructor, so an object that is never read or written
  // touches no file.
  if (!FStore) FStore = std::make_unique<QSettings>(FFileName, QSettings::IniFormat);
  if (!FMigrationChecked) {
    // The flag is set before migrating, so a missing legacy file or an unwritable store is not
    // retried on later calls through this object.
    FMigrationChecked = true;
    MigrateLegacyIni();
  }
  return *FStore;
}

void TZrmSettings::MigrateLegacyIni() {
  if (FLegacyIniFile.isEmpty() || !QFileInfo(FLegacyIniFile).isFile()) return;
  // A store that cannot be written gets neither the values nor the marker.
  if (!FStore->isWritable() || FStore->status() != QSettings::NoError) return;
  if (FStore->contains(kMigratedMarker)) return;
  // Values go in as text in file order; a name repeated within a section overwrites its earlier
  // value in the store.
  for (const TIniValue& value : ParseIni(ReadTextFileAutoDetect(FLegacyIniFile)))
    FStore->setValue(SectionKey(value.Section, value.Name), value.Text);
  FStore->setValue(kMigratedMarker, 1);
  // Synced at once so that the marker is in the file before the next store checks for it.
  FStore->sync();
}

std::optional<QString> TZrmSettings::ReadText(const QString& key) {
  QSettings& store = Store();
  // A file QSettings could not parse is treated as if every value were missing, so callers get
  // their defaults.
  if (store.status() == QSettings::FormatError || !store.contains(key)) return std::nullopt;
  const QVariant value = store.value(key);
  // A hand-edited value with unquoted commas comes back as a list; it is still one text.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u',');
  return value.toString();
}

void TZrmSettings::WriteValue(const QString& key, const QString& text) {
  QSettings& store = Store();
  if (store.isWritable()) store.setValue(key, text);
}

void TZrmSettings::Sync() {
  if (FStore) FStore->sync();
}

int TZrmSettings::ReadSettingInt(const QString& section, const QString& name, int def) {
  const auto text = ReadText(SectionKey(section, name));
  return text ? StrToIntDef(*text, def) : def;
}

QString TZrmSettings::ReadSettingString(const QString& section, const QString& name,
                                        const QString& def) {
  return ReadText(SectionKey(section, name)).value_or(def);
}

bool TZrmSettings::ReadSettingBool(const QString& section, const QString& name, bool def) {
  const auto text = ReadText(SectionKey(section, name));
  if (!text) return def;
  // For example, "2" is an integer and gives true, while " 5 " fails the integer test, trims to
  // "5", matches no word and gives def.
  if (const auto number = AsIntegerValue(*text)) return *number != 0;
  const QString word = ZTrim(*text).toLower();
  if (word == u"1" || word == u"true" || word == u"yes") return true;
  if (word == u"0" || word == u"false" || word == u"no") return false;
  return def;
}

void TZrmSettings::WriteSettingInt(const QString& section, const QString& name, int value) {
  WriteValue(SectionKey(section, name), QString::number(value));
}

void TZrmSettings::WriteSettingString(const QString& section, const QString& name,
                                      const QString& value) {
  WriteValue(SectionKey(section, name), value);
}

void TZrmSettings::WriteSettingBool(const QString& section, const QString& name, bool value) {
  WriteValue(SectionKey(section, name), value ? QStringLiteral("1") : QStringLiteral("0"));
}

int TZrmSettings::ReadTopInt(const QString& name, int def) {
  const auto text = ReadText(name);
  return text ? StrToIntDef(*text, def) : def;
}

QString TZrmSettings::ReadTopString(const QString& name, const QString& def) {
  return ReadText(name).value_or(def);
}

void TZrmSettings::WriteTopInt(const QString& name, int value) {
  WriteValue(name, QString::number(value));
}

void TZrmSettings::WriteTopString(const QString& name, const QString& value) {
  WriteValue(name, value);
}

std::optional<TRgbColor> DefaultGroupColor(int group) {
  static constexpr std::array<TRgbColor, 5> kColors{
      {{255, 212, 180}, {135, 206, 250}, {184, 230, 184}, {255, 255, 180}, {240, 240, 240}}};
  // Groups outside 1..5 give nothing; kColors is indexed from 0, so group 1 is kColors[0].
  if (group < 1 || group > 5) return std::nullopt;
  return kColors[group - 1];
}

QString DefaultGroupSubjects(int group) {
  switch (group) {
    case 1:
      return QStringLiteral("国社英");
    case 2:
      return QStringLiteral("数理技");
    case 3:
      return QStringLiteral("音美体");
    default:
      return {};
  }
}
