#include "solverbridge/JsonText.h"

QString JsonQuoted(const QString& text) {
  QString out;
  out.reserve(text.size() + 2);
  out += u'"';
  for (const QChar c : text) {
    switch (c.unicode()) {
      case u'\b':
        out += u"\\b";
        break;
      case u'\t':
        out += u"\\t";
        break;
      case u'\n':
        out += u"\\n";
        break;
      case u'\f':
        out += u"\\f";
        break;
      case u'\r':
        out += u"\\r";
        break;
      case u'"':
        out += u"\\\"";
        break;
      case u'\\':
        out += u"\\\\";
        break;
      default:
        if (c.unicode() < 32)
          out += QStringLiteral("\\u") +
                 QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
        else
          out += c;
    }
  }
  out += u'"';
  return out;
}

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
