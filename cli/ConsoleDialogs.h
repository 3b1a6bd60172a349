#pragma once
// Message boxes of the core code, shown as lines on the error stream. There is nobody to answer
// a question, so questions get the cautious answer (No, Cancel).

#include <QTextStream>

#include "core/UserDialogs.h"

class TConsoleDialogs : public IUserDialogs {
 public:
  explicit TConsoleDialogs(QTextStream& err) : FErr(err) {}
  TMsgResult MessageBox(const QString& caption, const QString& text, TMsgIcon icon,
                        TMsgButtons buttons) override;

 private:
  QTextStream& FErr;
};
