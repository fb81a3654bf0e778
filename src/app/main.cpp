// Program entry: one copy per data directory, the data directory is the program's own, the console first.
#include "app/application.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return golazium::runApplication(app);
}
