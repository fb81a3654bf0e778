// A window on paper: on a printer, or as an A4 landscape PDF when there is none. A window is drawn
// from its widgets at the page's own resolution (its texts stay texts), without the focus outline.
#pragma once

#include <QDateTime>
#include <QPixmap>
#include <QString>

class QPagedPaintDevice;
class QWidget;

namespace golazium::windowimage {

// Draws the image as large as the page allows, proportions kept, centred. False when the device
// could not be painted on or the page was not finished.
bool drawOnPage(QPagedPaintDevice &device, const QPixmap &image);
bool drawOnPage(QPagedPaintDevice &device, QWidget &window);

// "GOLAZIUM DEMARRE 2026-12-20 09h45m12.pdf": the screen and the time, sorting by date.
QString pdfFileName(const QString &screenName, const QDateTime &when);

// The folder for the PDF copies: the user's documents folder (created when missing), else home.
QString pdfFolder();

struct PdfResult {
    QString path;  // the file written
    QString error; // French, empty when written
};

// Writes the image as a one-page A4 landscape PDF in folder, never over an existing file:
// a second copy in the same second gets " (2)", and so on.
PdfResult savePdf(const QPixmap &image, const QString &folder, const QString &screenName,
                  const QDateTime &when);
PdfResult savePdf(QWidget &window, const QString &folder, const QString &screenName, const QDateTime &when);

} // namespace golazium::windowimage
