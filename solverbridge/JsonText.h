#pragma once
// JSON texts of the solver bridge, both ways, written by hand for what the libraries do not keep.
//
// Writing (the request): a compact writer with no whitespace between tokens, the escaping the
// library expects (\b \t \n \f \r \" \\, \uXXXX in upper-case hex for other control characters)
// and every other character, non-ASCII included, written as it is. QJsonObject sorts its members
// and Qt and nlohmann both escape in lower-case hex, while the request's member order and escaping
// are fixed.
//
// Reading (the response): a strict reader into a small value tree that keeps every number as the
// text it was written as. QJsonDocument and nlohmann hold numbers as binary values, so that text
// is lost ("1.0", "-0", digits beyond a double's precision, integers of 2^63 and more), and
// QJsonDocument refuses a text whose top-level value is not an object or array.

#include <QString>
#include <QStringList>
#include <QStringView>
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
  // A number given as its JSON text, written unchanged.
  void Number(const QString& text);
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

// One JSON value as read. A value that was not there (a missing member) is Undefined.
class TJsonValue {
 public:
  enum class TKind { Undefined, Null, Bool, Number, String, Array, Object };

  TKind Kind() const { return FKind; }
  bool IsUndefined() const { return FKind == TKind::Undefined; }
  bool IsBool() const { return FKind == TKind::Bool; }
  bool IsArray() const { return FKind == TKind::Array; }
  bool IsObject() const { return FKind == TKind::Object; }

  // A string's content, a number's text as written, "true", "false" or "null"; empty otherwise.
  const QString& Text() const { return FText; }
  bool BoolValue() const { return FKind == TKind::Bool && FText == u"true"; }
  // The elements of an array, the member values of an object (in the order written).
  const std::vector<TJsonValue>& Items() const { return FItems; }
  // The member names of an object, parallel to Items().
  const QStringList& Names() const { return FNames; }
  bool Contains(QStringView name) const { return FNames.contains(name); }
  // The member's value (the last one when the name is written twice); Undefined when missing or
  // when this is no object.
  const TJsonValue& Member(QStringView name) const;

 private:
  friend class TJsonReader;
  TKind FKind = TKind::Undefined;
  QString FText;
  std::vector<TJsonValue> FItems;
  QStringList FNames;
};

// Reads a text that is exactly one JSON value (any kind, whitespace around it allowed). False,
// with value left Undefined, for anything else, and for nesting deeper than 512 levels.
bool ReadJson(const QString& text, TJsonValue& value);
// The compact JSON text of a value read, numbers as written; empty for Undefined.
QString JsonTextOf(const TJsonValue& value);
