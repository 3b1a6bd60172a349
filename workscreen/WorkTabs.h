#pragma once
// The seven tabs of the work screen in page order, and their command-menu items.

#include <QString>
#include <Qt>
#include <array>

enum class TWorkTab { Forbidden, Consecutive, Single, Colour, Teacher, Class, Whole };
inline constexpr int kWorkTabCount = 7;

struct TWorkTabInfo {
  const char16_t* Caption;   // the tab's caption
  const char16_t* MenuItem;  // its command-menu item
  int ShortcutKey;           // with Ctrl
};

inline constexpr std::array<TWorkTabInfo, kWorkTabCount> kWorkTabs = {{
    {u"禁コマ入力", u"禁コマ入力(&K)", Qt::Key_K},
    {u"連コマ入力", u"連コマ入力(&R)", Qt::Key_R},
    {u"単コマ入力", u"単コマ入力(&T)", Qt::Key_T},
    {u"色分け表示", u"色分け表示(&I)", Qt::Key_I},
    {u"教師別一覧", u"教師別一覧(&F)", Qt::Key_F},
    {u"学級別一覧", u"学級別一覧(&G)", Qt::Key_G},
    {u"全体表示", u"全体表示(&Z)", Qt::Key_Z},
}};

inline const TWorkTabInfo& TabInfo(TWorkTab tab) {
  return kWorkTabs[static_cast<int>(tab)];
}
inline QString TabCaption(TWorkTab tab) {
  return QString::fromUtf16(TabInfo(tab).Caption);
}
