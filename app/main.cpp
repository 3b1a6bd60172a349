// Zarumo: one running copy per user, the start screen over the school data, the message loop.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include "assignments/ZrmAssignmentForm.h"
#include "core/PathRules.h"
#include "core/ZrmSettings.h"
#include "shell/DisplaySize.h"
#include "shell/SingleInstance.h"
#include "shell/Zarumo2.h"
#include "shell/ZrmDialogs.h"
#include "shell/ZrmUiScale.h"
#include "workscreen/AutoFillSession.h"
#include "workscreen/Zarumo1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zarumo"));
  QApplication::setApplicationVersion(QStringLiteral(ZARUMO_VERSION_TEXT));
  SetUpApplicationLook(app);
  // Qt's own dialogs (file dialogs) in Japanese where the translation is installed.
  QTranslator qtTexts;
  if (qtTexts.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexts);

  TQtUserDialogs dialogs;
  TSingleInstance instance;
  if (!AcquireSingleInstance(instance, dialogs)) return 0;

  TZrmSettings settings;
  TDisplaySize displaySize(settings);
  TUiScaleMenuHandler uiScale(displaySize);
  TQtFileDialogs files;
  TMainForm form({settings, uiScale, dialogs, files, ProgramFilePath()});
  // The auto-fill's engine, library and last run outlive each opening of the work screen.
  TAutoFillSession autoFill;
  QPointer<TForm1> workScreen;
  form.SetWorkingScreens({
      [&form](QWidget* parent) {
        return CreateAssignmentScreen(form.Data(), form.Context(), parent);
      },
      [&form, &workScreen, &autoFill](QWidget* parent) {
        std::unique_ptr<QDialog> screen =
            CreateWorkScreen(form.Data(), form.Context(), parent, &autoFill);
        workScreen = qobject_cast<TForm1*>(screen.get());
        return screen;
      },
      [&workScreen] {
        if (workScreen) workScreen->ReloadTanRenFromMochi();
      },
  });
  form.show();
  form.StartUp(QApplication::arguments().value(1));
  return app.exec();
}
