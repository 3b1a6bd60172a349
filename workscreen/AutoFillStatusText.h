#pragma once
// The work screen's toolbar status text around an auto-fill run: while busy it reads
// "message [経過 n秒]" and blinks (normal and grey every 550 ms or more); otherwise it shows the
// last status message as it is.

#include <QString>
#include <QtGlobal>

inline const QString kAutoFillBusyMessage = QStringLiteral("コマ埋め計算中…");

class TAutoFillStatusText {
 public:
  // Busy from startTick on; the text shows the elapsed time measured from it.
  void EnterBusy(const QString& message, qint64 startTick, qint64 now);
  void LeaveBusy();
  bool Busy() const { return FBusy; }
  // While busy: the text with the elapsed time, flipping the blink phase when due.
  void Update(qint64 now);
  // While busy the message replaces the busy message (without any elapsed suffix it carries);
  // otherwise it is shown unchanged.
  void SetStatus(const QString& text, qint64 now);
  // Emptied when the toolbar is laid out again while idle.
  void Clear();

  const QString& Text() const { return FText; }
  const QString& Hint() const { return FHint; }
  // The grey phase of the blink (never while idle).
  bool Dimmed() const { return FDimmed; }

 private:
  bool FBusy = false;
  QString FMessage;
  qint64 FStartTick = 0;
  qint64 FLastBlink = 0;
  bool FDimmed = false;
  QString FText;
  QString FHint;
};
