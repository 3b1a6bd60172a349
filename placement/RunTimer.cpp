/*
 * Helpers for the running-time and stage display: a millisecond clock as a callable, the
 * elapsed-time text and its removal, the three-letter stage code and its legend.
 */
#include "placement/RunTimer.h"

#include <QStringList>
#include <chrono>

#include "core/Zrmsub.h"

TMillisecondClock SteadyMillisecondClock() {
  // The clock is steady, so wall-clock changes do not move it; only differences between readings
  // are meaningful.
  return [] {
    return static_cast<qint64>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
  };
}

QString ElapsedTextOf(qint64 elapsedMs) {
  // Negative input is clamped to 0. 125000 ms gives 125 s, printed as "経過 2分5秒".
  const qint64 seconds = std::max<qint64>(elapsedMs, 0) / 1000;
  if (seconds < 60) return QStringLiteral("経過 %1秒").arg(seconds);
  return QStringLiteral("経過 %1分%2秒").arg(seconds / 60).arg(seconds % 60);
}

QString WithoutElapsedSuffix(const QString& text) {
  const int suffix = text.indexOf(QStringLiteral(" [経過"));
  return suffix < 0 ? text : text.left(suffix);
}

QString NormalizeStageCode(const QString& text) {
  QString code = ZTrim(text).toUpper();
  if (code.isEmpty()) code = QStringLiteral("---");
  // The code is upper-cased and fitted to three characters: "ab" gives "AB-", "tanx" gives "TAN"
  // and blank text gives "---".
  return code.left(3).leftJustified(3, u'-');
}

QString StageLegend() {
  return QStringList{
      QStringLiteral("StageCode=3-letter toolbar prefix [XXX] (report when frozen-looking)"),
      QStringLiteral("---=idle REN=ren PRE=tan-prep TAN=tan-placing MUL=multi-attempt "
                     "SRP=attempt-repair"),
      QStringLiteral("SAX=post-aux RPR=repair BLD=blind BOT=teacher FRC=force"),
      QStringLiteral("PSD=pract-seed RUB=ren-unblock(off if PreserveRen) RWT=ren-wall-tan "
                     "CHN=ren-chain PCN=pract-adj PPD=pract-day BAL=teacher-bal "
                     "CMP=shortfall-finish FIN=done"),
  }
      .join(QStringLiteral("\r\n"));
}
