#pragma once
// The per-user settings store: preferences that are not part of a school's data (last folder and
// file, pane sizes, colours, handout heading, solver options), by section and name.
//
// Layout: one INI file (QSettings, IniFormat, UTF-8), by default <user config>/Zarumo/Zarumo.ini.
// A section is an INI section of that name; the top-level values live in [General], where QSettings
// keeps keys outside any group.
//
// Typing: an INI file stores only text, so the integer/string distinction of the typed reads is
// made on the text itself. A text that is exactly a decimal integer ("-12", "300"; no blanks)
// counts as an integer value, anything else as a string value. Hence:
//   ReadSettingInt  - the integer, or the default when the text is not a number (blanks around a
//                     number are allowed, as for any numeric text in the data);
//   ReadSettingBool - an integer value is true when non-zero ("2" is true); a string value is
//                     lower-cased and trimmed, "1"/"true"/"yes" are true, "0"/"false"/"no" false,
//                     anything else gives the default;
//   WriteSettingBool writes "1" or "0".
// A value that cannot be read (unreadable file, missing value) gives the default; a write that
// cannot be stored is dropped silently. Changes reach the file when the store is destroyed or the
// event loop syncs it, and at once through Sync().
//
// Migration: the first read or write through a store copies the legacy INI file (the program's
// path with ".INI", written by the Windows program, possibly in Shift_JIS) into it once, unless
// the top-level marker "_IniMigrated" is already there; the marker is then written as 1.

#include <QString>
#include <memory>
#include <optional>

class QSettings;

struct TRgbColor {
  int Red = 0;
  int Green = 0;
  int Blue = 0;
  // Colours are stored as integers in the Windows order 0x00BBGGRR, as the legacy files hold them.
  int ToColorRef() const { return Red | (Green << 8) | (Blue << 16); }
  static TRgbColor FromColorRef(int value) {
    return {value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF};
  }
  friend bool operator==(const TRgbColor&, const TRgbColor&) = default;
};

class TZrmSettings {
 public:
  // settingsFile empty: the per-user default location. legacyIniFile empty: no migration.
  explicit TZrmSettings(const QString& settingsFile = DefaultSettingsFile(),
                        const QString& legacyIniFile = DefaultLegacyIniFile());
  ~TZrmSettings();
  TZrmSettings(const TZrmSettings&) = delete;
  TZrmSettings& operator=(const TZrmSettings&) = delete;

  static QString DefaultSettingsFile();
  static QString DefaultLegacyIniFile();
  QString FileName() const { return FFileName; }

  int ReadSettingInt(const QString& section, const QString& name, int def);
  QString ReadSettingString(const QString& section, const QString& name, const QString& def);
  bool ReadSettingBool(const QString& section, const QString& name, bool def);
  void WriteSettingInt(const QString& section, const QString& name, int value);
  void WriteSettingString(const QString& section, const QString& name, const QString& value);
  void WriteSettingBool(const QString& section, const QString& name, bool value);

  int ReadTopInt(const QString& name, int def);
  QString ReadTopString(const QString& name, const QString& def);
  void WriteTopInt(const QString& name, int value);
  void WriteTopString(const QString& name, const QString& value);

  // Writes pending changes to the file now.
  void Sync();

 private:
  QSettings& Store();
  void MigrateLegacyIni();
  std::optional<QString> ReadText(const QString& key);
  void WriteValue(const QString& key, const QString& text);

  QString FFileName;
  QString FLegacyIniFile;
  std::unique_ptr<QSettings> FStore;
  bool FMigrationChecked = false;
};

// Default colours of the colour groups 1..5; nothing for any other group, meaning the platform's
// window background colour (which only the GUI knows).
std::optional<TRgbColor> DefaultGroupColor(int group);
// Default subjects of colour groups 1..3; empty for any other group.
QString DefaultGroupSubjects(int group);
