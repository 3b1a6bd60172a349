#pragma once
// The work screen's preferences in the settings store: read when the screen is created and
// written when it closes.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "core/ZrmSettings.h"

inline constexpr int kColourGroups = 5;
inline constexpr int kMaxFilterItems = 30;

struct TWorkScreenSettings {
  int ActiveTab = 0;                                        // Settings/PageControl1
  QString HandoutComment = QStringLiteral("××年度時間割");  // Print/Comment1
  int HandoutSideBySide = 4;                                // Print/Yoko
  std::array<TRgbColor, kColourGroups> GroupColours{};      // Color/C1..C5
  std::array<QString, kColourGroups> GroupTexts;            // Color/E1..E5
  // Heights of the upper grids of 連コマ入力, 単コマ入力, 禁コマ入力 (Split1, Split2, Split3);
  // nothing stored: the form keeps its own.
  std::optional<int> Split1, Split2, Split3;
  bool GradeFilterChosen = true;  // Settings/RadioButton1
  QStringList FilterItems;        // Settings/Filter1..Filter30, empty ones not added
  bool CountDisplay = true;       // Settings/CountButton

  TWorkScreenSettings();
  void Read(TZrmSettings& store);
  void Write(TZrmSettings& store) const;
  // The colour groups' defaults (the colour display's "デフォルトに戻す").
  void RestoreDefaultGroups();
};
