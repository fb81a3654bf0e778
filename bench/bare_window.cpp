// A bare Qt Widgets window of the console's size with a few labels, built and shown as the
// program builds its console: the yardstick of bench/startup.sh. Records its first frame the same way.
#include "console/consolelayout.h"
#include "firstpaintfile.h"
#include "ui/firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

using namespace Qt::StringLiterals;

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    app.setApplicationName(u"golazium-bare-window"_s);
    QTimer::singleShot(0, &app, [] {
        auto *window = new QWidget;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(u"GOLAZIUM"_s);
        window->setFixedSize(golazium::kConsoleWidthTwips / golazium::kTwipsPerPixel,
                             golazium::kConsoleHeightTwips / golazium::kTwipsPerPixel);
        QFont font(u"DejaVu Sans"_s);
        font.setPointSizeF(8.25);
        font.setBold(true);
        const QStringList texts = {u"Journée n° 1"_s, u"Lancement de la journée n° 1"_s, u"Quitter"_s,
                                   u"CLASSEMENT"_s};
        for (int i = 0; i < texts.size(); ++i) {
            auto *label = new QLabel(texts[i], window);
            label->setFont(font);
            label->setGeometry(20, 20 + 40 * i, 300, 30);
        }
        window->show();
        golazium::AfterNextPaint::watch(window, [] {
            golazium::bench::writeFirstPaintTime();
            QCoreApplication::exit(0);
        });
    });
    return app.exec();
}
