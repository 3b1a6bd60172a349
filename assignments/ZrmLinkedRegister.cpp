/*
 * Backs the linked-lesson registration dialog with plain data. The constructor builds one check
 * list of classes and one of teachers from a TLinkedRegisterRequest, the form forwards each tick
 * by row index, and Apply reads back the ticked entries and enforces the one-class-one-teacher
 * rule.
 */
#include "assignments/ZrmLinkedRegister.h"

#include "core/UserDialogs.h"
#include "core/Zrmsub.h"

namespace {

// Each entry of all keeps its position and is ticked when any preselected name matches it after
// trimming. Preselected names absent from all are dropped, so the ticked count can be below
// FPreselectedCount.
QList<TCheckItem> CheckList(const QStringList& all, const QStringList& preselected) {
  QList<TCheckItem> items;
  for (const QString& text : all) {
    bool checked = false;
    for (const QString& p : preselected) checked = checked || SameTrimmed(p, text);
    items << TCheckItem{text, checked};
  }
  return items;
}

QStringList CheckedTexts(const QList<TCheckItem>& items) {
  QStringList texts;
  for (const TCheckItem& item : items)
    if (item.Checked) texts << item.Text;
  return texts;
}

// Indexes outside the list are ignored, so a row of -1 from the widget changes nothing.
void SetChecked(QList<TCheckItem>& items, int index, bool checked) {
  if (index >= 0 && index < items.size()) items[index].Checked = checked;
}

}  // namespace

TLinkedRegisterModel::TLinkedRegisterModel(const TLinkedRegisterRequest& request)
    : FSubjectName(request.SubjectName),
      FPreselectedCount(request.PreselectClasses.size()),
      FClasses(CheckList(request.AllClasses, request.PreselectClasses)),
      FTeachers(CheckList(request.AllTeachers, request.PreselectTeachers)) {}

QString TLinkedRegisterModel::InfoText() const {
  return QStringLiteral("選択セル: %1").arg(FPreselectedCount);
}

void TLinkedRegisterModel::SetClassChecked(int index, bool checked) {
  SetChecked(FClasses, index, checked);
}

void TLinkedRegisterModel::SetTeacherChecked(int index, bool checked) {
  SetChecked(FTeachers, index, checked);
}

// Both out-lists are overwritten even when false is returned, so a caller must act on the result
// only after true.
bool TLinkedRegisterModel::Apply(IUserDialogs& dialogs, QStringList& classes,
                                 QStringList& teachers) const {
  classes = CheckedTexts(FClasses);
  teachers = CheckedTexts(FTeachers);
  if (!classes.isEmpty() && !teachers.isEmpty()) return true;
  dialogs.MessageBox(QStringLiteral("Zarumo"),
                     QStringLiteral("教師と学級をそれぞれ1つ以上選択してください"),
                     TMsgIcon::Warning, TMsgButtons::Ok);
  return false;
}
