// Program entry: one copy per data directory (the program's own when it holds a season, else the
// user's), the console first.
#include "app/application.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return golazium::runApplication(app);
}
