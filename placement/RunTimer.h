#pragma once
// The run timer's clock and the texts shown around a solver run: elapsed time ("経過 …"), the
// elapsed suffix of progress messages and the three-letter stage code with its legend.

#include <QString>
#include <QtGlobal>
#include <functional>

// Milliseconds of a monotonic clock; tests hand in their own.
using TMillisecondClock = std::function<qint64()>;
TMillisecondClock SteadyMillisecondClock();

// "経過 %d秒" below one minute, else "経過 %d分%d秒" (whole seconds; negative counts as 0).
QString ElapsedTextOf(qint64 elapsedMs);
// The text cut before its first " [経過".
QString WithoutElapsedSuffix(const QString& text);
// Trimmed, upper case, "---" when empty, cut or padded with "-" to 3 characters.
QString NormalizeStageCode(const QString& text);
// The four legend lines of the stage codes, separated by CR LF.
QString StageLegend();
