// Save then load reproduces every list entry and scalar, in order, whatever the entries hold.

#include <gtest/gtest.h>

#include <random>

#include "core/DataFile.h"
#include "core/SchoolData.h"
#include "test_datafile_support.h"

namespace {

// Characters the lists really hold: separators, Japanese, half-width kana, a character outside
// the basic plane (two UTF-16 code units), blanks. No line breaks: entries are single lines.
const QStringList kAlphabet = {"\t", "&",  "|", " ",  "　", "(",  ")",  "-",  "A",  "z",  "T",
                               "t",  "W",  "0", "9",  "山", "田", "数", "学", "国", "語", "ア",
                               "の", "／", "ｱ", "ｶﾞ", "ﾟ",  "𠮷", "C",  "X",  "K"};

QString RandomEntry(std::mt19937& random, int minLength) {
  QString entry;
  const int length = minLength + random() % 40;
  for (int i = 0; i < length; ++i) entry += kAlphabet[random() % kAlphabet.size()];
  return entry;
}

QStringList RandomList(std::mt19937& random, int minLength) {
  QStringList list;
  const int count = random() % 12;
  for (int i = 0; i < count; ++i) list << RandomEntry(random, minLength);
  return list;
}

void FillRandomly(TSchoolData& data, std::mt19937& random) {
  // Mark and team-teaching rows are never empty: a bare "CR" line is no entry.
  for (auto list : kDataLists) {
    const bool markList = list == &TSchoolData::RenMarkList || list == &TSchoolData::TanMarkList ||
                          list == &TSchoolData::TTPlacementList || list == &TSchoolData::TTMarkList;
    data.*list = RandomList(random, markList ? 1 : 0);
  }
  // A single-lesson row begins with its class name; "T" + "T<tab>" would read as a requirement.
  for (QString& row : data.zrmTan)
    if (row.size() >= 2 && (row[0] == u'T' || row[0] == u't') && row[1] == u'\t') row.prepend(u'1');
  data.ClassNotation = random() % 2;
  for (int grade = 1; grade <= kGrades; ++grade) data.ClassCounts[grade] = random() % 13;
  for (int slot = 1; slot <= kSlots; ++slot)
    data.NoLessonSlots[DayOfSlot(slot)][PeriodOfSlot(slot)] = random() % 2;
  data.PeSplitOption = random() % 2;
  data.ArtAdjacentOption = random() % 2;
}

TEST(DataFileRoundTripTest, SaveThenLoadReproducesEveryEntryInOrder) {
  TScratchFolder folder;
  TZrmSettings settings(ScratchSettingsFile(folder), QString());
  TRecordingDialogs dialogs;
  std::mt19937 random(1234);
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE(round);
    TSchoolData saved;
    FillRandomly(saved, random);
    ASSERT_TRUE(SaveDataFile(saved, folder.File("trip.zrm"), settings, dialogs, folder.Path()));
    TSchoolData loaded;
    ASSERT_TRUE(LoadDataFile(loaded, folder.File("trip.zrm"), settings, dialogs, folder.Path()));
    for (auto list : kDataLists) ASSERT_EQ(loaded.*list, saved.*list);
    EXPECT_EQ(loaded.ClassNotation, saved.ClassNotation);
    EXPECT_EQ(loaded.ClassCounts, saved.ClassCounts);
    for (int slot = 1; slot <= kSlots; ++slot)
      EXPECT_EQ(loaded.IsNoLessonSlot(slot), saved.IsNoLessonSlot(slot));
    EXPECT_EQ(loaded.PeSplitOption, saved.PeSplitOption);
    EXPECT_EQ(loaded.ArtAdjacentOption, saved.ArtAdjacentOption);
    EXPECT_EQ(loaded.CurrentFileName, saved.CurrentFileName);
  }
  EXPECT_TRUE(dialogs.Messages.empty());
}

}  // namespace
