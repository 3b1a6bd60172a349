// The per-user settings store: typed reads on an untyped INI file, the top level, failures, and the
// one-time migration of the legacy INI file.

#include <gtest/gtest.h>

#include <QSettings>

#include "core/TextDecoding.h"
#include "test_datafile_support.h"

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  QString StoreFile() const { return ScratchSettingsFile(Folder); }
  QString LegacyFile() const { return Folder.File("program/Zarumo.INI"); }
  // The Windows program wrote its INI file in code page 932 with CR LF.
  void WriteLegacyIni(const char* utf8) const {
    Folder.Write("program/Zarumo.INI", EncodeCp932(QString::fromUtf8(utf8).replace("\n", "\r\n")));
  }

  TScratchFolder Folder;
};

TEST_F(SettingsTest, BoolReadsFollowTheIntegerAndWordRules) {
  const struct {
    const char* Stored;  // nullptr: no value
    bool Default;
    bool Expected;
  } cases[] = {{" Yes ", false, true}, {"yes", false, true},    {"TRUE", false, true},
               {"1", false, true},     {"2", false, true},      {"-1", false, true},
               {"0", true, false},     {"no", true, false},     {" False ", true, false},
               {"maybe", true, true},  {"maybe", false, false}, {"", true, true},
               {" 2 ", false, false},  // blanks make it a word, and not one of the six
               {nullptr, true, true},  {nullptr, false, false}};
  TZrmSettings settings(StoreFile(), QString());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Stored ? c.Stored : "(none)");
    if (c.Stored)
      settings.WriteSettingString("Settings", "RadioButton1", QString::fromUtf8(c.Stored));
    else
      settings.WriteSettingString("Settings", "Other", "1");
    const QString name = c.Stored ? "RadioButton1" : "Missing";
    EXPECT_EQ(settings.ReadSettingBool("Settings", name, c.Default), c.Expected);
  }
}

TEST_F(SettingsTest, IntReadsConvertTextAndFallBackToTheDefault) {
  const struct {
    const char* Stored;
    int Expected;
  } cases[] = {{"300", 300}, {" 300 ", 300}, {"-5", -5},          {"abc", 240},
               {"", 240},    {"3.5", 240},   {"99999999999", 240}};
  TZrmSettings settings(StoreFile(), QString());
  for (const auto& c : cases) {
    settings.WriteSettingString("OrToolsSolver", "MaxTimeSeconds", c.Stored);
    EXPECT_EQ(settings.ReadSettingInt("OrToolsSolver", "MaxTimeSeconds", 240), c.Expected)
        << c.Stored;
  }
  EXPECT_EQ(settings.ReadSettingInt("OrToolsSolver", "Missing", 240), 240);
  // Range rules belong to the reader: display size 5 reads as 5 here.
  settings.WriteTopInt("UiScale", 5);
  EXPECT_EQ(settings.ReadTopInt("UiScale", 0), 5);
}

TEST_F(SettingsTest, TextsSurviveTheFileWhateverTheyHold) {
  const QStringList texts = {
      " a, b ", "x=y;z",       "国社英",         "\"quoted\"", "C:\\zarumo\\学校.zrm",
      "",       "@Variant(0)", "#not a comment", "[Print]",    "a\nb"};
  {
    TZrmSettings settings(StoreFile(), QString());
    for (int i = 0; i < texts.size(); ++i) {
      settings.WriteSettingString("Print", "Comment" + QString::number(i), texts[i]);
      settings.WriteTopString("Top" + QString::number(i), texts[i]);
    }
    settings.WriteSettingBool("Settings", "CountButton", false);
    settings.WriteSettingInt("Color", "C1", 0xB4D4FF);
  }
  TZrmSettings reopened(StoreFile(), QString());
  for (int i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(reopened.ReadSettingString("Print", "Comment" + QString::number(i), "-"), texts[i]);
    EXPECT_EQ(reopened.ReadTopString("Top" + QString::number(i), "-"), texts[i]);
  }
  EXPECT_EQ(reopened.ReadSettingString("Print", "Missing", "××年度時間割"), "××年度時間割");
  EXPECT_FALSE(reopened.ReadSettingBool("Settings", "CountButton", true));
  EXPECT_EQ(TRgbColor::FromColorRef(reopened.ReadSettingInt("Color", "C1", 0)),
            (TRgbColor{255, 212, 180}));
}

TEST_F(SettingsTest, FileLayoutIsPlainIniWithTheTopLevelInGeneral) {
  {
    TZrmSettings settings(StoreFile(), QString());
    settings.WriteTopString("LastFileDir", "/srv/zrm");
    settings.WriteSettingBool("Settings", "CountButton", true);
    settings.WriteSettingInt("Print", "Yoko", 4);
  }
  const QByteArray file = Folder.Read("settings/Zarumo.ini");
  EXPECT_TRUE(file.contains("[General]\nLastFileDir=/srv/zrm\n")) << file.toStdString();
  EXPECT_TRUE(file.contains("[Settings]\nCountButton=1\n"));
  EXPECT_TRUE(file.contains("[Print]\nYoko=4\n"));
}

TEST_F(SettingsTest, HandEditedValuesWithCommasReadAsOneText) {
  Folder.Write("settings/Zarumo.ini", "[Print]\nComment1=令和6年度,時間割\n");
  TZrmSettings settings(StoreFile(), QString());
  EXPECT_EQ(settings.ReadSettingString("Print", "Comment1", ""), "令和6年度,時間割");
}

TEST_F(SettingsTest, StoreThatCannotBeWrittenReadsDefaultsAndDropsWrites) {
  Folder.Write("plain", "a regular file");
  TZrmSettings settings(Folder.File("plain/Zarumo.ini"), QString());
  settings.WriteSettingInt("Print", "Yoko", 6);
  settings.WriteTopString("LastFileDir", "/srv");
  settings.Sync();
  EXPECT_EQ(settings.ReadSettingInt("Print", "Yoko", 4), 4);
  EXPECT_EQ(settings.ReadTopString("LastFileDir", ""), "");
}

TEST(SettingsDefaultsTest, GroupColorsAndSubjects) {
  EXPECT_EQ(DefaultGroupColor(1), (TRgbColor{255, 212, 180}));
  EXPECT_EQ(DefaultGroupColor(2), (TRgbColor{135, 206, 250}));
  EXPECT_EQ(DefaultGroupColor(3), (TRgbColor{184, 230, 184}));
  EXPECT_EQ(DefaultGroupColor(4), (TRgbColor{255, 255, 180}));
  EXPECT_EQ(DefaultGroupColor(5), (TRgbColor{240, 240, 240}));
  EXPECT_EQ(DefaultGroupColor(0), std::nullopt);
  EXPECT_EQ(DefaultGroupColor(6), std::nullopt);
  EXPECT_EQ(DefaultGroupSubjects(1), "国社英");
  EXPECT_EQ(DefaultGroupSubjects(2), "数理技");
  EXPECT_EQ(DefaultGroupSubjects(3), "音美体");
  EXPECT_EQ(DefaultGroupSubjects(4), "");
  EXPECT_EQ(DefaultGroupSubjects(0), "");
  EXPECT_EQ(TRgbColor({255, 212, 180}).ToColorRef(), 0xB4D4FF);
}

const char kLegacyIni[] =
    "; written by the Windows program\n"
    "[Default]\n"
    "ExFileName=C:\\zarumo\\学校.zrm\n"
    "Hyouki = 1\n"
    "[Settings]\n"
    "RadioButton1=0\n"
    "Filter1=1年\n"
    "[Print]\n"
    "Comment1=令和6年度,時間割\n"
    "[Color]\n"
    "C1=11851007\n";

TEST_F(SettingsTest, LegacyIniIsCopiedOnceAndMarked) {
  WriteLegacyIni(kLegacyIni);
  {
    TZrmSettings settings(StoreFile(), LegacyFile());
    EXPECT_EQ(settings.ReadSettingString("Default", "ExFileName", ""), "C:\\zarumo\\学校.zrm");
    EXPECT_EQ(settings.ReadSettingInt("Default", "Hyouki", 0), 1);
    EXPECT_FALSE(settings.ReadSettingBool("Settings", "RadioButton1", true));
    EXPECT_EQ(settings.ReadSettingString("Settings", "Filter1", ""), "1年");
    EXPECT_EQ(settings.ReadSettingString("Print", "Comment1", ""), "令和6年度,時間割");
    EXPECT_EQ(settings.ReadSettingInt("Color", "C1", 0), 11851007);
    EXPECT_EQ(settings.ReadTopInt("_IniMigrated", 0), 1);
  }
  {
    QSettings raw(StoreFile(), QSettings::IniFormat);  // the user deletes one value
    raw.remove("Settings/Filter1");
  }
  TZrmSettings nextStart(StoreFile(), LegacyFile());
  EXPECT_EQ(nextStart.ReadSettingString("Settings", "Filter1", "none"), "none");
  EXPECT_EQ(nextStart.ReadSettingString("Print", "Comment1", ""), "令和6年度,時間割");
}

TEST_F(SettingsTest, MigrationRunsBeforeTheFirstWriteToo) {
  WriteLegacyIni(kLegacyIni);
  {
    TZrmSettings settings(StoreFile(), LegacyFile());
    settings.WriteSettingInt("Default", "Hyouki", 0);  // the newer value wins
  }
  TZrmSettings settings(StoreFile(), LegacyFile());
  EXPECT_EQ(settings.ReadSettingInt("Default", "Hyouki", 7), 0);
  EXPECT_EQ(settings.ReadSettingString("Settings", "Filter1", ""), "1年");
}

TEST_F(SettingsTest, MarkedOrMissingLegacyFileCopiesNothing) {
  {
    TZrmSettings fresh(StoreFile(), LegacyFile());  // no legacy file yet
    EXPECT_EQ(fresh.ReadTopInt("_IniMigrated", 0), 0);
    fresh.WriteTopInt("_IniMigrated", 1);
  }
  WriteLegacyIni(kLegacyIni);
  TZrmSettings settings(StoreFile(), LegacyFile());
  EXPECT_EQ(settings.ReadSettingString("Default", "ExFileName", "none"), "none");
}

TEST_F(SettingsTest, UnwritableStoreGetsNeitherValuesNorMarker) {
  WriteLegacyIni(kLegacyIni);
  Folder.Write("plain", "a regular file");
  TZrmSettings settings(Folder.File("plain/Zarumo.ini"), LegacyFile());
  EXPECT_EQ(settings.ReadSettingString("Default", "ExFileName", "none"), "none");
  EXPECT_EQ(settings.ReadTopInt("_IniMigrated", 0), 0);
}

}  // namespace
