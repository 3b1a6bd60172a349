/*
 * Writes and reads JSON text by hand. TJsonText appends tokens to one string and keeps a stack
 * with one flag per open container, which tells it where commas belong. Callers must pair each
 * Begin call with its matching End call. TJsonReader walks UTF-16 code units by recursive descent
 * and builds a TJsonValue tree whose numbers keep their written text. ReadJson builds the tree
 * into a local value and hands it over only when the whole text parses. JsonTextOf writes a tree
 * back through TJsonText, so the escaping of the written text is always JsonQuoted's.
 */
#include "solverbridge/JsonText.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The two-character escapes: the character, and the letter written after the backslash.
constexpr std::array<std::pair<char16_t, char16_t>, 7> kEscapes = {{{u'\b', u'b'},
                                                                    {u'\t', u't'},
                                                                    {u'\n', u'n'},
                                                                    {u'\f', u'f'},
                                                                    {u'\r', u'r'},
                                                                    {u'"', u'"'},
                                                                    {u'\\', u'\\'}}};

}  // namespace

QString JsonQuoted(const QString& text) {
  QString out;
  out.reserve(text.size() + 2);
  out += u'"';
  for (const QChar c : text) {
    const auto escape = std::find_if(kEscapes.begin(), kEscapes.end(),
                                     [c](const auto& e) { return e.first == c.unicode(); });
    if (escape != kEscapes.end()) {
      out += u'\\';
      out += QChar(escape->second);
    } else if (c.unicode() < 32) {
      out += QStringLiteral("\\u") +
             QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    } else {
      out += c;
    }
  }
  out += u'"';
  return out;
}

// Directly after a Key, the value takes no comma, because Key already placed it. Otherwise a comma
// goes in when the innermost container already holds an element: BeginArray, Integer(1),
// Integer(2) gives [1,2]. At top level the stack is empty, so nothing is added.
void TJsonText::BeforeValue() {
  if (FAfterKey) {
    FAfterKey = false;
    return;
  }
  if (!FHasElement.empty()) {
    if (FHasElement.back()) FText += u',';
    FHasElement.back() = true;
  }
}

void TJsonText::BeginObject() {
  BeforeValue();
  FText += u'{';
  FHasElement.push_back(false);
}

void TJsonText::EndObject() {
  FText += u'}';
  FHasElement.pop_back();
}

void TJsonText::BeginArray() {
  BeforeValue();
  FText += u'[';
  FHasElement.push_back(false);
}

void TJsonText::EndArray() {
  FText += u']';
  FHasElement.pop_back();
}

void TJsonText::Key(const QString& name) {
  // Key goes through BeforeValue, so the comma between members comes before the name, and the
  // value that follows skips it.
  BeforeValue();
  FText += JsonQuoted(name);
  FText += u':';
  FAfterKey = true;
}

void TJsonText::String(const QString& value) {
  BeforeValue();
  FText += JsonQuoted(value);
}

void TJsonText::Integer(long long value) {
  BeforeValue();
  FText += QString::number(value);
}

void TJsonText::Bool(bool value) {
  BeforeValue();
  FText += value ? u"true" : u"false";
}

void TJsonText::Null() {
  BeforeValue();
  FText += u"null";
}

void TJsonText::Member(const QString& name, const QString& value) {
  Key(name);
  String(value);
}

void TJsonText::MemberInt(const QString& name, long long value) {
  Key(name);
  Integer(value);
}

void TJsonText::MemberBool(const QString& name, bool value) {
  Key(name);
  Bool(value);
}

void TJsonText::MemberStrings(const QString& name, const QStringList& values) {
  Key(name);
  BeginArray();
  for (const QString& v : values) String(v);
  EndArray();
}

// The text is appended as given, so the caller must pass a valid JSON number.
void TJsonText::Number(const QString& text) {
  BeforeValue();
  FText += text;
}

// --- reading -------------------------------------------------------------------------------------

const TJsonValue& TJsonValue::Member(QStringView name) const {
  // The static fallback keeps the returned reference valid for any caller.
  static const TJsonValue undefined;
  // FNames is empty for arrays and scalars, so the lookup finds nothing and Undefined comes back.
  // lastIndexOf picks the later of two duplicate names.
  const qsizetype i = FNames.lastIndexOf(name);
  return i < 0 ? undefined : FItems[i];
}

// A recursive-descent reader over the text's UTF-16 code units, strict as RFC 8259.
class TJsonReader {
 public:
  explicit TJsonReader(QStringView text) : FText(text) {}

  bool ReadDocument(TJsonValue& value) {
    SkipWhitespace();
    if (!ReadValue(value, 0)) return false;
    SkipWhitespace();
    // Trailing content fails the whole read. For example, "1 2" stops after the 1 with FPos short
    // of the end.
    return FPos == FText.size();
  }

 private:
  // Each container counts one level, so a top-level object is depth 1. A 513th nested bracket is
  // refused before it recurses further.
  static constexpr int kMaxDepth = 512;

  bool AtEnd() const { return FPos >= FText.size(); }
  // At the end, Peek returns a null QChar, which no case matches. ReadValue then falls to
  // ReadNumber, which fails for lack of digits.
  QChar Peek() const { return AtEnd() ? QChar() : FText[FPos]; }
  bool Take(char16_t c) {
    if (AtEnd() || FText[FPos] != QChar(c)) return false;
    ++FPos;
    return true;
  }
  void SkipWhitespace() {
    while (!AtEnd() && QStringView(u" \t\n\r").contains(FText[FPos])) ++FPos;
  }
  bool TakeWord(QStringView word) {
    // A shortened literal such as "tru" fails here. FText was set beforehand, but ReadJson throws
    // away the partial tree on failure.
    if (!FText.sliced(FPos).startsWith(word)) return false;
    FPos += word.size();
    return true;
  }

  bool ReadValue(TJsonValue& value, int depth) {
    using K = TJsonValue::TKind;
    if (AtEnd()) return false;
    switch (Peek().unicode()) {
      case u'{':
        // The depth is raised only on entering a container, so scalars never count toward the
        // limit.
        return ReadContainer(value, depth + 1, K::Object);
      case u'[':
        return ReadContainer(value, depth + 1, K::Array);
      case u'"':
        value.FKind = K::String;
        return ReadString(value.FText);
      case u't':
      case u'f':
        value.FKind = K::Bool;
        value.FText = Peek() == u't' ? QStringLiteral("true") : QStringLiteral("false");
        return TakeWord(value.FText);
      case u'n':
        value.FKind = K::Null;
        value.FText = QStringLiteral("null");
        return TakeWord(value.FText);
      default:
        value.FKind = K::Number;
        return ReadNumber(value.FText);
    }
  }

  // An object's members or an array's elements, up to the closing bracket.
  bool ReadContainer(TJsonValue& value, int depth, TJsonValue::TKind kind) {
    if (depth > kMaxDepth) return false;
    const bool object = kind == TJsonValue::TKind::Object;
    const char16_t close = object ? u'}' : u']';
    value.FKind = kind;
    // This skips the opening bracket that ReadValue already peeked at.
    ++FPos;
    SkipWhitespace();
    // An empty container, such as {} or [], ends here without reading any element.
    if (Take(close)) return true;
    do {
      SkipWhitespace();
      if (object) {
        QString name;
        if (Peek() != u'"' || !ReadString(name)) return false;
        SkipWhitespace();
        if (!Take(u':')) return false;
        SkipWhitespace();
        // The name goes in before the value is read, so FNames and FItems stay parallel for
        // objects.
        value.FNames << name;
      }
      if (!ReadValue(value.FItems.emplace_back(), depth)) return false;
      SkipWhitespace();
    } while (Take(u','));
    return Take(close);
  }

  bool ReadHex4(char16_t& unit) {
    unit = 0;
    // FPos moves past each digit as it is read. For example, "00e9" builds 0xE9 as 0, 0, 0x0E,
    // 0xE9.
    for (int i = 0; i < 4; ++i, ++FPos) {
      const int digit = AtEnd() ? -1 : HexDigit(FText[FPos]);
      if (digit < 0) return false;
      unit = static_cast<char16_t>(unit * 16 + digit);
    }
    return true;
  }

  static int HexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
  }

  bool ReadString(QString& out) {
    // The caller has already checked that this is a quote.
    ++FPos;  // the opening quote
    out.clear();
    while (!AtEnd()) {
      const QChar c = FText[FPos++];
      if (c == u'"') return true;
      // Raw control characters inside a string are refused. They have to arrive escaped.
      if (c.unicode() < 0x20) return false;
      if (c != u'\\') {
        out += c;
        continue;
      }
      if (AtEnd()) return false;
      const QChar e = FText[FPos++];
      if (e == u'u') {
        char16_t unit = 0;
        if (!ReadHex4(unit)) return false;
        out += QChar(unit);  // surrogate pairs come as two escapes, UTF-16 as QString holds it
        continue;
      }
      // "\/" is accepted on reading, but the writer never produces it.
      if (e == u'/') {
        out += e;
        continue;
      }
      // This is the reverse lookup of the writer's table: the letter after the backslash gives
      // back the character.
      const auto escape = std::find_if(kEscapes.begin(), kEscapes.end(),
                                       [e](const auto& x) { return x.second == e.unicode(); });
      if (escape == kEscapes.end()) return false;
      out += QChar(escape->first);
    }
    // Running out of text before the closing quote is a failure.
    return false;
  }

  // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?, kept as written.
  bool ReadNumber(QString& out) {
    const qsizetype start = FPos;
    const auto digits = [this] {
      const qsizetype from = FPos;
      while (!AtEnd() && Peek() >= u'0' && Peek() <= u'9') ++FPos;
      return FPos - from;
    };
    Take(u'-');
    // After a leading zero no digits are read, so in "012" the 12 is left over. The document or
    // the container then fails on it.
    if (Take(u'0')) {
      // no further integer digits after a leading zero
    } else if (digits() == 0) {
      return false;
    }
    // A dot must be followed by at least one digit, so "1." fails.
    if (Take(u'.') && digits() == 0) return false;
    if (Take(u'e') || Take(u'E')) {
      if (!Take(u'+')) Take(u'-');
      if (digits() == 0) return false;
    }
    // The number keeps its exact spelling, for example "-0" or "1.0E+2".
    out = FText.sliced(start, FPos - start).toString();
    return true;
  }

  QStringView FText;
  qsizetype FPos = 0;
};

bool ReadJson(const QString& text, TJsonValue& value) {
  TJsonValue read;
  if (!TJsonReader(text).ReadDocument(read)) {
    // On failure the output is reset to Undefined. The partial tree was built in the local value
    // and never reaches the caller.
    value = TJsonValue();
    return false;
  }
  value = std::move(read);
  return true;
}

namespace {

void WriteValue(TJsonText& out, const TJsonValue& value) {
  using K = TJsonValue::TKind;
  switch (value.Kind()) {
    case K::Undefined:
      // An Undefined value writes nothing at all, which is why JsonTextOf returns empty text for
      // it.
      return;
    case K::Null:
      out.Null();
      return;
    case K::Bool:
      out.Bool(value.BoolValue());
      return;
    case K::Number:
      out.Number(value.Text());
      return;
    case K::String:
      out.String(value.Text());
      return;
    case K::Array:
      out.BeginArray();
      for (const TJsonValue& item : value.Items()) WriteValue(out, item);
      out.EndArray();
      return;
    case K::Object:
      out.BeginObject();
      // Names and Items are parallel for objects, so index i pairs each name with its value.
      for (std::size_t i = 0; i < value.Items().size(); ++i) {
        out.Key(value.Names().at(static_cast<qsizetype>(i)));
        WriteValue(out, value.Items()[i]);
      }
      out.EndObject();
      return;
  }
}

}  // namespace

QString JsonTextOf(const TJsonValue& value) {
  TJsonText out;
  WriteValue(out, value);
  return out.Text();
}
