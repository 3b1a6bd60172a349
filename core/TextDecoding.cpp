/*
 * Turns file bytes into text when the encoding is not known, and splits text into lines.
 * ReadTextFileAutoDetect reads with ReadFileBytes and decodes with DecodeTextAutoDetect, which
 * tries a byte-order mark, then UTF-8, then CP932 and the locale's code set through iconv, and
 * finally Latin-1.
 */
#include "core/TextDecoding.h"

#include <iconv.h>
#include <langinfo.h>

#include <QFile>
#include <QFileInfo>
#include <cstring>

namespace {

// Strict conversion to UTF-8: any invalid or incomplete sequence fails the whole text.
std::optional<QString> DecodeWithIconv(const QByteArray& bytes, const char* codeset) {
  iconv_t cd = iconv_open("UTF-8", codeset);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  // One input byte never yields more than three UTF-8 bytes in an 8-bit or double-byte code page.
  QByteArray out(bytes.size() * 3 + 4, Qt::Uninitialized);
  char* in = const_cast<char*>(bytes.constData());
  size_t inLeft = static_cast<size_t>(bytes.size());
  char* outPtr = out.data();
  size_t outLeft = static_cast<size_t>(out.size());
  const size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  // A sequence the code set rejects, or input left over, discards the whole result so the next
  // candidate is tried.
  if (result == static_cast<size_t>(-1) || inLeft != 0) return std::nullopt;
  return QString::fromUtf8(out.constData(), outPtr - out.constData());
}

bool IsValidUtf8(const QByteArray& bytes, QString& decoded) {
  decoded = QString::fromUtf8(bytes);
  // Invalid bytes decode to replacement characters that do not encode back to the same bytes, so
  // the comparison fails.
  return decoded.toUtf8() == bytes;
}

}  // namespace

QString DecodeTextAutoDetect(const QByteArray& bytes) {
  static constexpr char kBom[] = "\xEF\xBB\xBF";
  if (bytes.startsWith(kBom)) return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
  QString text;
  if (IsValidUtf8(bytes, text)) return text;
  if (auto sjis = DecodeWithIconv(bytes, "CP932")) return *sjis;
  const char* codeset = nl_langinfo(CODESET);
  // A UTF-8 locale is skipped, since the bytes have already failed the UTF-8 test.
  if (codeset && std::strcmp(codeset, "UTF-8") != 0)
    if (auto local = DecodeWithIconv(bytes, codeset)) return *local;
  // Latin-1 maps each byte to one character, so this last step cannot fail.
  return QString::fromLatin1(bytes);
}

std::optional<QByteArray> ReadFileBytes(const QString& fileName) {
  const QFileInfo info(fileName);
  if (!info.exists()) return QByteArray();
  if (info.isDir()) return std::nullopt;
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
}

QString ReadTextFileAutoDetect(const QString& fileName) {
  return DecodeTextAutoDetect(ReadFileBytes(fileName).value_or(QByteArray()));
}

QStringList SplitTextLines(const QString& text) {
  QStringList lines;
  qsizetype start = 0;
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size; ++i) {
    const QChar c = text.at(i);
    if (c != u'\r' && c != u'\n') continue;
    lines << text.mid(start, i - start);
    // CR LF counts as a single break: "a\r\nb\n\nc" gives "a", "b", "" and "c".
    if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n') ++i;
    start = i + 1;
  }
  if (start < size) lines << text.mid(start);
  return lines;
}
