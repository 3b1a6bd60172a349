// Draws the start screen's background and logo pictures. Built only on request
// (target zarumo_make_images); its output is committed as shell/resources/*.png.
//   zarumo_make_images <output folder>

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

namespace {

// Only Noto Sans CJK JP is requested; where it is missing, Qt substitutes another font and the
// pictures come out differently.
QFont LogoFont(int pixelSize, QFont::Weight weight) {
  QFont font;
  font.setFamilies({QStringLiteral("Noto Sans CJK JP")});
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  return font;
}

// A soft sky-to-paper gradient with a faint timetable grid in the lower right.
QImage Background() {
  // Format_RGB32 has no transparency, and the gradient fill below paints every pixel, so none of
  // the image's uninitialised content shows.
  QImage image(476, 499, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, image.height());
  sky.setColorAt(0.0, QColor(214, 232, 248));
  sky.setColorAt(0.45, QColor(244, 248, 252));
  sky.setColorAt(1.0, QColor(226, 240, 233));
  p.fillRect(image.rect(), sky);

  // Each glow fades from its alpha at the centre (cx, cy) to nothing at radius r.
  for (const auto& [cx, cy, r, alpha] : {std::tuple{60, 40, 150, 70}, std::tuple{420, 120, 120, 50},
                                         std::tuple{380, 470, 170, 60}}) {
    QRadialGradient glow(cx, cy, r);
    glow.setColorAt(0, QColor(255, 255, 255, alpha));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(glow);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(cx, cy), r, r);
  }

  // Six days by six periods, fading towards the upper left.
  const int cell = 22;
  const QPoint origin(300, 345);
  for (int day = 0; day < 6; ++day) {
    for (int period = 0; period < 6; ++period) {
      // Alpha grows with day + period, from 10 at day 0, period 0 to 70 at day 5, period 5 (10 + 6
      // * 10).
      const int alpha = 10 + 6 * (day + period);
      p.setPen(QPen(QColor(70, 120, 170, alpha), 1));
      // A cell is tinted blue when day * 7 + period * 3 is a multiple of 5; day 1, period 1 gives
      // 10 and is blue, while day 0, period 1 gives 3 and stays white.
      p.setBrush((day * 7 + period * 3) % 5 == 0 ? QColor(120, 170, 220, alpha)
                                                 : QColor(255, 255, 255, alpha));
      p.drawRoundedRect(
          QRectF(origin.x() + day * (cell + 3), origin.y() + period * (cell + 3), cell, cell), 4,
          4);
    }
  }
  return image;
}

// A timetable tile, the name and "コマ埋め" on a transparent ground.
QImage Logo() {
  // The image is filled with transparent first, so everything outside the drawn shapes stays
  // see-through in the PNG.
  QImage image(305, 99, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  const QRectF tile(6, 12, 76, 76);
  QLinearGradient tileFill(tile.topLeft(), tile.bottomRight());
  tileFill.setColorAt(0, QColor(58, 123, 213));
  tileFill.setColorAt(1, QColor(35, 82, 160));
  p.setPen(Qt::NoPen);
  p.setBrush(tileFill);
  p.drawRoundedRect(tile, 14, 14);
  const QColor cellColors[] = {QColor(255, 212, 180), QColor(184, 230, 184), QColor(255, 255, 255),
                               QColor(255, 255, 180), QColor(135, 206, 250)};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const QRectF cell(tile.x() + 12 + col * 18, tile.y() + 12 + row * 18, 15, 15);
      // Colours cycle by (row * 3 + col * 2) mod 5; row 1, col 2 gives 7 mod 5 = 2, the white
      // entry.
      QColor color = cellColors[(row * 3 + col * 2) % 5];
      // Only cells (1, 2) and (2, 1), where row + col is 3, are drawn faint at alpha 70.
      if ((row + col) % 4 == 3) color.setAlpha(70);
      p.setBrush(color);
      p.drawRoundedRect(cell, 3, 3);
    }
  }

  // The name becomes a path so that it can be drawn twice: first with a wide translucent white
  // outline as a halo, then filled with the dark gradient on top.
  QPainterPath name;
  name.addText(98, 56, LogoFont(44, QFont::Bold), QStringLiteral("Zarumo"));
  p.setBrush(QColor(255, 255, 255, 170));
  p.setPen(QPen(QColor(255, 255, 255, 200), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(name);
  // The gradient runs vertically from y 20 to y 60 and takes its last colour below that.
  QLinearGradient ink(0, 20, 0, 60);
  ink.setColorAt(0, QColor(32, 72, 140));
  ink.setColorAt(1, QColor(20, 44, 92));
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPath(name);

  p.setPen(QPen(QColor(58, 123, 213), 2));
  p.drawLine(QPointF(100, 66), QPointF(296, 66));
  QFont sub = LogoFont(19, QFont::Medium);
  sub.setLetterSpacing(QFont::AbsoluteSpacing, 6);
  p.setFont(sub);
  p.setPen(QColor(40, 60, 90));
  p.drawText(QRectF(100, 68, 200, 28), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("コマ埋め"));
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  // Without an output folder it prints the usage line and exits with 2; a failed save exits with
  // 1.
  if (argc < 2) {
    std::fprintf(stderr, "usage: zarumo_make_images <output folder>\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  // With && the logo is not drawn or saved when saving the background fails.
  const bool ok = Background().save(folder + QStringLiteral("/main_bg.png")) &&
                  Logo().save(folder + QStringLiteral("/main_logo.png"));
  return ok ? 0 : 1;
}
