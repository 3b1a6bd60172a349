/*
 * Keeps mark rows parallel to the zrmTan and zrmRen rows, where a "C" at position slot - 1 says
 * the auto-fill placed that cell. Before a new run, the clear functions resize the marks to the
 * data rows, empty the marked cells and clear the marks. RenNeed and RenComplete compare a Ren
 * line's periods with the placed characters of its row.
 */
#include "placement/RunMarks.h"

#include <algorithm>

#include "core/SchoolData.h"
#include "placement/PlacementText.h"
#include "placement/SubjectClassification.h"

void ResizeMarkRows(QStringList& marks, int n) {
  n = std::max(n, 0);
  while (marks.size() < n) marks << QString(kSlots, u' ');
  while (marks.size() > n) marks.removeLast();
  for (QString& row : marks) row = Row34(row);
}

bool IsAutoMarked(const QStringList& marks, int row, int slot) {
  if (row < 0 || row >= marks.size() || slot < 1 || slot > kSlots) return false;
  const QString& text = marks.at(row);
  // The size test covers rows shorter than the slot.
  return text.size() >= slot && text.at(slot - 1) == u'C';
}

void SetAutoMark(QStringList& marks, int row, int slot, bool on) {
  if (row < 0 || row >= marks.size() || slot < 1 || slot > kSlots) return;
  QString& text = marks[row];
  if (text.size() < kSlots) text = Row34(text);
  text[slot - 1] = on ? u'C' : u' ';
}

int CountAutoMarks(const QStringList& marks) {
  int count = 0;
  for (const QString& row : marks) count += static_cast<int>(row.count(u'C'));
  return count;
}

void DropMarksOfHandPlacements(const QStringList& zrmRen, QStringList& renAutoMarkedSlots) {
  ResizeMarkRows(renAutoMarkedSlots, static_cast<int>(zrmRen.size()));
  for (int row = 0; row < zrmRen.size(); ++row) {
    const QString& placed = zrmRen.at(row);
    for (int slot = 1; slot <= std::min<int>(kSlots, placed.size()); ++slot) {
      const QChar c = placed.at(slot - 1);
      // Only "K"/"k" cells lose their mark; an "&" placement keeps it.
      if ((c == u'K' || c == u'k') && IsAutoMarked(renAutoMarkedSlots, row, slot))
        SetAutoMark(renAutoMarkedSlots, row, slot, false);
    }
  }
}

int ClearAutoPlacedTan(QStringList& zrmTan, QStringList& tanAutoMarkedSlots) {
  ResizeMarkRows(tanAutoMarkedSlots, static_cast<int>(zrmTan.size()));
  int emptied = 0;
  for (int row = 0; row < zrmTan.size(); ++row) {
    // Rows without any mark are skipped and left untouched.
    if (!tanAutoMarkedSlots.at(row).contains(u'C')) continue;
    const QString& entry = zrmTan.at(row);
    const int tab = entry.indexOf(u'\t');
    const QString label = entry.left(tab + 1);  // with its tab; empty for a row of cells only
    // Splitting keeps the row's own form: joined again it is the same text but the emptied cells.
    QStringList cells = entry.mid(tab + 1).split(u'|');
    bool changed = false;
    for (int slot = 1; slot <= kSlots; ++slot) {
      if (!IsAutoMarked(tanAutoMarkedSlots, row, slot)) continue;
      // Marks on empty cells, or past the row's cells, are cleared without being counted.
      if (slot <= cells.size() && !IsEmptyCell(cells.at(slot - 1))) {
        cells[slot - 1].clear();
        ++emptied;
        changed = true;
      }
      SetAutoMark(tanAutoMarkedSlots, row, slot, false);
    }
    if (changed) zrmTan[row] = label + cells.join(u'|');
  }
  return emptied;
}

int ClearAutoPlacedRen(QStringList& zrmRen, QStringList& renAutoMarkedSlots,
                       const QStringList& ren) {
  ResizeMarkRows(renAutoMarkedSlots, static_cast<int>(zrmRen.size()));
  int cleared = 0;
  for (int row = 0; row < zrmRen.size(); ++row) {
    // Rows of non-Ren subjects keep both their cells and their marks.
    if (row < ren.size() && IsNonRenSubject(ren.at(row))) continue;
    QString placed = Row34(zrmRen.at(row));
    for (int slot = 1; slot <= kSlots; ++slot) {
      if (!IsAutoMarked(renAutoMarkedSlots, row, slot)) continue;
      const QChar c = placed.at(slot - 1);
      // "K", "k" and blank cells keep their content, but their mark is still cleared.
      if (c != u'K' && c != u'k' && c != u' ') {
        placed[slot - 1] = u' ';
        ++cleared;
      }
      SetAutoMark(renAutoMarkedSlots, row, slot, false);
    }
    // Every processed row is written back in its Row34 form, even when nothing was blanked.
    zrmRen[row] = placed;
  }
  return cleared;
}

int RenPlacedCount(const QString& row) {
  const QString padded = Row34(row);
  return static_cast<int>(std::count_if(padded.begin(), padded.end(), IsPlacedRenChar));
}

int RenNeed(const QString& renLine) {
  const int periods = std::max(ReadCount(renLine), 0);
  // A 芸術 line that reads 2 needs 4 placed characters.
  return IsGeijutsuSubject(RenSubject(renLine)) ? 2 * periods : periods;
}

bool RenComplete(const QString& renLine, const QString& row) {
  const int need = RenNeed(renLine);
  // A need of 0 or less counts as complete whatever the row holds.
  return need <= 0 || RenPlacedCount(row) >= need;
}
