#pragma once
// A compact JSON text writer for the solver request: no whitespace between tokens, the escaping
// the library expects (\b \t \n \f \r \" \\, \uXXXX in upper-case hex for other control
// characters) and every other character, non-ASCII included, written as it is. Written by hand:
// QJsonObject sorts its members and Qt and nlohmann both escape in lower-case hex, while the
// request's member order and escaping are fixed.

#include <QString>
#include <QStringList>
#include <vector>

// The text as a JSON string, quotes included.
QString JsonQuoted(const QString& text);

class TJsonText {
 public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // A member name inside an object; the value follows.
  void Key(const QString& name);
  void String(const QString& value);
  void Integer(long long value);
  void Bool(bool value);
  void Null();
  // Shorthands for a member with a plain value.
  void Member(const QString& name, const QString& value);
  void MemberInt(const QString& name, long long value);
  void MemberBool(const QString& name, bool value);
  // An array member of strings.
  void MemberStrings(const QString& name, const QStringList& values);

  const QString& Text() const { return FText; }

 private:
  void BeforeValue();

  QString FText;
  // Per open object or array: whether it already holds an element.
  std::vector<bool> FHasElement;
  bool FAfterKey = false;
};
