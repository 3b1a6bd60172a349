/*
 * Prints each message box to the error stream and answers it unattended: Ok when Ok is the only
 * button, otherwise Cancel or No.
 */
#include "cli/ConsoleDialogs.h"

TMsgResult TConsoleDialogs::MessageBox(const QString& caption, const QString& text, TMsgIcon,
                                       TMsgButtons buttons) {
  FErr << caption << ": " << text << Qt::endl;
  switch (buttons) {
    case TMsgButtons::Ok:
      return TMsgResult::Ok;
    case TMsgButtons::OkCancel:
      return TMsgResult::Cancel;
    case TMsgButtons::YesNo:
    case TMsgButtons::YesNoCancel:
      return TMsgResult::No;
  }
  return TMsgResult::Cancel;
}
