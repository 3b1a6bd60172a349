/*
 * Moves the work screen's preferences between this struct and the settings store, under the
 * sections Settings, Print and Color. The constructor first fills the colour groups with their
 * defaults, so the current field values act as the fallback for every key Read finds missing.
 * Write stores each field under the same key Read uses and then syncs the store. The per-group
 * keys (C1..C5, E1..E5) and the filter keys (Filter1..Filter30) are built by Numbered.
 */
#include "workscreen/WorkScreenSettings.h"

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kPrint = QStringLiteral("Print");
const QString kColor = QStringLiteral("Color");

// Appends the 1-based number to the key stem: Numbered("E", 3) gives "E3".
QString Numbered(const char* name, int n) {
  return QString::fromLatin1(name) + QString::number(n);
}

// Any stored negative value also reads as unset, and an unset height is then skipped by Write.
std::optional<int> ReadOptionalInt(TZrmSettings& store, const QString& name) {
  // A height is never negative, so -1 stands for "not stored".
  const int value = store.ReadSettingInt(kSettings, name, -1);
  return value >= 0 ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

TWorkScreenSettings::TWorkScreenSettings() {
  RestoreDefaultGroups();
}

void TWorkScreenSettings::RestoreDefaultGroups() {
  for (int g = 1; g <= kColourGroups; ++g) {
    // A group without a default colour gets white.
    GroupColours[g - 1] = DefaultGroupColor(g).value_or(TRgbColor{255, 255, 255});
    GroupTexts[g - 1] = DefaultGroupSubjects(g);
  }
}

void TWorkScreenSettings::Read(TZrmSettings& store) {
  ActiveTab = store.ReadSettingInt(kSettings, QStringLiteral("PageControl1"), 0);
  HandoutComment = store.ReadSettingString(kPrint, QStringLiteral("Comment1"), HandoutComment);
  HandoutSideBySide = store.ReadSettingInt(kPrint, QStringLiteral("Yoko"), 4);
  for (int g = 1; g <= kColourGroups; ++g) {
    // The fallback is the colour the group holds now: the constructor's default, or the value from
    // an earlier Read.
    const TRgbColor colour = GroupColours[g - 1];
    GroupColours[g - 1] = TRgbColor::FromColorRef(
        store.ReadSettingInt(kColor, Numbered("C", g), colour.ToColorRef()));
    GroupTexts[g - 1] = store.ReadSettingString(kColor, Numbered("E", g), GroupTexts[g - 1]);
  }
  Split1 = ReadOptionalInt(store, QStringLiteral("Split1"));
  Split2 = ReadOptionalInt(store, QStringLiteral("Split2"));
  Split3 = ReadOptionalInt(store, QStringLiteral("Split3"));
  GradeFilterChosen = store.ReadSettingBool(kSettings, QStringLiteral("RadioButton1"), true);
  // Rebuilt from scratch. Empty entries are skipped, so gaps close up: Filter1 "A", Filter2 empty
  // and Filter3 "B" give {"A", "B"}.
  FilterItems.clear();
  for (int i = 1; i <= kMaxFilterItems; ++i) {
    const QString item = store.ReadSettingString(kSettings, Numbered("Filter", i), QString());
    if (!item.isEmpty()) FilterItems << item;
  }
  CountDisplay = store.ReadSettingBool(kSettings, QStringLiteral("CountButton"), true);
}

void TWorkScreenSettings::Write(TZrmSettings& store) const {
  store.WriteSettingInt(kSettings, QStringLiteral("PageControl1"), ActiveTab);
  store.WriteSettingString(kPrint, QStringLiteral("Comment1"), HandoutComment);
  store.WriteSettingInt(kPrint, QStringLiteral("Yoko"), HandoutSideBySide);
  for (int g = 1; g <= kColourGroups; ++g) {
    store.WriteSettingInt(kColor, Numbered("C", g), GroupColours[g - 1].ToColorRef());
    store.WriteSettingString(kColor, Numbered("E", g), GroupTexts[g - 1]);
  }
  // An unset height writes nothing, so any height already in the store stays there.
  if (Split1) store.WriteSettingInt(kSettings, QStringLiteral("Split1"), *Split1);
  if (Split2) store.WriteSettingInt(kSettings, QStringLiteral("Split2"), *Split2);
  if (Split3) store.WriteSettingInt(kSettings, QStringLiteral("Split3"), *Split3);
  store.WriteSettingBool(kSettings, QStringLiteral("RadioButton1"), GradeFilterChosen);
  // Items beyond the list are written empty, so a shorter list does not keep old items.
  for (int i = 1; i <= kMaxFilterItems; ++i)
    store.WriteSettingString(kSettings, Numbered("Filter", i), FilterItems.value(i - 1));
  store.WriteSettingBool(kSettings, QStringLiteral("CountButton"), CountDisplay);
  // Flushes the writes to the store before the screen goes away.
  store.Sync();
}
