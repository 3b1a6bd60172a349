#pragma once
// Rows that several pages show: a teacher's week as the slot maps see it (with the team-teaching
// marks), and a class's week as subject names. Each is 34 cells, index slot - 1.

#include <QString>
#include <QStringList>

class TWorkScreenModel;

// A teacher's TeacherSlotMap row as cells: empty where free, "▼" where booked twice, otherwise the
// map's character (a forbidden symbol, "&"/"K", a grade digit). Empty cells for a teacher outside
// the map.
QStringList TeacherOccupancyCells(const TWorkScreenModel& model, int teacherIndex);

// The team-teaching layer over a teacher's cells: for every team-teaching `Tan` line of the
// teacher (for a team-teaching task only those of its subject), every slot where that line's class
// and teacher are placed gets "▼" over a consecutive lesson, "TT" on a team-teaching task of the
// selected class, else the class label's first character and "t". A "#" of an ordinary task is
// kept.
struct TTTMarkContext {
  QString SelectedClass;
  bool TTTask = false;
  QString TaskSubject;  // after StripRTPrefix; used for a team-teaching task
};
void AddTTMarks(QStringList& cells, const TWorkScreenModel& model, const QString& teacher,
                const TTTMarkContext& context);
// The same from the teacher's team-teaching lines read beforehand (for callers that mark many
// rows): subject after StripRTPrefix, class, and the placement row of the class and teacher.
struct TTTLine {
  QString Subject;
  QString ClassName;
  QString PlacedRow;  // zrmTanTT row, empty when the pair has no entry
};
void AddTTMarks(QStringList& cells, const QList<TTTLine>& lines, const TTTMarkContext& context);

// A class's week from ClassSlotSubjects: the first two characters of the subject placed, "▼" where
// two subjects meet, empty where none.
QStringList ClassSubjectCells(const TWorkScreenModel& model, int classIndex);

// A class's week as its own timetable shows it: the placed texts in display form, closed slots
// reading closedText (when given), then every consecutive-lesson row of the class in the slots
// where it is placed: its subject, or "▼" over a text that does not match that subject.
QStringList ClassWeekCells(const TWorkScreenModel& model, int classIndex,
                           const QString& closedText = QString());
// The class-week window of a class: caption the label, label "<label> の時間割", the week by day
// and period (closed slots left as they are; the window greys them itself).
struct TListWindowContent;
TListWindowContent ClassListWindow(const TWorkScreenModel& model, int classIndex);

// The column of period 1 of the day after the column's day (Saturday to Monday).
int NextDayColumn(int col);
// "月3": the day's name and the period, as status texts name a slot.
QString SlotName(int slot);
