#include "workscreen/ViewTabs.h"

#include <QVBoxLayout>

#include "shell/StringGrid.h"
#include "workscreen/ViewPages.h"

void TViewTab::Build(TStringGrid* grid) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(grid, 1);
  layout->addWidget(MakeStatusStrip());
}

TColourTab::TColourTab(TForm1& form, TColourDisplayPage& page) : TViewTab(form, page) {
  Build(AddGrid("StringGridColor", &page.StringGridColor, 3));
}

TTeacherViewTab::TTeacherViewTab(TForm1& form, TTeacherViewPage& page) : TViewTab(form, page) {
  Build(AddGrid("StringGridF", &page.StringGridF, 0));
}

TClassViewTab::TClassViewTab(TForm1& form, TClassViewPage& page) : TViewTab(form, page) {
  Build(AddGrid("StringGridH", &page.StringGridH, 2));
}

TWholeViewTab::TWholeViewTab(TForm1& form, TWholeViewPage& page) : TViewTab(form, page) {
  Build(AddGrid("StringGridG", &page.StringGridG, 1));
}
