#pragma once
// Crash-safe replacement of a data file: the new content goes to a fresh temporary file beside the
// target, is flushed to disk, and is renamed over the target in one step. A crash leaves either
// the old or the new file in place, never a mixture; at worst a stray ".zrmtmp" file remains.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "core/PathRules.h"

class TZrmSettings;

// Millisecond tick counter (monotonic, wraps like the 32-bit Windows counter).
quint32 TickCountMs();
using TTickSource = std::function<quint32()>;

// The target with its extension replaced by ".$" + number + ".zrmtmp": data.$123456.zrmtmp.
QString TemporaryNameFor(const QString& target, quint32 number);

// Writes the text as UTF-8 with byte-order mark over the normalised file. Returns the message to
// show when it fails (the target then keeps its old content and no temporary file remains), and
// nothing when the new content is in place.
[[nodiscard]] std::optional<QString> WriteDataFileSafely(
    const QString& fileName, const QString& text, TZrmSettings& settings,
    const QString& programDir = ProgramDirectory());

// The replacement itself on an absolute path, with the tick counter that names the temporary file.
// A read-only target (no write permission bits) is refused, as the Windows program could not
// replace it either.
[[nodiscard]] std::optional<QString> ReplaceFileContent(const QString& path,
                                                        const QByteArray& bytes,
                                                        const TTickSource& tickCount = TickCountMs);
