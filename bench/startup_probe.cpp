// The program itself up to the idle console on the display: it records the time of that frame
// and ends as on a signal, without the applause. For bench/startup.sh.
#include "app/application.h"
#include "firstpaintfile.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    return golazium::runApplication(app, [] { golazium::bench::writeFirstPaintTime(); });
}
