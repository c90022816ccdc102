#include "shell/ui/SplashWindow.h"
#include "shell/ui/Twips.h"

#include "shell/ProgramVersion.h"
#include "shell/RecentFiles.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

namespace rainmere::shell::ui {

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName("frmSplash");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(7455 / TwipsPerPixel, 4635 / TwipsPerPixel);
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());

    auto* product = new QLabel(AppTitle, this);
    product->setObjectName("lblProductName");
    QFont big = product->font();
    big.setPixelSize(34);
    big.setBold(true);
    product->setFont(big);
    auto* line = new QLabel("Continuous Runoff Time Series Model", this);
    line->setObjectName("lblProductLine");
    QFont mid = line->font();
    mid.setPixelSize(14);
    line->setFont(mid);
    auto* version = new QLabel(QString("Version - ") + QString::fromStdString(VersionDigits()), this);
    version->setObjectName("lblVersion");
    for (QLabel* l : {product, line, version})
        l->setStyleSheet("color: #12324f; background: transparent;");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(190, 60, 12, 30);
    layout->addWidget(product);
    layout->addWidget(line);
    layout->addStretch();
    layout->addWidget(version);
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(236, 244, 250));
    sky.setColorAt(1, QColor(200, 222, 238));
    p.fillRect(rect(), sky);
    p.setPen(QPen(QColor(18, 50, 79), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(1, 1, -2, -2));

    // The logo: three falling drops over a pond with its rings.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 110, 170));
    for (const QPointF& c : {QPointF(70, 70), QPointF(110, 50), QPointF(140, 95)}) {
        QPainterPath drop;
        drop.moveTo(c.x(), c.y() - 18);
        drop.cubicTo(c.x() + 12, c.y() - 2, c.x() + 12, c.y() + 10, c.x(), c.y() + 10);
        drop.cubicTo(c.x() - 12, c.y() + 10, c.x() - 12, c.y() - 2, c.x(), c.y() - 18);
        p.drawPath(drop);
    }
    p.setBrush(QColor(60, 130, 185, 160));
    p.drawEllipse(QRectF(30, 170, 150, 46));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(235, 245, 252), 2));
    p.drawEllipse(QRectF(80, 184, 50, 16));
    p.drawEllipse(QRectF(60, 178, 90, 28));
}

}  // namespace rainmere::shell::ui
